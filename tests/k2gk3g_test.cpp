// The release-2 to release-3 upgrade, end to end through kwconv.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "CONVERT/K2GK3G/k2g_to_k3g.h"
#include "fake_ui.h"
#include "formats/byte_fields.h"
#include "kwconv_runner.h"
#include "formats/file_access.h"
#include "shell/path_routines.h"
#include "testkit/drawing_builder.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

using testkit::ByteString;
using testkit::DrawingTables;
using testkit::MakeRelease2;
using testkit::Release2Drawing;
using testkit::TempFolder;

// Expected standard output of a single-file run; the faulty-source cases expect it too, so the
// summary line is printed even when the one file fails.
constexpr const char* kOneFileDone = "Konvertierung beendet. Es wurde 1 Datei konvertiert.\n";

// Deterministic filler whose bytes change from position to position (i * 31 + 7 truncated to a
// byte: 7, 38, 69, …, and i = 9 gives 286 - 256 = 30), so a body copied shifted or cut would not
// compare equal byte for byte.
ByteString Body(std::size_t size) {
  ByteString body(size);
  for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<std::uint8_t>(i * 31 + 7);
  return body;
}

// One named drawing for the parameterised upgrade test; the name becomes the test name through the
// last argument of INSTANTIATE_TEST_SUITE_P, and make is called inside the test so each run builds
// its own drawing.
struct UpgradeCase {
  const char* name;
  std::function<Release2Drawing()> make;
  friend std::ostream& operator<<(std::ostream& out, const UpgradeCase& c) { return out << c.name; }
};

class K2gK3gUpgrade : public ::testing::TestWithParam<UpgradeCase> {};

// Every drawing the testkit builds comes out as the release-3 drawing of the
// same tables and body, byte for byte.
TEST_P(K2gK3gUpgrade, GivesTheReleaseThreeDrawingOfTheSameTables) {
  // The same drawing feeds both sides: its release-2 bytes become the source, and its tables and
  // body build the expected release-3 file.
  const Release2Drawing drawing = GetParam().make();
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.k2g", BuildK2gDrawing(drawing));

  // Runs the converter through the kwconv command line with the profile name, the source and the
  // target, so exit code, error text and standard output are all checked, not only the written
  // file.
  const test::KwconvRun run = test::RunKwconvWith({"K2GK3G", folder / "a.k2g", folder / "a.k3g"});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.out, kOneFileDone);
  // The whole target file must equal the testkit's release-3 build of the same tables and body;
  // any difference in head, tables or body fails the case.
  EXPECT_EQ(testkit::ReadFileBytes(folder / "a.k3g"), BuildK3gDrawing(drawing.tables, drawing.body));
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, K2gK3gUpgrade,
    ::testing::Values(
        UpgradeCase{"EmptyTables", [] { return MakeRelease2({}, testkit::EmptyBody()); }},
        UpgradeCase{"FullTables", [] { return MakeRelease2(testkit::FullTables(), testkit::LineObjectsBody(50)); }},
        UpgradeCase{"LegacyTables", [] { return MakeRelease2(testkit::LegacyTables(), testkit::LineObjectsBody(3)); }},
        UpgradeCase{"NoBody", [] { return MakeRelease2(testkit::FullTables(), {}); }},
        UpgradeCase{"BodyOfTwoBlocks", [] { return MakeRelease2({}, Body(30000)); }},
        UpgradeCase{"SparseEntriesKeepTheirNumbers",
                    [] {
                      DrawingTables tables;
                      tables.zooms[3] = {"Drei", {1, 2, 3, 4}};
                      tables.systems[20] = {"Zwanzig", {}};
                      tables.pens[7] = {"Sieben", {}, {}, 9};
                      tables.lines[40] = {"Vierzig", 2, 1, {{{10, 20}, {30, 40}}}};
                      return MakeRelease2(tables, testkit::EmptyBody());
                    }},
        UpgradeCase{"LaterLayerOfANumberWins",
                    [] {
                      DrawingTables tables;
                      using testkit::NamedLayer;
                      // "Erste" and "Zweite" both carry number 5 and the later one must win; the
                      // nameless records at 0 and 301 pass although named layers at those numbers
                      // are faulty sources below, so numbers outside 1 to 300 are only rejected on
                      // named records.
                      tables.layers = {NamedLayer("Erste", 5), NamedLayer("", 0), NamedLayer("Zweite", 5),
                                       NamedLayer("Dritte", 300), NamedLayer("", 301)};
                      return MakeRelease2(tables, testkit::EmptyBody());
                    }},
        UpgradeCase{"UnterminatedTextFieldsAreClosed",
                    [] {
                      DrawingTables tables;
                      // A 64-character title fills the field with no room left for a terminator;
                      // together with textFieldEnd = 'x' this leaves text fields unterminated in
                      // the source, and the expected file is the properly closed release-3 form.
                      tables.info.title = std::string(64, 'T');  // only 63 characters fit
                      tables.info.comment = "Zeile 1\r\nZeile 2";
                      Release2Drawing drawing = MakeRelease2(tables, testkit::EmptyBody());
                      drawing.textFieldEnd = 'x';
                      return drawing;
                    }}),
    [](const ::testing::TestParamInfo<UpgradeCase>& param) { return std::string(param.param.name); });

