// The file dialog's rules, driven without a window against a folder tree.
#include "shell/file_select_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CONVERT/K2GK3G/deliverable.h"
#include "fake_ui.h"
#include "shell/conversion_driver.h"
#include "shell/display_name.h"
#include "shell/folder_listing.h"
#include "shell/name_completion.h"
#include "shell/path_routines.h"
#include "shell/shell.h"
#include "shell/shell_variant.h"
#include "testkit/drawing_builder.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

using namespace file_select;
using test::DialogAnswer;
using test::FakeUi;
using testkit::TempFolder;

// Conversion callback that always reports failure, so shells built with it never convert anything.
bool NoConversion(Shell&, const std::string&, const std::string&) { return false; }

// Creates a one-byte file at the path, which is enough for a name to exist in a listing.
void Touch(const std::string& path) { testkit::WriteFileBytes(path, {'x'}); }

TEST(NameCompletion, ByFilterAndMode) {
  TempFolder folder;
  Touch(folder / "PLAN.K2G");
  struct Case {
    const char* typed;
    const char* filter;
    FileDialogMode mode;
    const char* completed;
  };
  // With a given filter, the extension is replaced by the filter's in lower case. "*.*" keeps the
  // typed name, Folder mode gives an empty name, and New-file mode appends the extension. An
  // existing file's own case wins ("PLAN" finds PLAN.K2G), but "plan" is another name on a
  // case-sensitive file system. A leading-dot name is kept, and everything from the first dot of
  // "a.b.c" is replaced.
  const Case cases[] = {
      {"plan.dxf", "*.K3G", FileDialogMode::ExistingFile, "plan.k3g"},
      {"plan.dxf", "*.*", FileDialogMode::ExistingFile, "plan.dxf"},
      {"plan.dxf", "*.K3G", FileDialogMode::Folder, ""},
      {"mein plan", "*.K2G", FileDialogMode::NewFile, "mein plan.k2g"},
      {"zeichnung1", "*.DXF", FileDialogMode::NewFile, "zeichnung1.dxf"},
      {"PLAN", "*.K2G", FileDialogMode::ExistingFile, "PLAN.K2G"},  // the existing file's case
      {"plan", "*.K2G", FileDialogMode::ExistingFile, "plan.k2g"},  // another name on this file system
      {".k2g", "*.K2G", FileDialogMode::ExistingFile, ".k2g"},
      {"a.b.c", "*.K2G", FileDialogMode::ExistingFile, "a.k2g"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompleteName(c.typed, c.filter, c.mode, folder.Path()), c.completed) << c.typed << " " << c.filter;
}

struct FileSelectFixture : ::testing::Test {
  void SetUp() override {
    // The tree holds two visible folders, one hidden folder, two K2G files differing in extension
    // case, a text file and a hidden K2G file. Later tests expect the hidden entries never to be
    // listed.
    std::filesystem::create_directory(root / "sub");
    std::filesystem::create_directory(root / "Alt");
    std::filesystem::create_directory(root / ".versteckt");
    for (const char* name : {"b.K2G", "a.k2g", "c.txt", ".d.k2g"}) Touch(root / name);
  }

  // Every procedure opened here belongs to the K2GK3G shell, so it gets that program's
  // double-click behaviour.
  FileSelectProcedure Open(FileDialogMode mode, FileSelectState record, const std::string& filter = "*.K2G") {
    return FileSelectProcedure(shell, mode, "Quelldatei wählen - K2G", filter, record);
  }
  // FileSelectState is filled in order: standard folder (root), chosen path or pattern, file-list
  // top row, folder-list top row.
  FileSelectState Record(const std::string& chosen) { return {root.Path(), chosen, 0, 0}; }
  // The controls of `dialog` as its window has them: the user's clicks and
  // keys reach the procedure.
  static HeadlessControls Window(const Shell& program, FileSelectProcedure& dialog) {
    const ConverterProfile& profile = program.Profile();
    // The template comes from the profile's variant and dialog generation, so the control ids and
    // click behaviour are those of the program under test.
    return HeadlessControls(profile.Variant().fileSelectTemplate(profile.dialogGeneration), dialog);
  }

  TempFolder root;
  FakeUi ui;
  Shell shell{test::TestDeliverable(FindProfile("K2GK3G"), &NoConversion), ui};
  // Built without a procedure, so tests on it call Notify and Command by hand instead of clicking.
  HeadlessControls controls;
};

TEST_F(FileSelectFixture, OpeningListsTheChosenFolder) {
  FileSelectProcedure dialog = Open(FileDialogMode::ExistingFile, Record(root / "*.k2g"));
  dialog.Initialise(controls);
  EXPECT_EQ(controls.Caption(), "Quelldatei wählen - K2G");
  EXPECT_EQ(controls.Text(kFolderDisplay), root.Path());
  // c.txt is filtered out by *.K2G, and .d.k2g is hidden. .versteckt is likewise missing from the
  // folder rows.
  EXPECT_EQ(controls.Rows(kFileList), (std::vector<std::string>{"a.k2g", "b.K2G"}));
  EXPECT_EQ(controls.Rows(kFolderList), (std::vector<std::string>{"[..]", "[Alt]", "[sub]"}));
  EXPECT_EQ(controls.Rows(kPlaceList).at(0), "/");
  EXPECT_EQ(controls.Text(kGivenFilter), "*.K2G");
  EXPECT_TRUE(controls.IsChecked(kGivenFilter));
  EXPECT_FALSE(controls.IsChecked(kAllFilter));
  // The name field starts with the pattern part of the record's chosen path, lower case as stored,
  // while the filter button shows the given filter as passed.
  EXPECT_EQ(controls.Text(kNameField), "*.k2g");
  EXPECT_EQ(controls.Focus(), kNameField);
  EXPECT_EQ(controls.AllTextSelected(), kNameField);
}

TEST_F(FileSelectFixture, UnreadableFolderFallsBackToTheRoot) {
  // The record's folder "weg" does not exist, so browsing starts at the file-system root.
  FileSelectProcedure dialog = Open(FileDialogMode::ExistingFile, Record(root / "weg/*.k2g"));
  dialog.Initialise(controls);
  EXPECT_EQ(dialog.BrowseFolder(), "/");
  EXPECT_EQ(controls.Text(kFolderDisplay), "/");
  // The root has no parent entry, so the parent entry cannot leave it.
  for (const std::string& row : controls.Rows(kFolderList)) EXPECT_NE(row, kParentEntry);
  // ParentFolder of the root is the root itself, so going up there cannot fail.
  EXPECT_EQ(ParentFolder("/"), "/");
}

TEST_F(FileSelectFixture, FolderAndParentEntriesChangeTheFolder) {
  FileSelectProcedure dialog = Open(FileDialogMode::ExistingFile, Record(root / "*.k2g"));
  dialog.Initialise(controls);
  ASSERT_TRUE(controls.SelectRow(kFolderList, "[sub]"));
  // In this program only a double click enters a folder; a selection change alone leaves the
  // browse folder as it was.
  dialog.Notify(controls, kFolderList, ListNotification::SelectionChanged);  // a single click does nothing
  EXPECT_EQ(dialog.BrowseFolder(), root.Path());
  dialog.Notify(controls, kFolderList, ListNotification::DoubleClicked);
  // Entered folders are kept with a trailing slash, and "sub" holds no files, so the file list
  // becomes empty.
  EXPECT_EQ(dialog.BrowseFolder(), root / "sub/");
  EXPECT_EQ(controls.Text(kFolderDisplay), root / "sub/");
  EXPECT_TRUE(controls.Rows(kFileList).empty());
  EXPECT_EQ(controls.Focus(), kNameField);

  ASSERT_TRUE(controls.SelectRow(kFolderList, "[..]"));
  dialog.Notify(controls, kFolderList, ListNotification::DoubleClicked);
  EXPECT_EQ(dialog.BrowseFolder(), root.Path());

  // The place list's "/" row leads to the root on a double click, just like a folder row.
  ASSERT_TRUE(controls.SelectRow(kPlaceList, "/"));
  dialog.Notify(controls, kPlaceList, ListNotification::DoubleClicked);
  EXPECT_EQ(dialog.BrowseFolder(), "/");
}

TEST_F(FileSelectFixture, LegacyProgramsEnterFoldersOnASingleClick) {
  Shell legacy(test::TestDeliverable(FindProfile("KVGK2G"), &NoConversion), ui);
  FileSelectProcedure dialog(legacy, FileDialogMode::ExistingFile, "x", "*.KVG", Record(root / "*.kvg"));
  dialog.Initialise(controls);
  ASSERT_TRUE(controls.SelectRow(kFolderList, "[sub]"));
  // The legacy profile enters the folder on the selection change itself.
  dialog.Notify(controls, kFolderList, ListNotification::SelectionChanged);
  EXPECT_EQ(dialog.BrowseFolder(), root / "sub/");
  // The double click that follows the click changes nothing more.
  dialog.Notify(controls, kFolderList, ListNotification::DoubleClicked);
  EXPECT_EQ(dialog.BrowseFolder(), root / "sub/");
  EXPECT_EQ(controls.Text(kFolderDisplay), root / "sub/");
}

TEST_F(FileSelectFixture, FileListClickNamesAndDoubleClickConfirms) {
  FileSelectProcedure dialog = Open(FileDialogMode::ExistingFile, Record(root / "*.k2g"));
  dialog.Initialise(controls);
  ASSERT_TRUE(controls.SelectRow(kFileList, "b.K2G"));
  dialog.Notify(controls, kFileList, ListNotification::SelectionChanged);
  // A click in the file list copies the row's name into the name field, keeping its case. The
  // double click then confirms it with the OK result.
  EXPECT_EQ(controls.Text(kNameField), "b.K2G");
  dialog.Notify(controls, kFileList, ListNotification::DoubleClicked);
  EXPECT_EQ(controls.Result(), kOk);
  EXPECT_EQ(dialog.WorkingCopy().chosenPath, root / "b.K2G");
}

TEST_F(FileSelectFixture, FilterButtons) {
  FileSelectProcedure dialog = Open(FileDialogMode::ExistingFile, Record(root / "*.k2g"));
  dialog.Initialise(controls);
  dialog.Command(controls, kAllFilter);
  // The all-files filter still leaves out the hidden .d.k2g.
  EXPECT_EQ(controls.Rows(kFileList), (std::vector<std::string>{"a.k2g", "b.K2G", "c.txt"}));
  EXPECT_TRUE(controls.IsChecked(kAllFilter));
  controls.SetText(kNameField, "c.txt");
  // With all files shown, a typed name with another extension is taken as typed instead of being
  // completed to .k2g.
  dialog.Command(controls, kOk);
  EXPECT_EQ(dialog.WorkingCopy().chosenPath, root / "c.txt");

  dialog.Command(controls, kGivenFilter);
  EXPECT_EQ(controls.Rows(kFileList).size(), 2u);
  EXPECT_FALSE(controls.IsChecked(kAllFilter));
}

TEST_F(FileSelectFixture, ExistingFileModeRefusesAMissingFile) {
  FileSelectProcedure dialog = Open(FileDialogMode::ExistingFile, Record(root / "*.k2g"));
  dialog.Initialise(controls);
  controls.SetText(kNameField, "fehlt");
  dialog.Command(controls, kOk);
  // Result stays zero because the dialog does not close. The name is completed before the
  // existence check, and the message shows it in upper case.
  EXPECT_FALSE(controls.Result());
  EXPECT_EQ(controls.Text(kNameField), "fehlt.k2g");
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].text, "Die Datei\nFEHLT.K2G\nist nicht vorhanden.");
  EXPECT_EQ(controls.Focus(), kNameField);

  controls.SetText(kNameField, "a");
  // "a" is completed to the existing a.k2g, so OK now closes the dialog.
  dialog.Command(controls, kOk);
  EXPECT_EQ(controls.Result(), kOk);
  EXPECT_EQ(dialog.WorkingCopy().chosenPath, root / "a.k2g");
}

