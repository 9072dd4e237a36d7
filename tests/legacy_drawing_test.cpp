// KVGK2G and MPGK2G: release-1 and MPG drawings to release 2, end to end
// through kwconv, and on into release 3 through K2GK3G.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "CONVERT/KVGK2G/kvg_to_k2g.h"
#include "CONVERT/deliverables.h"
#include "fake_ui.h"
#include "formats/byte_fields.h"
#include "kwconv_runner.h"
#include "testkit/legacy_builder.h"
#include "testkit/library_builder.h"
#include "testkit/temp_folder.h"
#include "unit_blocks.h"

namespace kw {
namespace {

using testkit::AppendBytes;
using testkit::BuildLegacyDrawing;
using testkit::ByteString;
using testkit::LegacyDrawing;
using testkit::LegacyObject;
using testkit::TempFolder;

// Where the body of a converted drawing starts: the head and 256 layers.
constexpr std::size_t kBodyStart = 9950 + 256 * 64;

// The line kwconv prints on standard output after a successful KVGK2G or MPGK2G run, with the
// number of objects it converted.
std::string Done(int objects) {
  return "Konvertierung beendet. Es wurden " + std::to_string(objects) + " Objekte konvertiert.\n";
}

// Copies seven document texts field by field. Any other field of the legacy document does not
// reach the expected release-2 drawing.
testkit::DocumentInfo InfoOf(const testkit::LegacyDocument& legacy) {
  testkit::DocumentInfo info;
  info.title = legacy.title;
  info.subject = legacy.subject;
  info.author = legacy.author;
  info.created = legacy.created;
  info.lastAuthor = legacy.lastAuthor;
  info.lastChange = legacy.lastChange;
  info.comment = legacy.comment;
  return info;
}

// The release-2 drawing the converters write for these document texts and
// this OBJECT section.
ByteString ExpectedK2g(const testkit::LegacyDocument& legacy, const ByteString& objectUnits) {
  // The converters' fixed tables with only the document texts replaced. The body is two end units
  // for the empty BLOCK and GEOMETRY sections, then the object units, then one end unit that
  // closes the OBJECT section.
  testkit::DrawingTables tables = testkit::LegacyConverterTables();
  tables.info = InfoOf(legacy);
  ByteString body = testkit::EndUnit();
  AppendBytes(body, testkit::EndUnit());
  AppendBytes(body, objectUnits);
  AppendBytes(body, testkit::EndUnit());
  return BuildK2gDrawing(testkit::MakeRelease2(tables, body));
}

// The unit of a legacy line of the testkit's defaults: layer 1, width 0.25.
ByteString LineUnit(double x1, double y1, double x2, double y2) {
  // Overwrites the 16-bit field at byte 28 with 1, so that the expected unit carries layer 1 as
  // the converted line does.
  ByteString unit = testkit::LineUnit(x1, y1, x2, y2);
  SetI16(unit, 28, 1);
  return unit;
}

// Eight texts with ß, ü and ä and one CR LF line break, so the texts carried into the target are
// checked with bytes outside ASCII.
testkit::LegacyDocument Document() {
  return {"Grundriss", "Erdgeschoß", "Testkit", "nicht übernommen", "Zeile 1\r\nZeile 2",
          "Montag, 3. März 1997", "Dienstag, 4. März 1997", "Prüfer"};
}

// Convert fills source and target, so a test can read the target and compare the source
// afterwards.
struct Files {
  TempFolder folder;
  std::string source;
  std::string target;
};

test::KwconvRun Convert(const char* deliverable, const ByteString& source, Files& files,
                        const std::string& sourceName = "plan.kvg") {
  // The target is always plan.k2g. The source name appears in capitals in the error messages, as
  // PLAN.KVG or PLAN.MPG.
  files.source = files.folder / sourceName;
  files.target = files.folder / "plan.k2g";
  testkit::WriteFileBytes(files.source, source);
  return test::RunKwconvWith({deliverable, files.source, files.target});
}

TEST(KvgK2g, OneLineGivesA26422ByteDrawing) {
  LegacyDrawing drawing;
  drawing.info = Document();
  drawing.objects = {testkit::LegacyLine(10, 20, 30, 40)};
  Files files;
  const test::KwconvRun run = Convert("KVGK2G", BuildLegacyDrawing(drawing), files);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // A successful run prints nothing on standard error.
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.out, Done(1));
  const ByteString target = testkit::ReadFileBytes(files.target);
  // 9950 bytes of head, 256 layers of 64 bytes, two 4-byte end units, the 76-byte line unit and
  // the closing 4-byte end unit give 26422.
  EXPECT_EQ(target.size(), 9950u + 16384u + 4u + 4u + 76u + 4u);
  EXPECT_EQ(target.size(), 26422u);
  EXPECT_EQ(target, ExpectedK2g(drawing.info, LineUnit(10, 20, 30, 40)));
}

TEST(KvgK2g, MpgDrawingsConvertAlikeThroughMpgK2g) {
  LegacyDrawing drawing;
  drawing.identification = testkit::kMpgDrawing;
  drawing.objects = {testkit::LegacyLine(1, 2, 3, 4), testkit::LegacyLine(5, 6, 7, 8)};
  Files files;
  // The MPG source keeps the default document texts, so the expected drawing is built from an
  // empty LegacyDocument.
  const test::KwconvRun run = Convert("MPGK2G", BuildLegacyDrawing(drawing), files, "plan.mpg");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.out, Done(2));
  ByteString units = LineUnit(1, 2, 3, 4);
  AppendBytes(units, LineUnit(5, 6, 7, 8));
  EXPECT_EQ(testkit::ReadFileBytes(files.target), ExpectedK2g({}, units));
}

