// KVLK2L: release-1 libraries to release 2, end to end through kwconv, and
// on through K2LK3L to the listing of K3LTXT.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "CONVERT/KVLK2L/kvl_to_k2l.h"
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
using testkit::ByteString;
using testkit::LegacyLibrary;
using testkit::LegacyObject;
using testkit::LegacySymbol;
using testkit::TempFolder;

// Where the first symbol starts in a converted library: the head and the
// empty library data.
constexpr std::size_t kFirstSymbol = 682 + 4;

// The line kwconv prints on standard output once a conversion is done, with the count of converted
// objects.
std::string Done(int objects) {
  return "Konvertierung beendet. Es wurden " + std::to_string(objects) + " Objekte konvertiert.\n";
}

// The unit of a legacy line of the testkit's defaults: layer 1, width 0.25.
ByteString LineUnit(double x1, double y1, double x2, double y2) {
  ByteString unit = testkit::LineUnit(x1, y1, x2, y2);
  // Offset 28 holds the layer, and a legacy layer 0 comes out as 1.
  SetI16(unit, 28, 1);
  return unit;
}

// The symbol number and name come together in the block name, as "007: Ventil".
LegacySymbol Symbol(std::uint16_t number, std::string name, std::vector<testkit::LegacyObject> objects = {}) {
  LegacySymbol symbol;
  symbol.number = number;
  symbol.name = std::move(name);
  symbol.objects = std::move(objects);
  return symbol;
}

// The release-2 library the converter writes for these texts and blocks.
ByteString ExpectedK2l(const testkit::LegacyDocument& legacy, std::vector<testkit::LibrarySymbol> symbols) {
  // The seven info texts carry over one for one from the legacy document to the library info.
  testkit::Library library;
  library.info.title = legacy.title;
  library.info.subject = legacy.subject;
  library.info.author = legacy.author;
  library.info.created = legacy.created;
  library.info.lastAuthor = legacy.lastAuthor;
  library.info.lastChange = legacy.lastChange;
  library.info.comment = legacy.comment;
  library.symbols = std::move(symbols);
  return BuildLibrary(library);
}

// The temporary folder lives as long as the struct, so the paths stay valid for the whole test.
struct Files {
  TempFolder folder;
  std::string source;
  std::string target;
};

// The source is written to the folder, and kwconv runs as its own process with the KVLK2L
// deliverable. Its messages name the source file in capitals, as TEILE.KVL.
test::KwconvRun Convert(const ByteString& source, Files& files) {
  files.source = files.folder / "teile.kvl";
  files.target = files.folder / "teile.k2l";
  testkit::WriteFileBytes(files.source, source);
  return test::RunKwconvWith({"KVLK2L", files.source, files.target});
}

// A symbol without objects still becomes a block. Its objects count 0, so the message reports 0
// converted objects.
TEST(KvlK2l, SymbolWithoutObjectsGives824Bytes) {
  LegacyLibrary library;
  library.info = {"Armaturen", "Ventile", "Testkit", "", "Stand März 1997", "gestern", "heute", "Prüfer"};
  library.symbols = {Symbol(7, "Ventil")};
  Files files;
  const test::KwconvRun run = Convert(BuildLegacyLibrary(library), files);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.out, Done(0));
  const ByteString target = testkit::ReadFileBytes(files.target);
  // 682 head + 4 library data + 130 block head + 4 for the block's end + 4 for the library's end
  // gives 824.
  EXPECT_EQ(target.size(), 682u + 4u + 130u + 4u + 4u);
  EXPECT_EQ(target, ExpectedK2l(library.info, {{"007: Ventil", {}}}));
}

