/*
 * Tests how ReadFileInformation turns a file into one of three information forms, and how
 * FileInfoProcedure shows each form. FileSystem carries only name, length, date and time.
 * ShortDocument and FullDocument also carry six head texts and a comment. The converter profile
 * passed in decides which file kinds are read as documents; any other kind falls back to
 * file-system data. The result is a variant holding either a FileInformation or an int message
 * kind when the file cannot be read.
 */
#include "shell/file_information.h"

#include <gtest/gtest.h>

#include "formats/file_header.h"
#include "shell/file_info_dialog.h"
#include "shell/headless_controls.h"
#include "testkit/drawing_builder.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

using testkit::TempFolder;

// Unwraps the successful alternative; if the variant holds the int message kind, std::get throws
// and the test fails.
FileInformation Information(const std::variant<FileInformation, int>& read) {
  return std::get<FileInformation>(read);
}

TEST(FileInformation, TextFileShowsFileSystemData) {
  TempFolder folder;
  // Ten 'x' bytes carry no known identification, so only file-system data is shown. The length is
  // rendered as "10 Bytes" and the time ends in " Uhr".
  testkit::WriteFileBytes(folder / "plan.k3g", std::vector<std::uint8_t>(10, 'x'));
  const auto read = ReadFileInformation(folder / "plan.k3g", "plan.k3g", *FindProfile("K2GK3G"));
  const FileInformation info = Information(read);
  EXPECT_EQ(info.form, InfoForm::FileSystem);
  EXPECT_EQ(info.name, "plan.k3g");
  EXPECT_EQ(info.lengthText, "10 Bytes");
  EXPECT_FALSE(info.dateText.empty());
  EXPECT_NE(info.timeText.find(" Uhr"), std::string::npos);
}

TEST(FileInformation, ReleaseTwoDrawingShowsItsDocumentTexts) {
  testkit::DrawingTables tables;
  // Seven info texts: the first six become the document rows, and the seventh becomes the comment
  // with its CR LF line break kept.
  tables.info = {"Grundriß", "", "Anna", "Mo, 3. März 1997", "Bernd", "Di, 4. März 1997", "Zeile 1\r\nZeile 2"};
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.k2g", BuildK2gDrawing(testkit::MakeRelease2(tables, {})));
  const FileInformation info = Information(ReadFileInformation(folder / "a.k2g", "a.k2g", *FindProfile("K2GK3G")));
  EXPECT_EQ(info.form, InfoForm::FullDocument);
  EXPECT_EQ(info.texts, (std::array<std::string, 6>{"Grundriß", "", "Anna", "Mo, 3. März 1997", "Bernd",
                                                    "Di, 4. März 1997"}));
  EXPECT_EQ(info.comment, "Zeile 1\r\nZeile 2");
  // The length text is the byte count of the file the builder wrote for these tables.
  EXPECT_EQ(info.lengthText, "9950 Bytes");

  // A release-3 program does not know release-2 files.
  EXPECT_EQ(Information(ReadFileInformation(folder / "a.k2g", "a.k2g", *FindProfile("K3LTXT"))).form,
            InfoForm::FileSystem);
}

// Builds a zeroed short head holding the identification, the title "Kurz" and the comment
// "Bemerkung", then resizes it. A smaller size cuts the head; a larger one pads it with zeros.
std::vector<std::uint8_t> ShortHeadFile(std::string_view identification, std::size_t size) {
  std::vector<std::uint8_t> bytes(kShortHeadSize, 0);
  SetText(bytes, 0, 24, identification);
  SetText(bytes, head::kTitle, 64, "Kurz");
  SetText(bytes, head::kShortHeadComment, 256, "Bemerkung");
  bytes.resize(size);
  return bytes;
}

// A short head has no last-author or last-change texts, so rows 4 and 5 stay empty while the title
// and comment are filled.
TEST(FileInformation, ShortHeadLeavesTheLastChangeRowsEmpty) {
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.kvb", ShortHeadFile("Kestrelwright KVB 2.00", kShortHeadSize));
  const FileInformation info = Information(ReadFileInformation(folder / "a.kvb", "a.kvb", *FindProfile("K2GK3G")));
  EXPECT_EQ(info.form, InfoForm::ShortDocument);
  EXPECT_EQ(info.texts[0], "Kurz");
  EXPECT_EQ(info.texts[4], "");
  EXPECT_EQ(info.texts[5], "");
  EXPECT_EQ(info.comment, "Bemerkung");
}