TEST(K2gK3gLayout, EmptyTablesShrinkTheFileBy9232Bytes) {
  // With empty tables the release-2 head takes 9950 bytes before the body and the release-3 head
  // with its empty counts takes 718, so a 100-byte body gives 9950 + 100 - 9232 = 818 bytes.
  const Release2Drawing drawing = MakeRelease2({}, Body(100));
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.k2g", BuildK2gDrawing(drawing));
  ASSERT_EQ(test::RunKwconvWith({"K2GK3G", folder / "a.k2g", folder / "a.k3g"}).exitCode, 0);
  const ByteString k3g = testkit::ReadFileBytes(folder / "a.k3g");
  EXPECT_EQ(k3g.size(), 9950u + 100u - 9232u);
  EXPECT_EQ(GetText(k3g, 0, 24), "Kestrelwright KVG 3.00");
  // Bytes 24 and 25 hold the head length 686; after it come the zoom count (2), system count (2),
  // pen count block (22), line count (2) and layer count block (4), and 686 + 32 = 718 is where
  // the body begins.
  EXPECT_EQ(GetU16(k3g, 24), 686);
  EXPECT_EQ(ByteString(k3g.begin() + 718, k3g.end()), drawing.body);  // the body starts at 718
}

TEST(K2gK3gLayout, PensTwoAndFiveKeepTheirNumbers) {
  DrawingTables tables;
  tables.pens[2] = {"Zwei", {}, {}, 0};
  tables.pens[5] = {"Fünf", {}, {}, 0};
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.k2g", BuildK2gDrawing(MakeRelease2(tables, {})));
  ASSERT_EQ(test::RunKwconvWith({"K2GK3G", folder / "a.k2g", folder / "a.k3g"}).exitCode, 0);
  const ByteString k3g = testkit::ReadFileBytes(folder / "a.k3g");
  // 686 plus the zoom and system counts gives 690, the start of the pen count block, whose first
  // 16-bit value is the number of pen records.
  const std::size_t penBlock = 686 + 2 + 2;
  EXPECT_EQ(GetI16(k3g, penBlock), 2);
  // Pen records start 22 bytes after the count block and are 76 bytes long; the 16-bit value 32
  // bytes into each record is its number, so the two records must read 2 and 5 rather than 1 and
  // 2.
  EXPECT_EQ(GetI16(k3g, penBlock + 22 + 32), 2);
  EXPECT_EQ(GetI16(k3g, penBlock + 22 + 76 + 32), 5);
}