TEST(KvgK2g, TextFieldsWithoutTerminatorAreCutAtTheirLastByte) {
  LegacyDrawing drawing;
  ByteString source = BuildLegacyDrawing(drawing);
  // The 64-byte title field and the 256-byte comment field hold no terminating zero. The converter
  // keeps 63 and 255 bytes, dropping the last byte of each field.
  for (std::size_t i = 30; i < 94; ++i) source[i] = 'T';    // 64 characters of title
  for (std::size_t i = 286; i < 542; ++i) source[i] = 'K';  // 256 of comment, from 300 typed
  // Byte 23 may hold anything, while a non-zero byte 22 is refused in the NonZeroByte22 case
  // below.
  source[23] = 'x';                                          // not significant
  Files files;
  ASSERT_EQ(Convert("KVGK2G", source, files).exitCode, 0);
  testkit::LegacyDocument expected;
  expected.title = std::string(63, 'T');
  expected.comment = std::string(255, 'K');
  EXPECT_EQ(testkit::ReadFileBytes(files.target), ExpectedK2g(expected, {}));
}

TEST(KvgK2g, DrawingWithoutObjectsIsAnEmptyDrawing) {
  // TotalLength 796, as VEKMPG writes a VEK file without records.
  LegacyDrawing empty;
  empty.info.title = "Leer";
  Files files;
  const test::KwconvRun run = Convert("KVGK2G", BuildLegacyDrawing(empty), files);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.out, Done(0));
  const ByteString target = testkit::ReadFileBytes(files.target);
  // The body of an empty drawing is just its three 4-byte end units: 12 bytes.
  EXPECT_EQ(target.size(), kBodyStart + 12);
  EXPECT_EQ(target, ExpectedK2g(empty.info, {}));
}