TEST_F(FileSelectFixture, NewFileModeAsksBeforeOverwriting) {
  // The answers are used in order: the first overwrite question is cancelled, the second one is
  // confirmed.
  ui.answers = {DialogAnswer::Press("&Abbruch"), DialogAnswer::Press("&Weiter")};
  FileSelectProcedure dialog = Open(FileDialogMode::NewFile, Record(root / "a.k2g"));
  dialog.Initialise(controls);
  EXPECT_EQ(controls.Text(kNameField), "a.k2g");
  dialog.Command(controls, kOk);
  EXPECT_FALSE(controls.Result());
  EXPECT_EQ(ui.dialogs.at(0).text, "Die Datei\nA.K2G\nist bereits vorhanden.");
  dialog.Command(controls, kOk);
  EXPECT_EQ(controls.Result(), kOk);

  HeadlessControls fresh;
  FileSelectProcedure other = Open(FileDialogMode::NewFile, Record(root / "neu.k2g"));
  other.Initialise(fresh);
  // A name that does not exist yet needs no question, so the dialog count stays at the two earlier
  // questions.
  other.Command(fresh, kOk);
  EXPECT_EQ(fresh.Result(), kOk);
  EXPECT_EQ(ui.dialogs.size(), 2u);
}

TEST_F(FileSelectFixture, FolderModeIgnoresTheName) {
  FileSelectProcedure dialog = Open(FileDialogMode::Folder, Record(root / "*.k2g"));
  dialog.Initialise(controls);
  controls.SetText(kNameField, "egal.k2g");
  dialog.Command(controls, kOk);
  EXPECT_EQ(controls.Result(), kOk);
  // In Folder mode the chosen path is the browse folder alone, and the typed name is cleared.
  EXPECT_EQ(dialog.WorkingCopy().chosenPath, root.Path());
  EXPECT_EQ(controls.Text(kNameField), "");
}