TEST(K2gK3gLayout, LegacyLayersBecome256Records) {
  const Release2Drawing drawing = MakeRelease2(testkit::LegacyTables(), testkit::EmptyBody());
  const ByteString k2g = BuildK2gDrawing(drawing);
  // The legacy layer area adds 16384 bytes after the 9950-byte head, so the body starts at 26334
  // and the empty body is the remaining 12 bytes.
  ASSERT_EQ(k2g.size(), 26334u + 12u);  // the body starts at 9950 + 16384
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.k2g", k2g);
  ASSERT_EQ(test::RunKwconvWith({"K2GK3G", folder / "a.k2g", folder / "a.k3g"}).exitCode, 0);
  const ByteString k3g = testkit::ReadFileBytes(folder / "a.k3g");
  // The offset assumes no zoom, system or pen records and eight line records of 70 bytes before
  // the layer count block, whose first value is the record count.
  const std::size_t layerBlock = 686 + 2 + 2 + 22 + 2 + 8 * 70;
  EXPECT_EQ(GetI16(k3g, layerBlock), 256);
  // Layer records start 4 bytes into the block and are 64 bytes long; record 256 therefore starts
  // at 4 + 255 * 64, with its name in the first 32 bytes and its number right after.
  EXPECT_EQ(GetText(k3g, layerBlock + 4 + 255 * 64, 32), "Ebene 256");
  EXPECT_EQ(GetI16(k3g, layerBlock + 4 + 255 * 64 + 32), 256);
}

// Returns false without doing anything; the counter test calls ConvertK2gToK3g itself instead of
// going through this callback.
bool NoConversion(Shell&, const std::string&, const std::string&) { return false; }

TEST(K2gK3gCounter, CountsSourceBytesBlockByBlock) {
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.k2g", BuildK2gDrawing(MakeRelease2({}, Body(2'500'000))));
  test::FakeUi ui;
  // Every counter tick is treated as due, so the fake UI records each counter value the conversion
  // reports.
  ui.tickAlwaysDue = true;
  Shell shell(test::TestDeliverable(FindProfile("K2GK3G"), &NoConversion), ui);
  ASSERT_TRUE(ConvertK2gToK3g(shell, folder / "a.k2g", folder / "a.k3g"));
  // The head, then each block of 1 MiB, then the rest.
  EXPECT_EQ(ui.counters, (std::vector<std::string>{"9.950", "1.058.526", "2.107.102", "2.509.950"}));
  EXPECT_EQ(shell.State().unitCount, 2'509'950);
}

struct FaultyCase {
  const char* name;
  std::function<ByteString()> make;
  friend std::ostream& operator<<(std::ostream& out, const FaultyCase& c) { return out << c.name; }
};

class K2gK3gFaultySource : public ::testing::TestWithParam<FaultyCase> {};

