// The library upgrade K2LK3L and the lister K3LTXT, end to end through kwconv.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "CONVERT/K3LTXT/library_lister.h"
#include "CONVERT/deliverables.h"
#include "fake_ui.h"
#include "formats/byte_fields.h"
#include "kwconv_runner.h"
#include "testkit/drawing_builder.h"
#include "testkit/layout_constants.h"
#include "testkit/library_builder.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

using testkit::ByteString;
using testkit::Library;
using testkit::TempFolder;

// Copies the bytes one for one into a string without any transcoding, so the Windows-1252 list
// files can be compared with the texts that ListOf builds.
std::string AsText(const ByteString& bytes) { return std::string(bytes.begin(), bytes.end()); }

// --- K2LK3L ---------------------------------------------------------------

TEST(K2lK3l, EmptyLibraryChangesOnlyItsIdentification) {
  Library library;
  library.info.title = "Armaturen";
  library.info.subject = "Ventile";
  library.info.comment = "Stand 1997";
  const ByteString source = BuildLibrary(library);
  // With these three texts the release-2 library is 690 bytes, and the upgraded file must have
  // exactly the same size.
  ASSERT_EQ(source.size(), 690u);
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.k2l", source);

  const test::KwconvRun run = test::RunKwconvWith({"K2LK3L", folder / "a.k2l", folder / "a.k3l"});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.out, "Konvertierung beendet. Es wurde 1 Datei konvertiert.\n");
  const ByteString target = testkit::ReadFileBytes(folder / "a.k3l");
  ASSERT_EQ(target.size(), 690u);
  // Only the first 24 bytes, the identification, may differ; the expected text fills 22 of them.
  EXPECT_EQ(GetText(target, 0, 24), "Kestrelwright KVL 3.00");
  EXPECT_EQ(ByteString(target.begin() + 24, target.end()), ByteString(source.begin() + 24, source.end()));
  library.release3 = true;
  // The upgraded file must equal what the testkit builds directly as release 3 from the same
  // library.
  EXPECT_EQ(target, BuildLibrary(library));
}