TEST_F(FileSelectFixture, NameWithASpaceIsKept) {
  Touch(root / "mein plan.k2g");
  FileSelectState record = Record(root / "*.k2g");
  // The fake UI types "mein plan" and presses OK. Completion adds .k2g and keeps the space inside
  // the name.
  ui.fileChoices = {test::FileChoice{"mein plan"}};
  ASSERT_TRUE(RunFileSelect(shell, FileDialogMode::ExistingFile, "x", record, "*.K2G"));
  EXPECT_EQ(record.chosenPath, root / "mein plan.k2g");
}

TEST_F(FileSelectFixture, CancelLeavesTheRecordUnchanged) {
  FileSelectState record{root.Path(), root / "a.k2g", 3, 4};
  const FileSelectState before = record;
  // An empty FileChoice cancels the dialog. The record's path and both stored list tops must
  // survive untouched.
  ui.fileChoices = {test::FileChoice{}};
  EXPECT_FALSE(RunFileSelect(shell, FileDialogMode::ExistingFile, "x", record, "*.K2G"));
  EXPECT_EQ(record.chosenPath, before.chosenPath);
  EXPECT_EQ(record.fileListTop, 3);
  EXPECT_EQ(record.folderListTop, 4);
}

TEST_F(FileSelectFixture, ListPositionsAreRestoredWhenTheyStillFit) {
  TempFolder many;
  for (int i = 0; i < 30; ++i) Touch(many / ("f" + std::to_string(100 + i) + ".k2g"));
  TempFolder few;
  for (int i = 0; i < 12; ++i) Touch(few / ("f" + std::to_string(100 + i) + ".k2g"));
  struct Case {
    const TempFolder* folder;
    std::int16_t stored;
    int top;
  };
  // Worked cases: in 30 files, a top of 18 leaves 12 rows filled and is kept, while 20 leaves only
  // 10 and falls back to 0. In 12 files, a top of 1 leaves 11 rows and also falls back to 0.
  const Case cases[] = {{&many, 18, 18}, {&many, 20, 0}, {&few, 0, 0}, {&few, 1, 0}};
  for (const Case& c : cases) {
    HeadlessControls lists;
    // The files are listed from the folder of the chosen path, not from the standard folder root.
    FileSelectProcedure dialog = Open(FileDialogMode::ExistingFile, {root.Path(), c.folder->Path() + "*.k2g", c.stored, 0});
    dialog.Initialise(lists);
    EXPECT_EQ(lists.TopRow(kFileList), c.top) << c.stored;

    // OK stores the positions as they are at that moment.
    lists.SetTopRow(kFileList, 7);
    lists.SetText(kNameField, "f100");
    dialog.Command(lists, kOk);
    EXPECT_EQ(dialog.WorkingCopy().fileListTop, 7);
  }
}

