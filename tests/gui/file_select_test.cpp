// The file dialog end to end: the core's procedure over a folder tree,
// browsed and confirmed with mouse and keyboard.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

#include "CONVERT/K2GK3G/deliverable.h"
#include "CONVERT/VEKMPG/deliverable.h"
#include "shell/file_select_dialog.h"
#include "shell/shell_variant.h"
#include "double_click.h"
#include "testkit/temp_folder.h"
#include "ui/qt/main_window.h"
#include "ui/qt/template_dialog.h"

namespace kw {
namespace {

using namespace file_select;

constexpr int kStillOpen = -100;

QStringList RowsOf(const QListWidget& list) {
  QStringList rows;
  for (int row = 0; row < list.count(); ++row) rows.append(list.item(row)->text());
  return rows;
}

// K2GK3G's source dialog (the later shell), started in `folder`.
struct K2gSourceDialog {
  explicit K2gSourceDialog(std::string_view folder)
      : window(k2gk3g::ProgramDeliverable(), folder, "/tmp"),
        procedure(window.Shell(), FileDialogMode::ExistingFile, "Quelldatei wählen - K2G", "*.K2G",
                  window.Shell().State().sourceSelect),
        dialog(FileSelectTemplate(window.Shell().Profile().dialogGeneration), procedure, &window) {}

  MainWindow window;
  FileSelectProcedure procedure;
  TemplateDialog dialog;
};

TEST(GuiFileSelect, DoubleClickEntersASubFolderAndOkTakesTheTypedName) {
  const testkit::TempFolder root;
  std::filesystem::create_directories(root / "Alt");
  std::filesystem::create_directories(root / "sub");
  for (const char* name : {"a.k2g", "sub/plan.k2g", "sub/Zweit.K2G", "sub/notiz.txt"})
    testkit::WriteFileBytes(root / name, {'x'});

  K2gSourceDialog open(root.Path());
  TemplateDialog& dialog = open.dialog;
  const FileSelectProcedure& procedure = open.procedure;

  QString displayAfterEntering;
  QStringList filesAfterEntering;
  const auto act = [&] {
    auto* folders = qobject_cast<QListWidget*>(dialog.ControlWidget(kFolderList));
    auto* files = qobject_cast<QListWidget*>(dialog.ControlWidget(kFileList));
    auto* display = qobject_cast<QLabel*>(dialog.ControlWidget(kFolderDisplay));
    auto* name = qobject_cast<QLineEdit*>(dialog.ControlWidget(kNameField));
    auto* ok = qobject_cast<QPushButton*>(dialog.ControlWidget(kOk));
    ASSERT_TRUE(folders && files && display && name && ok);
    EXPECT_EQ(RowsOf(*files), QStringList{"a.k2g"});
    const QList<QListWidgetItem*> sub = folders->findItems("[sub]", Qt::MatchExactly);
    ASSERT_EQ(sub.size(), 1);

    test::DoubleClick(folders->viewport(), folders->visualItemRect(sub.front()).center());
    displayAfterEntering = display->text();
    filesAfterEntering = RowsOf(*files);
    // Anywhere else OK would open the message that the file is missing.
    ASSERT_EQ(displayAfterEntering, QString::fromStdString(root / "sub/"));
    // The name field has its text selected again: typing replaces it.
    QTest::keyClicks(name, "Zweit");
    QTest::mouseClick(ok, Qt::LeftButton);
  };
  QTimer::singleShot(0, &dialog, [&] {
    act();
    if (dialog.isVisible()) dialog.done(kStillOpen);
  });

  EXPECT_EQ(dialog.Run(), kOk);
  EXPECT_EQ(filesAfterEntering, (QStringList{"plan.k2g", "Zweit.K2G"}));
  EXPECT_EQ(procedure.WorkingCopy().chosenPath, root / "sub/Zweit.K2G");
}


// VEKMPG enters a folder on a single click in its folder and drive list and
// scrolls the new list to the position stored at the last OK.
TEST(GuiFileSelect, OlderShellSingleClickEntersAndRestoresTheFolderListPosition) {
  const testkit::TempFolder root;
  for (int i = 0; i < 20; ++i) std::filesystem::create_directories(root / ("viele/d" + std::to_string(10 + i)));

  MainWindow window(vekmpg::ProgramDeliverable(), root.Path(), "/tmp");
  Shell& shell = window.Shell();
  FileSelectState record = shell.State().sourceSelect;
  record.folderListTop = 4;
  FileSelectProcedure procedure(shell, FileDialogMode::ExistingFile, "Quelldatei wählen - VEK", "*.VEK", record);
  const ShellVariant& variant = shell.Profile().Variant();
  TemplateDialog dialog(variant.fileSelectTemplate(shell.Profile().dialogGeneration), procedure, &window);

  int topAfterEntering = -1;
  QTimer::singleShot(0, &dialog, [&] {
    auto* folders = qobject_cast<QListWidget*>(dialog.ControlWidget(variant.fileSelect.folderList));
    ASSERT_TRUE(folders);
    const QList<QListWidgetItem*> many = folders->findItems("[viele]", Qt::MatchExactly);
    ASSERT_EQ(many.size(), 1);
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(many.front()).center());
    QApplication::processEvents();
    topAfterEntering = folders->indexAt(QPoint(0, 0)).row();
    dialog.done(kStillOpen);
  });