// The texts are carried as texts: what stands after a text's zero in the
// release-2 head, and the last byte of a field that lacks its zero, are not
// copied; the target's fields are zero behind their texts.
TEST(K2lK3l, HeadTextsAreCopiedUpToTheirZeroOnly) {
  namespace head = testkit::layout::head;
  Library library;
  library.info.title = "Armaturen";
  library.info.subject = std::string(64, 's');  // no room for its zero: cut to 63
  library.info.comment = "Stand 1997";
  ByteString source = BuildLibrary(library);
  // Fills positions 20 to 39 of each text field with bytes 0xB4 to 0xC7; for "Armaturen" these lie
  // behind its zero at position 9, so they are junk that must not reach the target.
  for (std::size_t field : {head::kTitle, head::kLastAuthor, head::kComment})
    for (std::size_t i = 20; i < 40; ++i) source[field + i] = static_cast<std::uint8_t>(0xA0 + i);
  // Overwrites the last byte of every text field, which removes that field's zero, yet the
  // expected target below is the clean release-3 build.
  for (std::size_t last : head::kTextFieldEnds) source[last] = 'z';
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.k2l", source);

  const test::KwconvRun run = test::RunKwconvWith({"K2LK3L", folder / "a.k2l", folder / "a.k3l"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  library.release3 = true;
  EXPECT_EQ(testkit::ReadFileBytes(folder / "a.k3l"), BuildLibrary(library));
}

TEST(K2lK3l, BodyIsCopiedUncheckedAndCounted) {
  // Forty symbols in a release-2 library; it is written as a .k2l and must convert.
  Library library = testkit::SymbolLibrary(40, false);
  library.trailing = ByteString(30000, 0xEE);  // damage after the block section is carried along
  const ByteString source = BuildLibrary(library);
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.k2l", source);
  test::FakeUi ui;
  // Every progress tick is reported, so the first counter the fake UI records is the first one the
  // conversion produces.
  ui.tickAlwaysDue = true;
  Shell shell(*FindDeliverable("K2LK3L"), ui);
  ASSERT_TRUE(FindDeliverable("K2LK3L")->convertFile(shell, folder / "a.k2l", folder / "a.k3l"));
  // The unit count is the whole source size in bytes, including the 30000 trailing bytes.
  EXPECT_EQ(shell.State().unitCount, static_cast<std::int32_t>(source.size()));
  // The first counter shown reads 682, the offset where the first library data block's length
  // field sits.
  EXPECT_EQ(ui.counters.front(), "682");
  const ByteString target = testkit::ReadFileBytes(folder / "a.k3l");
  // Everything after the 24-byte identification, trailing damage included, arrives byte for byte.
  EXPECT_EQ(ByteString(target.begin() + 24, target.end()), ByteString(source.begin() + 24, source.end()));
}

TEST(K2lK3l, RefusesWhatIsNotAReleaseTwoLibrary) {
  TempFolder folder;
  Library release3;
  release3.release3 = true;
  ByteString shortHead = BuildLibrary(Library{});
  // Cuts the release-2 head to 681 bytes, one byte short of the 682-byte offset.
  shortHead.resize(681);
  for (const ByteString& source : {BuildLibrary(release3), shortHead}) {
    testkit::WriteFileBytes(folder / "alt.k2l", source);
    const test::KwconvRun run = test::RunKwconvWith({"K2LK3L", folder / "alt.k2l", folder / "alt.k3l"});
    EXPECT_EQ(run.exitCode, 1);
    // The error names the file in capitals, whether it is a release-3 library or a cut-short head.
    EXPECT_EQ(run.errors, "Die Datei\nALT.K2L\nist fehlerhaft.\n");
    // A refused source leaves no target file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "alt.k3l"));
  }
}

// --- K3LTXT ---------------------------------------------------------------

std::string ListOf(const std::string& listName, const std::vector<std::string>& headLines,
                   const std::vector<std::string>& symbols) {
  // Each line ends in CR LF; the file name and the head lines are each followed by one empty line.
  std::string text = "=DATEI/FILE=\r\n" + listName + "\r\n\r\n=TITEL/TITLE=\r\n";
  for (const std::string& line : headLines) text += line + "\r\n";
  text += "\r\n=SYMBOLE/SYMBOLS=\r\n";
  for (const std::string& symbol : symbols) text += symbol + "\r\n";
  // The symbol names are followed directly by the end marker, with no empty line in between.
  return text + "=END=\r\n";
}

// The library is always written as lib.k3l, which is why the fault messages name LIB.K3L; only the
// list name varies.
test::KwconvRun List(const TempFolder& folder, const ByteString& library, const std::string& listName = "liste.txt") {
  testkit::WriteFileBytes(folder / "lib.k3l", library);
  return test::RunKwconvWith({"K3LTXT", folder / "lib.k3l", folder / listName});
}

TEST(K3lTxt, ListsTitleAndSymbolsInFileOrder) {
  TempFolder folder;
  const test::KwconvRun run = List(folder, BuildLibrary(testkit::SymbolLibrary(3, true)));
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.out, "Auflistung beendet. Es wurden 3 Blöcke gefunden.\n");
  EXPECT_EQ(AsText(testkit::ReadFileBytes(folder / "liste.txt")),
            ListOf("LISTE.TXT", {"Normteile"}, {"Symbol 1", "Symbol 2", "Symbol 3"}));
}

TEST(K3lTxt, SubjectAndCommentOnlyWhenPresent) {
  TempFolder folder;
  Library library;
  library.release3 = true;
  library.info.subject = "Elektro";
  // The comment keeps its inner CR LF, so it shows up as two lines in the list.
  library.info.comment = "Zeile 1\r\nZeile 2";
  library.symbols = {{"Leer", {}}};  // a symbol without content
  library.data = {{350, {}}};        // a data block of length 4
  // The list name, with a non-ASCII letter, is written in capitals as the list's first entry.
  const test::KwconvRun run = List(folder, BuildLibrary(library), "Übersicht.txt");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.out, "Auflistung beendet. Es wurden 1 Blöcke gefunden.\n");
  // The list is Windows-1252 text, its own name too.
  EXPECT_EQ(AsText(testkit::ReadFileBytes(folder / "Übersicht.txt")),
            ListOf("\xDC" "BERSICHT.TXT", {"", "Elektro", "Zeile 1\r\nZeile 2"}, {"Leer"}));
}