TEST_F(FileSelectFixture, InfoCompletesTheNameAndShowsTheFile) {
  FileSelectProcedure dialog = Open(FileDialogMode::ExistingFile, Record(root / "*.k2g"));
  dialog.Initialise(controls);
  controls.SetText(kNameField, "a");
  // Info completes the typed name before looking at the file, then shows the FILEINFO dialog and
  // returns focus to the name field.
  dialog.Command(controls, kInfo);
  EXPECT_EQ(controls.Text(kNameField), "a.k2g");
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].name, "FILEINFO");
  EXPECT_EQ(controls.Focus(), kNameField);

  controls.SetText(kNameField, "fehlt");
  dialog.Command(controls, kInfo);
  // Info on a missing file shows the not-present message and leaves the dialog open.
  EXPECT_EQ(ui.dialogs.back().text, "Die Datei\nFEHLT.K2G\nist nicht vorhanden.");
  EXPECT_FALSE(controls.Result());
}

TEST_F(FileSelectFixture, StandardAndCurrentFolderButtons) {
  TempFolder other;
  FileSelectProcedure dialog = Open(FileDialogMode::ExistingFile, {other.Path(), root / "*.k2g", 0, 0});
  dialog.Initialise(controls);
  // Standard goes to the record's first folder; Current goes back to the folder of the chosen path
  // and keeps the pattern in the name field.
  dialog.Command(controls, kStandard);
  EXPECT_EQ(dialog.BrowseFolder(), other.Path());
  dialog.Command(controls, kCurrent);
  EXPECT_EQ(dialog.BrowseFolder(), root.Path());
  EXPECT_EQ(controls.Text(kNameField), "*.k2g");
}