  EXPECT_EQ(dialog.Run(), kStillOpen);
  EXPECT_EQ(procedure.BrowseFolder(), root / "viele/");
  EXPECT_EQ(topAfterEntering, 4);
}

// The keyboard in the dialog of the later shell: Enter on a folder enters
// it and leaves the dialog open; an arrow key from the given filter to "*.*"
// lists every file and puts the focus back into the name field.
TEST(GuiFileSelect, EnterEntersAFolderAndAFilterChangeByKeyFocusesTheName) {
  const testkit::TempFolder root;
  std::filesystem::create_directories(root / "sub");
  for (const char* name : {"sub/plan.k2g", "sub/notiz.txt"}) testkit::WriteFileBytes(root / name, {'x'});

  K2gSourceDialog open(root.Path());
  TemplateDialog& dialog = open.dialog;

  QString displayAfterEnter;
  QStringList filesAfterFilter;
  QWidget* focusAfterFilter = nullptr;
  QTimer::singleShot(0, &dialog, [&] {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* folders = qobject_cast<QListWidget*>(dialog.ControlWidget(kFolderList));
    auto* files = qobject_cast<QListWidget*>(dialog.ControlWidget(kFileList));
    auto* display = qobject_cast<QLabel*>(dialog.ControlWidget(kFolderDisplay));
    auto* given = qobject_cast<QRadioButton*>(dialog.ControlWidget(kGivenFilter));
    ASSERT_TRUE(folders && files && display && given);
    folders->setFocus();
    const QList<QListWidgetItem*> sub = folders->findItems("[sub]", Qt::MatchExactly);
    ASSERT_EQ(sub.size(), 1);
    folders->setCurrentItem(sub.front());
    QTest::keyClick(folders, Qt::Key_Return);
    displayAfterEnter = display->text();

    given->setFocus();
    QTest::keyClick(given, Qt::Key_Down);
    filesAfterFilter = RowsOf(*files);
    focusAfterFilter = QApplication::focusWidget();
    dialog.done(kStillOpen);
  });

  EXPECT_EQ(dialog.Run(), kStillOpen);
  EXPECT_EQ(displayAfterEnter, QString::fromStdString(root / "sub/"));
  EXPECT_EQ(filesAfterFilter, (QStringList{"notiz.txt", "plan.k2g"}));
  EXPECT_EQ(focusAfterFilter, dialog.ControlWidget(kNameField));
}

// VEKMPG: a double click on a folder enters that folder only; the second
// click lands on the new list and is taken as part of the double click.
TEST(GuiFileSelect, OlderShellDoubleClickEntersOneFolder) {
  const testkit::TempFolder root;
  for (const char* name : {"a/x", "a/y", "b"}) std::filesystem::create_directories(root / name);

  MainWindow window(vekmpg::ProgramDeliverable(), root.Path(), "/tmp");
  Shell& shell = window.Shell();
  FileSelectProcedure procedure(shell, FileDialogMode::ExistingFile, "Quelldatei wählen - VEK", "*.VEK",
                                shell.State().sourceSelect);
  const ShellVariant& variant = shell.Profile().Variant();
  TemplateDialog dialog(variant.fileSelectTemplate(shell.Profile().dialogGeneration), procedure, &window);

  QTimer::singleShot(0, &dialog, [&] {
    auto* folders = qobject_cast<QListWidget*>(dialog.ControlWidget(variant.fileSelect.folderList));
    ASSERT_TRUE(folders);
    // [a] is row 1, where [x] will be.
    const QList<QListWidgetItem*> a = folders->findItems("[a]", Qt::MatchExactly);
    ASSERT_EQ(a.size(), 1);
    test::DoubleClick(folders->viewport(), folders->visualItemRect(a.front()).center());
    dialog.done(kStillOpen);
  });

  EXPECT_EQ(dialog.Run(), kStillOpen);
  EXPECT_EQ(procedure.BrowseFolder(), root / "a/");
}

// A name that is not UTF-8 is listed readable and chosen by its bytes.
TEST(GuiFileSelect, ALatin1NameIsChosenByItsBytes) {
  const testkit::TempFolder root;
  testkit::WriteFileBytes(root / "Pl\xE4ne.k2g", {'x'});

  K2gSourceDialog open(root.Path());
  TemplateDialog& dialog = open.dialog;
  const FileSelectProcedure& procedure = open.procedure;

  QString nameShown;
  QTimer::singleShot(0, &dialog, [&] {
    auto* files = qobject_cast<QListWidget*>(dialog.ControlWidget(kFileList));
    auto* name = qobject_cast<QLineEdit*>(dialog.ControlWidget(kNameField));
    auto* ok = qobject_cast<QPushButton*>(dialog.ControlWidget(kOk));
    ASSERT_TRUE(files && name && ok);
    const QList<QListWidgetItem*> plan = files->findItems(QString::fromUtf8("Pläne.k2g"), Qt::MatchExactly);
    ASSERT_EQ(plan.size(), 1);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(plan.front()).center());
    nameShown = name->text();
    QTest::mouseClick(ok, Qt::LeftButton);
    if (dialog.isVisible()) dialog.done(kStillOpen);
  });

  EXPECT_EQ(dialog.Run(), kOk);
  EXPECT_EQ(nameShown, QString::fromUtf8("Pläne.k2g"));
  EXPECT_EQ(procedure.WorkingCopy().chosenPath, root / "Pl\xE4ne.k2g");
}

}  // namespace
}  // namespace kw