TEST(KvlK2l, TwoSymbolsWithALineEachGive1110Bytes) {
  LegacyLibrary library;
  library.symbols = {Symbol(1, "Absperrventil", {testkit::LegacyLine(0, 0, 10, 0)}),
                     Symbol(2, "Rückschlagventil", {testkit::LegacyLine(0, 0, 0, 10)})};
  Files files;
  const test::KwconvRun run = Convert(BuildLegacyLibrary(library), files);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.out, Done(2));
  const ByteString target = testkit::ReadFileBytes(files.target);
  // Each symbol adds a 130-byte block head, a 76-byte line unit and a 4-byte end: 686 + 2 · 210 +
  // 4 = 1110.
  EXPECT_EQ(target.size(), 682u + 4u + 2u * (130u + 76u + 4u) + 4u);
  EXPECT_EQ(target.size(), 1110u);
  EXPECT_EQ(target, ExpectedK2l({}, {{"001: Absperrventil", {LineUnit(0, 0, 10, 0)}},
                                     {"002: Rückschlagventil", {LineUnit(0, 0, 0, 10)}}}));
}

TEST(KvlK2l, LibraryWithoutSymbolsIsAnEmptyLibrary) {
  LegacyLibrary library;
  library.info.title = "Leer";
  Files files;
  const test::KwconvRun run = Convert(BuildLegacyLibrary(library), files);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.out, Done(0));
  const ByteString target = testkit::ReadFileBytes(files.target);
  // 690 is the head, the empty library data and the closing 4 bytes, with no block between.
  EXPECT_EQ(target.size(), 690u);
  EXPECT_EQ(target, ExpectedK2l(library.info, {}));
}

// The 64-byte text at byte 30 of the first block unit holds the block name.
std::string BlockNameOf(std::uint16_t number, const std::string& name) {
  LegacyLibrary library;
  library.symbols = {Symbol(number, name)};
  Files files;
  EXPECT_EQ(Convert(BuildLegacyLibrary(library), files).exitCode, 0);
  return GetText(testkit::ReadFileBytes(files.target), kFirstSymbol + 30, 64);
}

// The number is padded to at least three digits and never cut. The name is cut to 58 characters,
// and then the whole block name to 63. For example, "1234: " takes 6 characters and leaves 57 for
// the name, while "65535: " takes 7 and leaves 56.
TEST(KvlK2l, BlockNamesNumberTheSymbols) {
  struct Case {
    std::uint16_t number;
    std::string name;
    std::string blockName;
  };
  const std::string longName(58, 'N');
  const Case cases[] = {
      {7, "Ventil", "007: Ventil"},
      {0, "", "000: "},
      {42, "Pumpe", "042: Pumpe"},
      {999, "Schieber", "999: Schieber"},
      {1234, "Filter", "1234: Filter"},  // not cut to three digits
      {7, longName + "XYZ", "007: " + longName},  // the symbol name has 58 characters at most
      {1234, longName, "1234: " + std::string(57, 'N')},  // the block name 63 at most
      {65535, longName, "65535: " + std::string(56, 'N')},
  };
  for (const Case& c : cases) EXPECT_EQ(BlockNameOf(c.number, c.name), c.blockName) << c.number;
}

// The symbol number sits at offset 70 and the name field from 72. The name has 59 characters and
// no terminator, so the X at 131 lies behind the field. The result keeps 58 characters of the
// name.
TEST(KvlK2l, SymbolNameEndsAtTheFieldsLastByte) {
  ByteString head(200, 0);
  SetU16(head, 70, 12);
  for (std::size_t i = 72; i < 131; ++i) head[i] = 'N';  // 59 characters, no terminator
  head[131] = 'X';
  // The output array is sized to hold the longest block name.
  std::array<char, 72> name{};
  EXPECT_EQ(SymbolBlockName(head, name), "012: " + std::string(58, 'N'));
}