TEST(KvgK2g, ObjectsWithoutConversionLeaveThreeEndUnits) {
  LegacyDrawing drawing;
  LegacyObject unknown = testkit::LegacyLine(0, 0, 1, 1);
  // Types 9 and 45 have no conversion. They are skipped without error and not counted, so the
  // target equals the empty drawing.
  unknown.type = 9;
  LegacyObject other = unknown;
  other.type = 45;
  drawing.objects = {unknown, other};
  Files files;
  const test::KwconvRun run = Convert("KVGK2G", BuildLegacyDrawing(drawing), files);
  EXPECT_EQ(run.out, Done(0));
  EXPECT_EQ(testkit::ReadFileBytes(files.target), ExpectedK2g({}, {}));
}

TEST(KvgK2g, TotalLengthDecidesWhereTheObjectsEnd) {
  struct Case {
    std::int32_t totalLength;
    int objects;
  };
  // A line record takes 126 bytes; the object after which the count is 0 or
  // less is the last one read.
  for (const Case& c : {Case{796 + 126, 1}, Case{796 + 1, 1}, Case{796 + 127, 2}, Case{796 + 252, 2}}) {
    LegacyDrawing drawing;
    drawing.objects = {testkit::LegacyLine(1, 1, 2, 2), testkit::LegacyLine(3, 3, 4, 4), testkit::LegacyLine(5, 5, 6, 6)};
    drawing.totalLengthField = c.totalLength;
    Files files;
    const test::KwconvRun run = Convert("KVGK2G", BuildLegacyDrawing(drawing), files);
    EXPECT_EQ(run.out, Done(c.objects)) << c.totalLength;
  }
}

TEST(KvgK2g, CounterFollowsTheObjectsWritten) {
  LegacyDrawing drawing;
  LegacyObject unknown = testkit::LegacyLine(0, 0, 1, 1);
  unknown.type = 9;
  drawing.objects = {testkit::LegacyLine(0, 0, 1, 1), unknown, testkit::LegacyLine(0, 0, 2, 2)};
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.kvg", BuildLegacyDrawing(drawing));
  test::FakeUi ui;
  // ConvertKvgToK2g is called directly rather than through kwconv so that the fake UI records
  // every counter update. tickAlwaysDue makes each object's tick show.
  ui.tickAlwaysDue = true;
  Shell shell(*FindDeliverable("KVGK2G"), ui);
  ASSERT_TRUE(ConvertKvgToK2g(shell, folder / "a.kvg", folder / "a.k2g"));
  // The unconvertible middle object leaves the counter at 1, so the count follows the objects
  // written, not those read.
  EXPECT_EQ(ui.counters, (std::vector<std::string>{"1", "1", "2"}));
  EXPECT_EQ(shell.State().unitCount, 2);
}

// --- refusals --------------------------------------------------------------

struct RefusalCase {
  // Used as the test's name by the instantiation below, so it must hold only letters and digits.
  const char* name;
  const char* deliverable;
  const char* sourceName;
  // Builds the source bytes when the test runs, not when the suite is instantiated.
  std::function<ByteString()> make;
  const char* message;
  friend std::ostream& operator<<(std::ostream& out, const RefusalCase& c) { return out << c.name; }
};

class LegacyDrawingRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Every failure shows its one message and leaves no target behind.
TEST_P(LegacyDrawingRefusal, ShowsItsMessageAndLeavesNoTarget) {
  const RefusalCase& c = GetParam();
  Files files;
  const ByteString source = c.make();
  const test::KwconvRun run = Convert(c.deliverable, source, files, c.sourceName);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors, c.message);
  EXPECT_FALSE(std::filesystem::exists(files.target));
  // A refused conversion leaves its source byte for byte as it was.
  EXPECT_EQ(testkit::ReadFileBytes(files.source), source);
}

LegacyDrawing WithObjects(std::vector<LegacyObject> objects) {
  LegacyDrawing drawing;
  drawing.objects = std::move(objects);
  return drawing;
}