TEST(FileInformation, UnknownKindsAndCutHeadsFallBackToFileSystemData) {
  struct Case {
    const char* identification;
    std::size_t size;
    const char* program;
  };
  const Case cases[] = {
      {"Kestrelwright KVB 2.00", kShortHeadSize - 1, "K2GK3G"},  // head cut short
      {"Kestrelwright KVI 2.00", kShortHeadSize, "K2GK3G"},      // known only to the legacy programs
      {"Kestrelwright SYM 0.33", kShortHeadSize, "K2GK3G"},
      {"Kestrelwright KVG 2.01", 600, "K2GK3G"},
      {"Kestrelwright KVG", 23, "K2GK3G"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    // Each file is rewritten under the same name before reading, so no case sees the previous
    // case's bytes.
    testkit::WriteFileBytes(folder / "x", ShortHeadFile(c.identification, c.size));
    // The 600-byte KVG file is shorter than a drawing head, which reaches at least byte 666. The
    // 23-byte file holds only a 17-character identification.
    EXPECT_EQ(Information(ReadFileInformation(folder / "x", "x", *FindProfile(c.program))).form, InfoForm::FileSystem)
        << c.identification << " " << c.size;
  }
  testkit::WriteFileBytes(folder / "x", ShortHeadFile("Kestrelwright KVI 2.00", kShortHeadSize));
  // The same KVI file that K2GK3G reads as plain file data is a short document for the MPGK2G
  // profile.
  EXPECT_EQ(Information(ReadFileInformation(folder / "x", "x", *FindProfile("MPGK2G"))).form, InfoForm::ShortDocument);
}

TEST(FileInformation, MissingFileGivesMessageKindZero) {
  TempFolder folder;
  const auto read = ReadFileInformation(folder / "fehlt.k2g", "fehlt.k2g", *FindProfile("K2GK3G"));
  // A missing file yields the int alternative with message kind 0 instead of information.
  EXPECT_EQ(std::get<int>(read), 0);
}

}  // namespace
}  // namespace kw

namespace kw {
namespace {

TEST(FileInfoDialog, EachFormFillsItsRows) {
  using namespace file_info;
  // The form is left at its default here, and the expectations treat that default as plain
  // file-system data.
  FileInformation info;
  info.name = "a.k2g";
  info.lengthText = "9950 Bytes";
  info.dateText = "Montag, 3. März 1997";
  info.timeText = "14.05 Uhr";

  HeadlessControls plain;
  FileInfoProcedure(info).Initialise(plain);
  EXPECT_EQ(plain.Text(kName), "a.k2g");
  EXPECT_EQ(plain.Text(kLength), "9950 Bytes");
  EXPECT_EQ(plain.Text(kDate), "Montag, 3. März 1997");
  EXPECT_EQ(plain.Text(kTime), "14.05 Uhr");

  // In the short form, the last-author and last-change rows are disabled because their texts do
  // not exist.
  info.form = InfoForm::ShortDocument;
  info.texts = {"Titel", "Thema", "Autor", "Erstellt", "", ""};
  info.comment = "Kommentar";
  HeadlessControls brief;
  FileInfoProcedure(info).Initialise(brief);
  EXPECT_EQ(brief.Text(kFirstText), "Titel");
  // kFirstText + 3 is the fourth text row, the creation entry.
  EXPECT_EQ(brief.Text(kFirstText + 3), "Erstellt");
  EXPECT_EQ(brief.Text(kComment), "Kommentar");
  EXPECT_FALSE(brief.IsEnabled(kLastAuthorLabel));
  EXPECT_FALSE(brief.IsEnabled(kLastChangeLabel));

  info.form = InfoForm::FullDocument;
  HeadlessControls full;
  FileInfoProcedure(info).Initialise(full);
  EXPECT_TRUE(full.IsEnabled(kLastAuthorLabel));
  // The extra-information template of the second dialog generation is 154 high, and the plain
  // template of the first generation is 70.
  EXPECT_EQ(FileInfoExtraTemplate(DialogGeneration::Second).height, 154);
  EXPECT_EQ(FileInfoTemplate(DialogGeneration::First).height, 70);
}

}  // namespace
}  // namespace kw