// The first symbol's line carries colours, a fill mode and a layer. The second symbol's block head
// must still have zeros in bytes 4 to 29, so none of these reach it. The symbol's four reals come
// out as doubles at 94, 102, 110 and 118.
TEST(KvlK2l, BlockHeadCarriesTheSymbolValuesAndNoAttributes) {
  LegacyLibrary library;
  LegacyObject line = testkit::LegacyLine(0, 0, 1, 1);
  line.lineColor = {9, 9, 9, 9};
  line.fillMode = 1;
  line.layer = 12;
  library.symbols = {Symbol(1, "Erstes", {line}), Symbol(65535, std::string(58, 'L'))};
  library.symbols[1].values = {1.5, -2.25, 1e10, 0.1};
  Files files;
  ASSERT_EQ(Convert(BuildLegacyLibrary(library), files).exitCode, 0);
  const ByteString target = testkit::ReadFileBytes(files.target);
  std::size_t offset = kFirstSymbol;
  test::ReadUnit(target, offset);  // the first block
  test::ReadUnit(target, offset);  // its line
  test::ReadUnit(target, offset);  // its end
  // This is the second symbol's block, the 130-byte unit with a 126-byte head.
  const test::Unit block = test::ReadUnit(target, offset);
  ASSERT_EQ(block.Kind(), 2);
  ASSERT_EQ(block.head.size(), 126u);
  EXPECT_EQ(block.length, 130u);
  EXPECT_EQ(ByteString(block.head.begin() + 4, block.head.begin() + 30), ByteString(26, 0));
  EXPECT_EQ(GetF64(block.head, 94), 1.5);
  EXPECT_EQ(GetF64(block.head, 102), -2.25);
  EXPECT_EQ(GetF64(block.head, 110), 1e10);
  EXPECT_EQ(GetF64(block.head, 118), 0.1);
}

// The total length covers the 736-byte library head and the first symbol: its 200-byte head and
// 126 bytes for its line. The second symbol lies behind this length and is not read, even though
// its bytes are in the file.
TEST(KvlK2l, TotalLengthDecidesWhereTheSymbolsEnd) {
  LegacyLibrary library;
  library.symbols = {Symbol(1, "Eins", {testkit::LegacyLine(0, 0, 1, 1)}), Symbol(2, "Zwei")};
  library.totalLengthField = 736 + 200 + 126;  // the first symbol only
  Files files;
  const test::KwconvRun run = Convert(BuildLegacyLibrary(library), files);
  EXPECT_EQ(run.out, Done(1));
  EXPECT_EQ(testkit::ReadFileBytes(files.target), ExpectedK2l({}, {{"001: Eins", {LineUnit(0, 0, 1, 1)}}}));
}

// A stored head length other than the actual one changes how many symbol bytes remain, so only the
// first of the two symbols comes out.
TEST(KvlK2l, StoredHeadLengthCountsForTheSymbolBytes) {
  LegacyLibrary library;
  library.symbols = {Symbol(1, "Eins"), Symbol(2, "Zwei")};
  library.headLengthField = 736 + 200;  // leaves the bytes of one symbol
  Files files;
  ASSERT_EQ(Convert(BuildLegacyLibrary(library), files).exitCode, 0);
  EXPECT_EQ(testkit::ReadFileBytes(files.target), ExpectedK2l({}, {{"001: Eins", {}}}));
}

// tickAlwaysDue makes the fake UI show every counter value. The empty symbol B adds no tick, so
// three objects in three symbols give 1, 2 and 3. The state's unit count is 3, not the count of
// the three block units.
TEST(KvlK2l, CounterCountsObjectsNotBlocks) {
  LegacyLibrary library;
  library.symbols = {Symbol(1, "A", {testkit::LegacyLine(0, 0, 1, 1), testkit::LegacyLine(0, 0, 2, 2)}), Symbol(2, "B"),
                     Symbol(3, "C", {testkit::LegacyLine(0, 0, 3, 3)})};
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.kvl", BuildLegacyLibrary(library));
  test::FakeUi ui;
  ui.tickAlwaysDue = true;
  Shell shell(*FindDeliverable("KVLK2L"), ui);
  ASSERT_TRUE(ConvertKvlToK2l(shell, folder / "a.kvl", folder / "a.k2l"));
  EXPECT_EQ(ui.counters, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(shell.State().unitCount, 3);
}

// --- refusals --------------------------------------------------------------

struct RefusalCase {
  const char* name;
  std::function<ByteString()> make;
  const char* message;
  // This lets gtest print a case by its name instead of its bytes.
  friend std::ostream& operator<<(std::ostream& out, const RefusalCase& c) { return out << c.name; }
};

class LegacyLibraryRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Each refusal must exit with 1, print its message and still report 0 converted objects. It must
// also leave no target behind and leave the source unchanged.
TEST_P(LegacyLibraryRefusal, ShowsItsMessageAndLeavesNoTarget) {
  Files files;
  const ByteString source = GetParam().make();
  const test::KwconvRun run = Convert(source, files);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors, GetParam().message);
  EXPECT_EQ(run.out, Done(0));
  EXPECT_FALSE(std::filesystem::exists(files.target));
  EXPECT_EQ(testkit::ReadFileBytes(files.source), source);
}