ByteString Cut(ByteString bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// Only the record size field is changed. The line's slots and bytes stay those of a normal line.
LegacyObject WithRecordSize(std::int32_t size) {
  LegacyObject line = testkit::LegacyLine(0, 0, 1, 1);
  line.recordSizeField = size;
  return line;
}

// Type 7 with three point slots and a polygon slot holding the corner count. The cases below use
// the count to reach the output buffer's limit: 3249 corners still convert, 3250 after a line do
// not.
LegacyObject Polygon(std::int16_t corners) {
  LegacyObject polygon;
  polygon.type = 7;
  polygon.slots = {testkit::PointSlot(0, 0), testkit::PointSlot(10, 0), testkit::PointSlot(0, 5), testkit::PolygonSlot(corners)};
  return polygon;
}

// Shown when the identification is not the one the chosen converter accepts, including a release-1
// library or a non-zero byte 22.
constexpr const char* kNoIdentificationKvg = "Die Datei\nPLAN.KVG\nhat keine gültige Kennung.\n";
// Shown for a file too short, cut inside a record, or with a record size or length that does not
// fit.
constexpr const char* kFaultyKvg = "Die Datei\nPLAN.KVG\nist fehlerhaft.\n";

INSTANTIATE_TEST_SUITE_P(
    Sources, LegacyDrawingRefusal,
    ::testing::Values(
        RefusalCase{"MpgFileOfferedToKvgK2g", "KVGK2G", "plan.mpg",
                    [] {
                      // An MPG drawing offered to KVGK2G: each converter accepts only its own
                      // identification.
                      LegacyDrawing drawing = WithObjects({testkit::LegacyLine(0, 0, 1, 1)});
                      drawing.identification = testkit::kMpgDrawing;
                      return BuildLegacyDrawing(drawing);
                    },
                    "Die Datei\nPLAN.MPG\nhat keine gültige Kennung.\n"},
        RefusalCase{"KvgFileOfferedToMpgK2g", "MPGK2G", "plan.kvg",
                    [] { return BuildLegacyDrawing(WithObjects({testkit::LegacyLine(0, 0, 1, 1)})); },
                    kNoIdentificationKvg},
        RefusalCase{"ReleaseOneLibrary", "KVGK2G", "plan.kvg",
                    [] {
                      LegacyDrawing drawing;
                      drawing.identification = testkit::kRelease1Library;
                      return BuildLegacyDrawing(drawing);
                    },
                    kNoIdentificationKvg},
        RefusalCase{"NonZeroByte22", "KVGK2G", "plan.kvg",
                    [] {
                      ByteString bytes = BuildLegacyDrawing(LegacyDrawing{});
                      bytes[22] = ' ';
                      return bytes;
                    },
                    kNoIdentificationKvg},
        RefusalCase{"EmptyFile", "KVGK2G", "plan.kvg", [] { return ByteString{}; }, kFaultyKvg},
        RefusalCase{"HeadOf795Bytes", "KVGK2G", "plan.kvg", [] { return Cut(BuildLegacyDrawing(LegacyDrawing{}), 795); }, kFaultyKvg},
        RefusalCase{"ObjectBeyondTheFile", "KVGK2G", "plan.kvg",
                    [] {
                      LegacyDrawing drawing = WithObjects({testkit::LegacyLine(0, 0, 1, 1)});
                      // The total length claims two line records while the file holds one.
                      drawing.totalLengthField = 796 + 2 * 126;
                      return BuildLegacyDrawing(drawing);
                    },
                    kFaultyKvg},
        RefusalCase{"RecordCutShort", "KVGK2G", "plan.kvg",
                    [] {
                      ByteString bytes = BuildLegacyDrawing(WithObjects({testkit::LegacyLine(0, 0, 1, 1)}));
                      return Cut(bytes, bytes.size() - 1);
                    },
                    kFaultyKvg},
        RefusalCase{"RecordHeadCutShort", "KVGK2G", "plan.kvg",
                    [] { return Cut(BuildLegacyDrawing(WithObjects({testkit::LegacyLine(0, 0, 1, 1)})), 796 + 89); },
                    kFaultyKvg},
        RefusalCase{"RecordSizeBelow90", "KVGK2G", "plan.kvg",
                    [] { return BuildLegacyDrawing(WithObjects({WithRecordSize(89)})); }, kFaultyKvg},
        RefusalCase{"NegativeRecordSize", "KVGK2G", "plan.kvg",
                    [] { return BuildLegacyDrawing(WithObjects({WithRecordSize(-126)})); }, kFaultyKvg},
        RefusalCase{"RecordBeyondTheObjectBuffer", "KVGK2G", "plan.kvg",
                    [] {
                      LegacyObject points;
                      points.type = 40;
                      points.slots.assign(2218, testkit::PointSlot(1, 1));  // 90 + 18 · 2218 = 40014 bytes
                      return BuildLegacyDrawing(WithObjects({points}));
                    },
                    kFaultyKvg},
        RefusalCase{"UnitBeyondTheOutputBuffer", "KVGK2G", "plan.kvg",
                    [] { return BuildLegacyDrawing(WithObjects({testkit::LegacyLine(0, 0, 1, 1), Polygon(3250)})); },
                    kFaultyKvg}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

TEST(KvgK2g, LargestRecordsAndUnitsStillConvert) {
  LegacyObject points;
  points.type = 40;
  // One point fewer than the refused 40014-byte record.
  points.slots.assign(2217, testkit::PointSlot(1, 1));  // 39996 bytes
  Files files;
  const test::KwconvRun run = Convert("KVGK2G", BuildLegacyDrawing(WithObjects({points, Polygon(3249)})), files);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.out, Done(2));
  // The head and layers, two empty-section end units, the points unit of 32 + 20 per point + 4
  // bytes, the 65016-byte polygon unit and the closing end unit.
  EXPECT_EQ(testkit::ReadFileBytes(files.target).size(), kBodyStart + 8 + (32 + 20 * 2217 + 4) + 65016 + 4);
}

// Converts in a child process whose files may grow to `limit` bytes only, so
// the target's writes fail there. True when the child saw the conversion fail
// with the write error as its one message and no target left.
bool WriteErrorRemovesTheTarget(ConvertFileFunction convert, const char* program, const std::string& source,
                                const std::string& target, const std::string& message, rlim_t limit) {
  // The file size limit is set only in the forked child, so the test process itself keeps writing
  // files normally.
  const pid_t child = fork();
  if (child == 0) {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. That lets the converter's write-error path run.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{limit, limit};
    setrlimit(RLIMIT_FSIZE, &small);
    test::FakeUi ui;
    Shell shell(*FindDeliverable(program), ui);
    const bool converted = convert(shell, source, target);
    const bool reported = ui.dialogs.size() == 1 && ui.dialogs[0].text == message;
    // _exit skips the atexit handlers and stream flushes copied from the parent. Only the exit
    // code reports the result.
    _exit(!converted && reported && !std::filesystem::exists(target) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal or ending with status 1 both count as failure.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(KvgK2g, WriteErrorsLeaveNoTarget) {
  TempFolder folder;
  std::vector<LegacyObject> lines(200, testkit::LegacyLine(0, 0, 1, 1));
  testkit::WriteFileBytes(folder / "a.kvg", BuildLegacyDrawing(WithObjects(lines)));
  const std::string message = "Schreibfehler in der Datei\nA.K2G\n\nDiskette/Festplatte voll?";
  // In the head, in the layer records, among the objects.
  for (rlim_t limit : {rlim_t{5000}, rlim_t{20000}, rlim_t{30000}})
    EXPECT_TRUE(WriteErrorRemovesTheTarget(&ConvertKvgToK2g, "KVGK2G", folder / "a.kvg", folder / "a.k2g", message, limit))
        << limit;
}

// A drawing of several write buffers: its full buffers are written while the
// next ones fill, and a failure there, in the middle or in the last full
// buffer, is the same write error.
TEST(KvgK2g, WriteErrorsWhileTheNextBufferFillsLeaveNoTarget) {
  TempFolder folder;
  // 100000 line units of 76 bytes make a target of about 7.6 million bytes. Each limit below cuts
  // it well before its end.
  std::vector<LegacyObject> lines(100000, testkit::LegacyLine(0, 0, 1, 1));
  testkit::WriteFileBytes(folder / "a.kvg", BuildLegacyDrawing(WithObjects(lines)));
  const std::string message = "Schreibfehler in der Datei\nA.K2G\n\nDiskette/Festplatte voll?";
  for (rlim_t limit : {rlim_t{1536} * 1024, rlim_t{3} * 1024 * 1024, rlim_t{4} * 1024 * 1024 + 10})
    EXPECT_TRUE(WriteErrorRemovesTheTarget(&ConvertKvgToK2g, "KVGK2G", folder / "a.kvg", folder / "a.k2g", message, limit))
        << limit;
}

// --- on into release 3 -------------------------------------------------------

TEST(KvgK2gChain, ReleaseThreeDrawingHoldsTheConvertedObjects) {
  LegacyDrawing drawing;
  drawing.info = Document();
  // Every legacy object type, so each converted kind is checked in order.
  drawing.objects = testkit::EveryLegacyObjectType();
  TempFolder folder;
  testkit::WriteFileBytes(folder / "alt.kvg", BuildLegacyDrawing(drawing));
  const test::KwconvRun toRelease2 = test::RunKwconvWith({"KVGK2G", folder / "alt.kvg", folder / "alt.k2g"});
  ASSERT_EQ(toRelease2.exitCode, 0) << toRelease2.errors;
  // Two of the types have no conversion, so two fewer objects are counted.
  EXPECT_EQ(toRelease2.out, Done(static_cast<int>(drawing.objects.size()) - 2));
  const test::KwconvRun toRelease3 = test::RunKwconvWith({"K2GK3G", folder / "alt.k2g", folder / "alt.k3g"});
  ASSERT_EQ(toRelease3.exitCode, 0) << toRelease3.errors;

  const ByteString k2g = testkit::ReadFileBytes(folder / "alt.k2g");
  // The release-2 body starts after the head and the 256 layer records. K2GK3G carries these bytes
  // over unchanged, as the comparison below requires.
  const ByteString body(k2g.begin() + static_cast<std::ptrdiff_t>(kBodyStart), k2g.end());
  testkit::DrawingTables tables = testkit::LegacyConverterTables();
  tables.info = InfoOf(drawing.info);
  EXPECT_EQ(testkit::ReadFileBytes(folder / "alt.k3g"), BuildK3gDrawing(tables, body));

  // The body: empty BLOCK and GEOMETRY sections, one OBJ unit per converted
  // object in drawing order, the end of the OBJECT section.
  const std::vector<test::Unit> units = test::ReadUnits(body);
  // One OBJ type per converted object, in drawing order.
  const std::vector<std::int16_t> objectTypes{0,  10, 1,  12, 13, 13, 13, 13, 5,  5,  6,  6,  7,  13, 13, 15, 16, 17,
                                              13, 13, 12, 12, 12, 11, 13, 41, 20, 21, 25, 28, 29, 30, 31, 35};
  // Three more units than objects: the two leading end units and the one that closes the OBJECT
  // section.
  ASSERT_EQ(units.size(), objectTypes.size() + 3);
  EXPECT_EQ(units[0].Kind(), 999);
  EXPECT_EQ(units[1].Kind(), 999);
  EXPECT_EQ(units.back().Kind(), 999);
  for (std::size_t i = 0; i < objectTypes.size(); ++i) {
    // Kind 0 marks an object unit, and kind 999 an end unit.
    EXPECT_EQ(units[i + 2].Kind(), 0);
    EXPECT_EQ(units[i + 2].ObjectType(), objectTypes[i]) << i;
  }
}

}  // namespace
}  // namespace kw