TEST(K3lTxt, LibraryWithoutSymbols) {
  TempFolder folder;
  Library library;
  library.release3 = true;
  library.info.title = "Leer";
  const test::KwconvRun run = List(folder, BuildLibrary(library));
  // With no symbols the symbol section stays empty, but it is still reported as 0 blocks.
  EXPECT_EQ(run.out, "Auflistung beendet. Es wurden 0 Blöcke gefunden.\n");
  EXPECT_EQ(AsText(testkit::ReadFileBytes(folder / "liste.txt")), ListOf("LISTE.TXT", {"Leer"}, {}));
}

TEST(K3lTxt, LongListEqualsAnUnbufferedWrite) {
  Library library;
  library.release3 = true;
  std::vector<std::string> names;
  for (int n = 0; n < 2000; ++n) {
    // Names are 43 to 62 characters long and vary in length and letter, so a misplaced or repeated
    // chunk would show.
    names.push_back(std::to_string(n) + ": " + std::string(40 + n % 17, static_cast<char>('A' + n % 26)));
    library.symbols.push_back({names.back(), {testkit::LineUnit(0, 0, 1, 1)}});
  }
  TempFolder folder;
  const test::KwconvRun run = List(folder, BuildLibrary(library));
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const std::string list = AsText(testkit::ReadFileBytes(folder / "liste.txt"));
  // 2000 such lines make the list longer than three spans of 20480 bytes.
  EXPECT_GT(list.size(), 3 * 20480u);
  // EXPECT_TRUE rather than EXPECT_EQ keeps a failure from printing both texts, each over 60 KB.
  EXPECT_TRUE(list == ListOf("LISTE.TXT", {""}, names));
}

TEST(K3lTxt, ShortBlockHeadGivesOnlyTheNameBytesPresent) {
  Library library;
  library.release3 = true;
  ByteString file = BuildLibrary(library);
  // The last 4 bytes of a fresh release-3 library are the end unit of its block section.
  file.resize(file.size() - 4);  // take the block section's end unit off again
  // A kind-2 unit with a 36-byte head, whose name field runs from byte 30 to the head's end.
  ByteString shortBlk = testkit::RawUnit(2, 36);  // the name field holds only 6 bytes
  SetText(shortBlk, 30, 6, "Kurzer");
  file.insert(file.end(), shortBlk.begin(), shortBlk.end());
  for (int i = 0; i < 2; ++i) {
    const ByteString end = testkit::EndUnit();
    file.insert(file.end(), end.begin(), end.end());
  }
  TempFolder folder;
  const test::KwconvRun run = List(folder, file);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // Only five characters, "Kurze", are listed from the six-byte name field.
  EXPECT_EQ(AsText(testkit::ReadFileBytes(folder / "liste.txt")), ListOf("LISTE.TXT", {""}, {"Kurze"}));
}

// Each case has a name that serves as the test's name and its printed form, a maker for the file
// bytes, and the exact error text without its final newline.
struct FaultCase {
  const char* name;
  std::function<ByteString()> make;
  const char* message;
  friend std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.name; }
};

class K3lTxtFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(K3lTxtFault, IsNamedAndLeavesNoList) {
  TempFolder folder;
  const test::KwconvRun run = List(folder, GetParam().make());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors, std::string(GetParam().message) + "\n");
  // Even on a fault the block count line is printed before the lister gives up.
  EXPECT_EQ(run.out.rfind("Auflistung beendet. Es wurden ", 0), 0u);
  // A failed listing leaves no list file.
  EXPECT_FALSE(std::filesystem::exists(folder / "liste.txt"));
}

// A release-3 library whose block section holds these units.
ByteString WithUnits(const std::vector<ByteString>& units, bool closed = true) {
  Library library;
  library.release3 = true;
  ByteString file = BuildLibrary(library);
  file.resize(file.size() - 4);
  for (const ByteString& unit : units) file.insert(file.end(), unit.begin(), unit.end());
  if (closed) {
    const ByteString end = testkit::EndUnit();
    file.insert(file.end(), end.begin(), end.end());
  }
  return file;
}