TEST(ReadableName, ReadsBytesThatAreNotUtf8AsWindows1252) {
  // Valid UTF-8 stays as it is, and any other byte is read as Windows-1252. 0x81 has no character
  // there and becomes U+FFFD, a lone 0xC3 shows as Ã, and a line feed is replaced by U+FFFD so a
  // row stays on one line.
  const std::pair<std::string, std::string> cases[] = {
      {"Pläne.k2g", "Pläne.k2g"},
      {"Pl\xE4ne.k2g", "Pläne.k2g"},
      {"\x80uro\x9F", "€uroŸ"},
      {"gap\x81", "gap\xEF\xBF\xBD"},  // no character in Windows-1252
      {"\xC3", "Ã"},                   // a UTF-8 sequence cut short
      {"zwei\nZeilen", "zwei\xEF\xBF\xBDZeilen"},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(ReadableName(name), shown) << name;
}

// Two names that differ only in bytes that are not UTF-8: both are listed
// readable, and the one clicked is the one chosen, by its own bytes.
TEST_F(FileSelectFixture, NamesThatAreNotUtf8AreShownReadableAndChosenByTheirBytes) {
  // The two names differ only in one non-UTF-8 byte, so both need readable rows that still lead
  // back to distinct files.
  Touch(root / "Pl\xE4ne.k2g");
  Touch(root / "Pl\xF6ne.k2g");
  std::filesystem::create_directory(root / "Alt\xE9");
  FileSelectProcedure dialog = Open(FileDialogMode::ExistingFile, Record(root / "*.k2g"));
  HeadlessControls window = Window(shell, dialog);
  dialog.Initialise(window);
  EXPECT_EQ(window.Rows(kFileList), (std::vector<std::string>{"a.k2g", "b.K2G", "Pläne.k2g", "Plöne.k2g"}));
  EXPECT_EQ(window.Rows(kFolderList), (std::vector<std::string>{"[..]", "[Alt]", "[Alté]", "[sub]"}));

  ASSERT_TRUE(window.SelectRow(kFileList, "Plöne.k2g"));
  EXPECT_EQ(window.Text(kNameField), "Plöne.k2g");
  window.Click(kOk);
  EXPECT_EQ(window.Result(), kOk);
  // The chosen path keeps the file's own byte 0xF6, not the UTF-8 form of the row text.
  EXPECT_EQ(dialog.WorkingCopy().chosenPath, root / "Pl\xF6ne.k2g");

  // A name typed over the chosen one is taken as typed.
  window.Type(kNameField, "Pläne");
  window.Click(kOk);
  EXPECT_EQ(ui.dialogs.back().text, "Die Datei\nPLÄNE.K2G\nist nicht vorhanden.");

  ASSERT_TRUE(window.DoubleClick(kFolderList, "[Alté]"));
  // The folder is entered by its own bytes, while the display shows the readable form.
  EXPECT_EQ(dialog.BrowseFolder(), root / "Alt\xE9/");
  EXPECT_EQ(window.Text(kFolderDisplay), root.Path() + "Alté/");
}

// Through F2 into a conversion: the file clicked in the list is opened, and
// the target named after it is written, by the names' own bytes.
TEST(FileNameBytes, AChosenFileIsConvertedWhateverItsName) {
  const testkit::Release2Drawing drawing = testkit::MakeRelease2({}, testkit::EmptyBody());
  // One base has a non-UTF-8 byte; the other is 196 bytes long, giving 200-byte file names with
  // the extension.
  for (const std::string& base : {std::string("Pl\xE4ne"), std::string(196, 'n')}) {
    TempFolder folder;
    testkit::WriteFileBytes(folder / (base + ".k2g"), testkit::BuildK2gDrawing(drawing));
    FakeUi ui;
    Shell shell(k2gk3g::ProgramDeliverable(), ui);
    // Start takes the folder to browse and the folder the program was started in.
    shell.Start(folder.Path(), "/");
    // The first file dialog picks the source row by its readable text, and the second accepts
    // whatever target path it offers.
    ui.fileChoices = {test::FileChoice::Row(ReadableName(base + ".k2g")), test::FileChoice::AsOffered()};
    ConvertOneFileCommand(shell);

    ASSERT_EQ(ui.fileDialogs.size(), 2u);
    // The target offered is the source name with .k3g, shown readable.
    EXPECT_EQ(ui.fileDialogs[1].offeredPath, folder.Path() + ReadableName(base + ".k3g"));
    EXPECT_TRUE(ui.dialogs.empty()) << ui.dialogs.front().text;
    // The target is written under the name's original bytes, and its content equals the release-3
    // drawing built from the same tables and body.
    EXPECT_EQ(testkit::ReadFileBytes(folder / (base + ".k3g")),
              testkit::BuildK3gDrawing(drawing.tables, drawing.body));
  }
}

// "K2GK3G k2g" started in the parent folder browses the absolute folder,
// with the parent entry leading up.
TEST_F(FileSelectFixture, ARelativeStartFolderIsMadeAbsolute) {
  std::filesystem::create_directory(root / "k2g");
  // "k2g" is relative to the folder the program was started in, so browsing begins at root/k2g/.
  shell.Start("k2g", root.Path());
  FileSelectProcedure dialog = Open(FileDialogMode::ExistingFile, shell.State().sourceSelect);
  HeadlessControls window = Window(shell, dialog);
  dialog.Initialise(window);
  EXPECT_EQ(window.Text(kFolderDisplay), root / "k2g/");
  ASSERT_FALSE(window.Rows(kFolderList).empty());
  EXPECT_EQ(window.Rows(kFolderList).front(), kParentEntry);
  ASSERT_TRUE(window.DoubleClick(kFolderList, kParentEntry));
  EXPECT_EQ(dialog.BrowseFolder(), root.Path());
}

// Where a double click enters a folder, Enter does as well; Enter on a file
// accepts it, and the arrow keys only move.
TEST_F(FileSelectFixture, EnterEntersAFolderAndAcceptsAFile) {
  FileSelectProcedure dialog = Open(FileDialogMode::ExistingFile, Record(root / "*.k2g"));
  HeadlessControls window = Window(shell, dialog);
  dialog.Initialise(window);
  window.ClickInto(kFolderList);
  // Moving the selection with the arrow keys neither enters the folder nor moves focus away from
  // the list.
  ASSERT_TRUE(window.MoveSelection(kFolderList, "[sub]"));
  EXPECT_EQ(dialog.BrowseFolder(), root.Path());
  EXPECT_EQ(window.Focus(), kFolderList);
  // Enter on a folder row does what a double click does: it enters and moves focus to the name
  // field, without closing the dialog.
  window.PressEnter(kFolderList);
  EXPECT_EQ(dialog.BrowseFolder(), root / "sub/");
  EXPECT_EQ(window.Focus(), kNameField);
  EXPECT_FALSE(window.Result());

  ASSERT_TRUE(window.DoubleClick(kFolderList, "[..]"));
  window.ClickInto(kFileList);
  ASSERT_TRUE(window.MoveSelection(kFileList, "a.k2g"));
  ASSERT_TRUE(window.MoveSelection(kFileList, "b.K2G"));
  // Each key move in the file list copies the row into the name field.
  EXPECT_EQ(window.Text(kNameField), "b.K2G");
  EXPECT_EQ(window.Focus(), kFileList);
  window.PressEnter(kFileList);
  EXPECT_EQ(window.Result(), kOk);
  EXPECT_EQ(dialog.WorkingCopy().chosenPath, root / "b.K2G");
}

TEST_F(FileSelectFixture, EnterWithoutASelectedRowAcceptsTheName) {
  FileSelectProcedure dialog = Open(FileDialogMode::ExistingFile, Record(root / "a.k2g"));
  HeadlessControls window = Window(shell, dialog);
  dialog.Initialise(window);
  // With no row selected in the folder list, Enter falls through to OK with the name as it stands.
  window.PressEnter(kFolderList);
  EXPECT_EQ(window.Result(), kOk);
  EXPECT_EQ(dialog.WorkingCopy().chosenPath, root / "a.k2g");
}

// Where a single click enters a folder, the arrow keys move without
// entering; Enter enters, and so does a click on the row the keys selected.
TEST_F(FileSelectFixture, SingleClickListsMoveByKeyAndEnterOnEnterOrClick) {
  for (const char* program : {"KVGK2G", "VEKMPG"}) {
    SCOPED_TRACE(program);
    Shell legacy(test::TestDeliverable(FindProfile(program), &NoConversion), ui);
    const FileSelectStyle& ids = legacy.Profile().Variant().fileSelect;
    // A zero double-click interval makes every click count on its own, so none is taken as the
    // second half of a double click.
    FileSelectProcedure dialog(legacy, FileDialogMode::ExistingFile, "x", "*.*", Record(root / "*.*"),
                               std::chrono::milliseconds(0));
    HeadlessControls window = Window(legacy, dialog);
    dialog.Initialise(window);
    window.ClickInto(ids.folderList);
    ASSERT_TRUE(window.MoveSelection(ids.folderList, "[Alt]"));
    // Even in programs that enter on a click, key moves only select.
    ASSERT_TRUE(window.MoveSelection(ids.folderList, "[sub]"));
    EXPECT_EQ(dialog.BrowseFolder(), root.Path());
    EXPECT_EQ(window.Focus(), ids.folderList);
    window.PressEnter(ids.folderList);
    EXPECT_EQ(dialog.BrowseFolder(), root / "sub/");
    EXPECT_EQ(window.Focus(), ids.nameField);

    window.ClickInto(ids.folderList);
    ASSERT_TRUE(window.MoveSelection(ids.folderList, "[..]"));
    // A click on the row the keys already selected enters it.
    ASSERT_TRUE(window.SelectRow(ids.folderList, "[..]"));
    EXPECT_EQ(dialog.BrowseFolder(), root.Path());
  }
}

// The second click of a double click lands on the list of the folder the
// first one entered. Within the double-click interval it enters nothing and
// leaves nothing selected; later it is a click of its own and enters.
TEST_F(FileSelectFixture, SingleClickListsIgnoreTheSecondClickOfADoubleClick) {
  // After entering sub, its rows are [..], [x] and [y].
  for (const char* name : {"sub/x", "sub/y"}) std::filesystem::create_directory(root / name);
  using std::chrono::hours;
  using std::chrono::milliseconds;
  struct Case {
    const char* program;
    milliseconds interval;
    const char* entered;
  };
  // [sub] is row 2 of root's folder list, and [y] is row 2 in sub's list. With a zero interval the
  // second click lands on [y] and enters sub/y/. With an hour-long interval it is ignored and the
  // list is left with no selection.
  const Case cases[] = {
      {"KVGK2G", hours(1), "sub/"},
      {"VEKMPG", hours(1), "sub/"},
      {"KVGK2G", milliseconds(0), "sub/y/"},  // [y] lies where [sub] lay
      {"VEKMPG", milliseconds(0), "sub/y/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.program << " " << c.interval.count() << " ms");
    Shell legacy(test::TestDeliverable(FindProfile(c.program), &NoConversion), ui);
    const int folderList = legacy.Profile().Variant().fileSelect.folderList;
    FileSelectProcedure dialog(legacy, FileDialogMode::ExistingFile, "x", "*.*", Record(root / "*.*"), c.interval);
    HeadlessControls window = Window(legacy, dialog);
    dialog.Initialise(window);
    ASSERT_TRUE(window.DoubleClick(folderList, "[sub]"));
    EXPECT_EQ(dialog.BrowseFolder(), root / c.entered);
    if (c.interval.count() != 0) {
      EXPECT_EQ(window.SelectedIndex(folderList), -1);
    }
  }
}

}  // namespace
}  // namespace kw