// A faulty source must give exit code 1, the fault message naming the file in capitals, the usual
// one-file summary, no target file and an untouched source; the lower-case profile name shows the
// profile is found regardless of case.
TEST_P(K2gK3gFaultySource, IsReportedAndLeavesNoTarget) {
  TempFolder folder;
  const ByteString source = GetParam().make();
  testkit::WriteFileBytes(folder / "bad.k2g", source);
  const test::KwconvRun run = test::RunKwconvWith({"k2gk3g", folder / "bad.k2g", folder / "bad.k3g"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors, "Die Datei\nBAD.K2G\nist fehlerhaft.\n");
  EXPECT_EQ(run.out, kOneFileDone);
  EXPECT_FALSE(std::filesystem::exists(folder / "bad.k3g"));
  EXPECT_EQ(testkit::ReadFileBytes(folder / "bad.k2g"), source);
}

Release2Drawing WithLayers(std::vector<testkit::LayerEntry> layers) {
  DrawingTables tables;
  tables.layers = std::move(layers);
  return MakeRelease2(tables, testkit::EmptyBody());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, K2gK3gFaultySource,
    ::testing::Values(
        FaultyCase{"ShortHead",
                   [] {
                     ByteString bytes = BuildK2gDrawing(MakeRelease2({}, {}));
                     // One byte short of the 9950-byte release-2 head.
                     bytes.resize(9949);
                     return bytes;
                   }},
        FaultyCase{"EmptyFile", [] { return ByteString{}; }},
        FaultyCase{"ReleaseThreeIdentification",
                   [] {
                     Release2Drawing drawing = MakeRelease2({}, testkit::EmptyBody());
                     // A release-3 identification is rejected as a release-2 source.
                     drawing.identification = "Kestrelwright KVG 3.00";
                     return BuildK2gDrawing(drawing);
                   }},
        FaultyCase{"NonZeroByte22",
                   [] {
                     Release2Drawing drawing = MakeRelease2({}, testkit::EmptyBody());
                     // In a release-2 source the byte after the identification must be zero; the
                     // release-3 reader does not look at it.
                     drawing.byte22 = ' ';
                     return BuildK2gDrawing(drawing);
                   }},
        FaultyCase{"LayerCount301",
                   [] {
                     Release2Drawing drawing = WithLayers({});
                     // The layer count field must stay within 0 to 300; 301 here and -1 below are
                     // reported as faults.
                     drawing.layerCountField = 301;
                     return BuildK2gDrawing(drawing);
                   }},
        FaultyCase{"LayerCountMinusOne",
                   [] {
                     Release2Drawing drawing = WithLayers({});
                     drawing.layerCountField = -1;
                     return BuildK2gDrawing(drawing);
                   }},
        FaultyCase{"NamedLayerNumberedZero", [] { return BuildK2gDrawing(WithLayers({testkit::NamedLayer("Null", 0)})); }},
        FaultyCase{"NamedLayerNumbered301", [] { return BuildK2gDrawing(WithLayers({testkit::NamedLayer("Zu hoch", 301)})); }},
        FaultyCase{"LayerRecordsCutShort",
                   [] {
                     Release2Drawing drawing = WithLayers({testkit::NamedLayer("Eins", 1), testkit::NamedLayer("Zwei", 2)});
                     // The count promises three records but only two follow and the body is
                     // cleared, so reading the third record runs out of bytes.
                     drawing.layerCountField = 3;
                     drawing.body.clear();
                     return BuildK2gDrawing(drawing);
                   }}),
    [](const ::testing::TestParamInfo<FaultyCase>& param) { return std::string(param.param.name); });

TEST(K2gK3gFolder, FaultyThirdFileAnsweredYes) {
  TempFolder source;
  TempFolder target;
  for (const char* name : {"a.k2g", "b.k2g", "c.k2g", "d.k2g", "e.K2G"})
    testkit::WriteFileBytes(source / name, BuildK2gDrawing(MakeRelease2(testkit::FullTables(), testkit::LineObjectsBody(2))));
  // The third file in the listing's order is overwritten with three bytes, so it fails while the
  // files before and after it are still converted.
  const std::string third = ListMatchingFiles(source.Path(), "*.k2g").at(2);
  testkit::WriteFileBytes(source / third, {1, 2, 3});

  const test::KwconvRun run = test::RunKwconvWith({"K2GK3G", "--folder", source.Path(), target.Path()});
  EXPECT_EQ(run.exitCode, 1);
  // The summary counts all five files, the faulty one included, so the upper-case "e.K2G" is
  // picked up by the folder run too.
  EXPECT_EQ(run.out, "Konvertierung beendet. Es wurden 5 Dateien konvertiert.\n");
  // The error text carries the fault message followed by the question whether to continue with the
  // next file; the converted files after the faulty one show the run went on.
  EXPECT_EQ(run.errors, "Die Datei\n" + FileNamePart(third) +
                            "\nist fehlerhaft.\nKonvertierung mit der nächsten\nDatei fortsetzen ?\n");
  for (const std::string& name : ListMatchingFiles(source.Path(), "*.k2g"))
    EXPECT_EQ(std::filesystem::exists(target / ReplaceExtension(name, "k3g")), name != third) << name;
}

// A folder holding one drawing and a non-matching text file: only the drawing is converted, the
// summary uses the plural wording even for one file, and the exit code is 0.
TEST(K2gK3gFolder, AllConvertedExitsZero) {
  TempFolder source;
  TempFolder target;
  testkit::WriteFileBytes(source / "a.k2g", BuildK2gDrawing(MakeRelease2({}, {})));
  testkit::WriteFileBytes(source / "notiz.txt", {1});
  const test::KwconvRun run = test::RunKwconvWith({"K2GK3G", "--folder", source.Path(), target.Path()});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "Konvertierung beendet. Es wurden 1 Dateien konvertiert.\n");
  EXPECT_TRUE(std::filesystem::exists(target / "a.k3g"));
}

}  // namespace
}  // namespace kw