// A kind-0 unit with a 32-byte head carrying the given number of 4000-byte data blocks; 16 of them
// are 64000 payload bytes, over the 60000 limit.
ByteString Bulky(int blocks) {
  std::vector<ByteString> data;
  for (int i = 0; i < blocks; ++i) data.push_back(testkit::DataBlock(0, ByteString(4000, 7)));
  return testkit::RawUnit(0, 32, data);
}

const FaultCase kFaults[] = {
    {"DrawingGiven",
     [] { return testkit::BuildK3gDrawing({}, testkit::EmptyBody()); },
     "Fehler in der Datei LIB.K3L:\nUngültige Kennung.\nErwarte \"Kestrelwright KVL 3.00\"."},
    {"ReleaseTwoLibrary", [] { return BuildLibrary(Library{}); },
     "Fehler in der Datei LIB.K3L:\nUngültige Kennung.\nErwarte \"Kestrelwright KVL 3.00\"."},
    {"HeadCutShort",
     [] {
       ByteString file = BuildLibrary(testkit::SymbolLibrary(1, true));
       // 300 bytes end inside the head, yet the message is the same as for a file ending inside a
       // unit.
       file.resize(300);
       return file;
     },
     "Fehler in der Datei LIB.K3L:\nUnerwartetes Ende der Datei.\nErwarte \"END\"."},
    {"EndsInsideAUnit",
     [] {
       ByteString file = WithUnits({testkit::BlkUnit("A"), testkit::LineUnit(0, 0, 1, 1)}, false);
       // Removing 10 bytes from the unclosed file cuts the line unit short.
       file.resize(file.size() - 10);
       return file;
     },
     "Fehler in der Datei LIB.K3L:\nUnerwartetes Ende der Datei.\nErwarte \"END\"."},
    {"ObjectOutsideASymbol", [] { return WithUnits({testkit::LineUnit(0, 0, 1, 1)}); },
     "Fehler in der Datei LIB.K3L:\nUngültige Einheit \"OBJ\"\nin Sektion BLOCK.\nErwarte \"BLK\"."},
    {"InsertionOutsideASymbol", [] { return WithUnits({testkit::InsUnit("A")}); },
     "Fehler in der Datei LIB.K3L:\nUngültige Einheit \"INS\"\nin Sektion BLOCK.\nErwarte \"BLK\"."},
    {"GeometryInsideASymbol", [] { return WithUnits({testkit::BlkUnit("A"), testkit::RawUnit(1, 6)}); },
     "Fehler in der Datei LIB.K3L:\nUngültige Einheit \"GEO\"\nin einem BLOCK.\nErwarte \"OBJ\" oder \"INS\"."},
    {"BlockInsideASymbol", [] { return WithUnits({testkit::BlkUnit("A"), testkit::BlkUnit("B")}); },
     "Fehler in der Datei LIB.K3L:\nUngültige Einheit \"BLK\"\nin einem BLOCK.\nErwarte \"OBJ\" oder \"INS\"."},
    {"UnitDataOver60000", [] { return WithUnits({testkit::BlkUnit("A"), Bulky(16)}); },
     "Fehler in der Datei LIB.K3L:\nDatenbereich einer Einheit\ngrößer als 60000 Bytes."},
    {"LibraryDataOver60000",
     [] {
       Library library;
       library.release3 = true;
       // The 60000-byte limit applies to the library's own data area as well: 16 × 4000 bytes
       // exceed it.
       for (int i = 0; i < 16; ++i) library.data.push_back({300, ByteString(4000, 1)});
       return BuildLibrary(library);
     },
     "Fehler in der Datei LIB.K3L:\nDatenbereich einer Einheit\ngrößer als 60000 Bytes."},
    {"UnitHeadLengthBelowFour", [] { return WithUnits({testkit::BlkUnit("A"), testkit::RawUnit(0, 2)}); },
     "Fehler in der Datei LIB.K3L:\nUngültige Längenangabe\nin einer Einheit."},
    {"UnitHeadBeyondTheBuffer",
     [] {
       ByteString unit = testkit::RawUnit(2, 126);
       // The unit's length field at offset 0 is set to 65535, far past the bytes that follow.
       SetU16(unit, 0, 65535);
       return WithUnits({unit});
     },
     "Fehler in der Datei LIB.K3L:\nUngültige Längenangabe\nin einer Einheit."},
    {"BlockLengthThree",
     [] {
       ByteString unit = testkit::RawUnit(0, 32, {testkit::DataBlock(1, ByteString(16, 0))});
       // The first data block's length, right after the 32-byte head, is set to 3, below the four
       // that a block needs.
       SetU16(unit, 32, 3);
       return WithUnits({testkit::BlkUnit("A"), unit});
     },
     "Fehler in der Datei LIB.K3L:\nUngültige Längenangabe\nin einem Datenblock."},
    {"LibraryDataBlockLengthThree",
     [] {
       Library library;
       library.release3 = true;
       library.data = {{300, {}}};
       ByteString file = BuildLibrary(library);
       // 682 is where the first library data block's length sits in a release-3 file.
       SetU16(file, 682, 3);
       return file;
     },
     "Fehler in der Datei LIB.K3L:\nUngültige Längenangabe\nin einem Datenblock."},
    {"UnknownKindForABlock", [] { return WithUnits({testkit::RawUnit(7, 32)}); },
     "Fehler in der Datei LIB.K3L:\nUnbekannte Einheit #7."},
    {"UnknownKindInsideASymbol", [] { return WithUnits({testkit::BlkUnit("A"), testkit::RawUnit(500, 32)}); },
     "Fehler in der Datei LIB.K3L:\nUnbekannte Einheit #500."},
};