namespace kw {
namespace {

struct OlderShellFixture : FileSelectFixture {
  // A shell on the VEKMPG profile, whose controls are addressed through kOlderShellFileSelect.
  Shell older{test::TestDeliverable(FindProfile("VEKMPG"), &NoConversion), ui};
  const FileSelectStyle& ids = kOlderShellFileSelect;
};

TEST_F(OlderShellFixture, OneListForFoldersAndPlacesAndOkByMode) {
  const char* labels[] = {"&Laden", "&Sichern", "&OK"};
  // The mode is cast from 0, 1 and 2. The OK button's label follows the mode: load, save, plain
  // OK.
  for (int mode = 0; mode < 3; ++mode) {
    HeadlessControls lists;
    FileSelectProcedure dialog(older, static_cast<FileDialogMode>(mode), "Quelldatei wählen - VEK", "*.VEK",
                               {root.Path(), root / "*.vek", 0, 0});
    dialog.Initialise(lists);
    EXPECT_EQ(lists.Text(ids.ok), labels[mode]);
    const std::vector<std::string> rows = lists.Rows(ids.folderList);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 3),
              (std::vector<std::string>{"[..]", "[Alt]", "[sub]"}));
    // This shell has one list: folder rows first, then places, so the root place follows the three
    // folder rows.
    EXPECT_EQ(rows[3], "/");
    EXPECT_EQ(lists.Text(ids.folderDisplay), root.Path());
  }
}