ByteString LibraryOf(std::vector<LegacySymbol> symbols) {
  LegacyLibrary library;
  library.symbols = std::move(symbols);
  return BuildLegacyLibrary(library);
}

// The bytes are shortened to the given size, or padded with zeros if it is larger.
ByteString Cut(ByteString bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// Every refusal except the wrong identification shows this message.
constexpr const char* kFaulty = "Die Datei\nTEILE.KVL\nist fehlerhaft.\n";

INSTANTIATE_TEST_SUITE_P(
    Sources, LegacyLibraryRefusal,
    ::testing::Values(
        RefusalCase{"ReleaseOneDrawing",
                    [] {
                      // A file with a release-1 drawing's identification is refused for its
                      // identification, before any length checks.
                      LegacyLibrary library;
                      library.identification = testkit::kRelease1Drawing;
                      return BuildLegacyLibrary(library);
                    },
                    "Die Datei\nTEILE.KVL\nhat keine gültige Kennung.\n"},
        RefusalCase{"HeadOf735Bytes", [] { return Cut(LibraryOf({}), 735); }, kFaulty},
        RefusalCase{"SymbolHeadCutShort", [] { return Cut(LibraryOf({Symbol(1, "A")}), 736 + 199); }, kFaulty},
        RefusalCase{"SymbolBeyondTheFile",
                    [] {
                      LegacyLibrary library;
                      library.symbols = {Symbol(1, "A")};
                      // The total length claims 400 bytes of symbols, but only the 200-byte head
                      // of one empty symbol follows the library head.
                      library.totalLengthField = 736 + 400;
                      return BuildLegacyLibrary(library);
                    },
                    kFaulty},
        RefusalCase{"SymbolSizeBelowItsHead",
                    [] {
                      LegacySymbol symbol = Symbol(1, "A", {testkit::LegacyLine(0, 0, 1, 1)});
                      // 199 is one byte less than the 200-byte symbol head.
                      symbol.recordSizeField = 199;
                      return LibraryOf({symbol});
                    },
                    kFaulty},
        RefusalCase{"NegativeSymbolSize",
                    [] {
                      LegacySymbol symbol = Symbol(1, "A");
                      // A negative size must be refused, not taken as a step back into the file.
                      symbol.recordSizeField = -1000;
                      return LibraryOf({symbol, Symbol(2, "B")});
                    },
                    kFaulty},
        RefusalCase{"ObjectCutShort",
                    [] {
                      const ByteString bytes = LibraryOf({Symbol(1, "A", {testkit::LegacyLine(0, 0, 1, 1)})});
                      return Cut(bytes, bytes.size() - 10);
                    },
                    kFaulty},
        RefusalCase{"ObjectSizeBelow90",
                    [] {
                      LegacyObject line = testkit::LegacyLine(0, 0, 1, 1);
                      // An object record size below 90 is refused.
                      line.recordSizeField = 0;
                      return LibraryOf({Symbol(1, "A", {line})});
                    },
                    kFaulty}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

// Forty symbols make a target of about 9.1 kB. The three limits stop the writing inside the
// 682-byte head, just after it, and inside the symbols. Each limit runs in its own child process,
// because the file size limit would hold for the rest of the test run.
TEST(KvlK2l, WriteErrorsLeaveNoTarget) {
  TempFolder folder;
  std::vector<LegacySymbol> symbols;
  for (std::uint16_t n = 1; n <= 40; ++n) symbols.push_back(Symbol(n, "Symbol", {testkit::LegacyLine(0, 0, n, n)}));
  testkit::WriteFileBytes(folder / "a.kvl", LibraryOf(symbols));
  for (rlim_t limit : {rlim_t{500}, rlim_t{684}, rlim_t{5000}}) {
    const pid_t child = fork();
    if (child == 0) {
      // With SIGXFSZ ignored, a write beyond the limit fails with an error and does not kill the
      // child.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit small{limit, limit};
      setrlimit(RLIMIT_FSIZE, &small);
      test::FakeUi ui;
      Shell shell(*FindDeliverable("KVLK2L"), ui);
      const bool converted = ConvertKvlToK2l(shell, folder / "a.kvl", folder / "a.k2l");
      // Exactly one dialog must appear, and it must name the target in capitals.
      const bool reported = ui.dialogs.size() == 1 &&
                            ui.dialogs[0].text == "Schreibfehler in der Datei\nA.K2L\n\nDiskette/Festplatte voll?";
      // _exit reports the result through the exit status and skips gtest's teardown in the child.
      _exit(!converted && reported && !std::filesystem::exists(folder / "a.k2l") ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The limit is printed with any failure, to show which of the three failed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << limit;
  }
}

// --- on through release 3 to the listing ------------------------------------

TEST(KvlK2lChain, ListingNamesTheNumberedSymbols) {
  // One library goes through all three conversions in turn, each run as its own kwconv process.
  // The third symbol holds an object of every legacy type.
  LegacyLibrary library;
  library.info.title = "Armaturen";
  library.info.subject = "Ventile";
  library.symbols = {Symbol(1, "Absperrventil", {testkit::LegacyLine(0, 0, 10, 0), testkit::LegacyLine(10, 0, 10, 10)}),
                     Symbol(2, "Rückschlagventil"), Symbol(10, "Kreiselpumpe", testkit::EveryLegacyObjectType())};
  TempFolder folder;
  testkit::WriteFileBytes(folder / "armaturen.kvl", BuildLegacyLibrary(library));
  const test::KwconvRun toRelease2 = test::RunKwconvWith({"KVLK2L", folder / "armaturen.kvl", folder / "armaturen.k2l"});
  ASSERT_EQ(toRelease2.exitCode, 0) << toRelease2.errors;
  const test::KwconvRun toRelease3 = test::RunKwconvWith({"K2LK3L", folder / "armaturen.k2l", folder / "armaturen.k3l"});
  ASSERT_EQ(toRelease3.exitCode, 0) << toRelease3.errors;
  const test::KwconvRun list = test::RunKwconvWith({"K3LTXT", folder / "armaturen.k3l", folder / "armaturen.txt"});
  ASSERT_EQ(list.exitCode, 0) << list.errors;
  // The listing counts the three blocks, including the empty second symbol.
  EXPECT_EQ(list.out, "Auflistung beendet. Es wurden 3 Blöcke gefunden.\n");
  const ByteString text = testkit::ReadFileBytes(folder / "armaturen.txt");
  // The listing uses CRLF line ends and names its file in capitals. The ü comes out as the single
  // byte 0xFC, and the literal is split after that escape so the c is not read as a further hex
  // digit.
  EXPECT_EQ(std::string(text.begin(), text.end()),
            "=DATEI/FILE=\r\nARMATUREN.TXT\r\n\r\n=TITEL/TITLE=\r\nArmaturen\r\nVentile\r\n\r\n=SYMBOLE/SYMBOLS=\r\n"
            "001: Absperrventil\r\n002: R\xFC" "ckschlagventil\r\n010: Kreiselpumpe\r\n=END=\r\n");
}

}  // namespace
}  // namespace kw