INSTANTIATE_TEST_SUITE_P(Libraries, K3lTxtFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

TEST(K3lTxt, UnitFaultsUseTheTallBox) {
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.k3l", WithUnits({testkit::LineUnit(0, 0, 1, 1)}));
  testkit::WriteFileBytes(folder / "b.k3l", BuildLibrary(Library{}));
  test::FakeUi ui;
  Shell shell(*FindDeliverable("K3LTXT"), ui);
  // A unit fault (an object before any symbol) opens ALERTBOX1.
  EXPECT_FALSE(ListLibrary(shell, folder / "a.k3l", folder / "a.txt"));
  // An identification fault (a release-2 library) opens ALERTBOX4.
  EXPECT_FALSE(ListLibrary(shell, folder / "b.k3l", folder / "b.txt"));
  ASSERT_EQ(ui.dialogs.size(), 2u);
  EXPECT_EQ(ui.dialogs[0].name, "ALERTBOX1");
  EXPECT_EQ(ui.dialogs[1].name, "ALERTBOX4");
  // ALERTBOX4 offers only the single button "&Abbruch".
  EXPECT_EQ(ui.dialogs[1].buttons, (std::vector<std::string>{"&Abbruch"}));
}

TEST(K3lTxt, IdentificationWithoutItsZeroIsAccepted) {
  ByteString file = BuildLibrary(testkit::SymbolLibrary(1, true));
  // The 22-character identification ends at byte 22; overwriting its zero with a space must still
  // pass.
  file[22] = ' ';
  TempFolder folder;
  EXPECT_EQ(List(folder, file).exitCode, 0);
}

// A release-2 library built by the testkit, upgraded, then listed.
TEST(LibraryChain, UpgradedLibraryListsItsSymbolsInFileOrder) {
  // No generated symbols, only the title that the expected list shows as "Normteile" after the
  // upgrade.
  Library library = testkit::SymbolLibrary(0, false);
  for (const char* name : {"007: Ventil", "002: Pumpe", "013: Schieber"})
    library.symbols.push_back({name, {testkit::LineUnit(0, 0, 5, 5)}});
  TempFolder folder;
  testkit::WriteFileBytes(folder / "norm.k2l", BuildLibrary(library));
  ASSERT_EQ(test::RunKwconvWith({"K2LK3L", folder / "norm.k2l", folder / "norm.k3l"}).exitCode, 0);
  // The deliverable name is given in lower case and is still found.
  const test::KwconvRun run = test::RunKwconvWith({"k3ltxt", folder / "norm.k3l", folder / "norm.txt"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(AsText(testkit::ReadFileBytes(folder / "norm.txt")),
            ListOf("NORM.TXT", {"Normteile"}, {"007: Ventil", "002: Pumpe", "013: Schieber"}));
}

}  // namespace
}  // namespace kw