TEST_F(OlderShellFixture, SingleClickEntersAndFolderModeKeepsTheTypedName) {
  FileSelectProcedure dialog(older, FileDialogMode::Folder, "Quellordner wählen - VEK", "*.*",
                             {root.Path(), root / "*.vek", 0, 0});
  dialog.Initialise(controls);
  ASSERT_TRUE(controls.SelectRow(ids.folderList, "[sub]"));
  dialog.Notify(controls, ids.folderList, ListNotification::SelectionChanged);
  EXPECT_EQ(dialog.BrowseFolder(), root / "sub/");
  dialog.Notify(controls, ids.folderList, ListNotification::DoubleClicked);
  EXPECT_EQ(dialog.BrowseFolder(), root / "sub/");
  controls.SetText(ids.nameField, "egal");
  // In Folder mode this shell keeps the typed name, appending it to the entered folder. SplitPath
  // still yields that folder.
  dialog.Command(controls, ids.ok);
  EXPECT_EQ(controls.Result(), 1);
  EXPECT_EQ(dialog.WorkingCopy().chosenPath, root / "sub/egal");
  EXPECT_EQ(SplitPath(dialog.WorkingCopy().chosenPath).folder, root / "sub/");
}

TEST_F(OlderShellFixture, FolderListRestoredBeyondNineRows) {
  TempFolder many;
  // Twelve folders plus the parent entry and the places give more than nine rows, so a stored top
  // of 4 still leaves nine rows filled.
  for (int i = 0; i < 12; ++i) std::filesystem::create_directory(many / ("d" + std::to_string(10 + i)));
  // 12 folders, the parent entry and the places: more than 9 rows.
  HeadlessControls lists;
  FileSelectProcedure dialog(older, FileDialogMode::ExistingFile, "x", "*.VEK", {root.Path(), many / "*.vek", 0, 4});
  dialog.Initialise(lists);
  EXPECT_EQ(lists.TopRow(ids.folderList), 4);
}

// A single click that enters a folder fills the one folder and drive list
// anew and scrolls it to the position stored at the last OK, where nine rows
// from there are still filled. The legacy programs start the new list at
// its first row.
TEST_F(OlderShellFixture, EnteringAFolderScrollsTheFolderListToTheStoredPosition) {
  const std::string many = root / "viele/";
  for (int i = 0; i < 20; ++i) std::filesystem::create_directories(many + "d" + std::to_string(10 + i));
  // last is the highest top that still leaves nine of viele's folder and place rows filled.
  const int last = static_cast<int>(ListFolderEntries(many)->size() + ListPlaceEntries(many)->size()) - 9;
  struct Case {
    const char* program;
    std::string start;
    const char* entry;
    int stored;
    int top;
  };
  // Tops 4 and last are kept after entering viele, whether from root or through [..] from d10.
  // last + 1 falls back to 0, and the legacy KVGK2G program always starts at row 0.
  const Case cases[] = {
      {"VEKMPG", root.Path(), "[viele]", 4, 4},
      {"VEKMPG", root.Path(), "[viele]", last, last},
      {"VEKMPG", root.Path(), "[viele]", last + 1, 0},
      {"VEKMPG", many + "d10/", "[..]", 4, 4},
      {"KVGK2G", root.Path(), "[viele]", 4, 0},
  };
  for (const Case& c : cases) {
    Shell program(test::TestDeliverable(FindProfile(c.program), &NoConversion), ui);
    const int folderList = program.Profile().Variant().fileSelect.folderList;
    HeadlessControls lists;
    FileSelectProcedure dialog(program, FileDialogMode::ExistingFile, "x", "*.*",
                               {root.Path(), c.start + "*.*", 0, static_cast<std::int16_t>(c.stored)});
    dialog.Initialise(lists);
    // The row is selected and then notified by hand, so the single click that enters is simulated
    // without a window.
    ASSERT_TRUE(lists.SelectRow(folderList, c.entry)) << c.entry;
    dialog.Notify(lists, folderList, ListNotification::SelectionChanged);
    EXPECT_EQ(dialog.BrowseFolder(), many);
    EXPECT_EQ(lists.TopRow(folderList), c.top) << c.program << " " << c.entry << " stored " << c.stored;
  }
}

TEST_F(OlderShellFixture, InfoShowsOnlyFileSystemDataAndNothingForAMissingFile) {
  FileSelectProcedure dialog(older, FileDialogMode::ExistingFile, "x", "*.*", {root.Path(), root / "*.*", 0, 0});
  dialog.Initialise(controls);
  controls.SetText(ids.nameField, "fehlt.vek");
  dialog.Command(controls, ids.info);
  // This shell shows nothing for a missing file: no message and no information dialog.
  EXPECT_TRUE(ui.dialogs.empty());
  controls.SetText(ids.nameField, "a.k2g");
  dialog.Command(controls, ids.info);
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].name, "FILEINFO");
}

}  // namespace
}  // namespace kw
