// Long names shown whole: an alert naming a file makes room for the name
// beside its icons, the lists scroll sideways rather than shorten their rows,
// and the file dialog's path line keeps the start and end of a long path,
// with the whole path as its tooltip.
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <filesystem>
#include <gtest/gtest.h>

#include "CONVERT/K2GK3G/deliverable.h"
#include "shell/alerts.h"
#include "shell/file_select_dialog.h"
#include "testkit/temp_folder.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/main_window.h"
#include "ui/qt/template_dialog.h"
#include "ui/qt/text_labels.h"

namespace kw {
namespace {

// 60 characters; two such names differ only in their last characters.
const std::string kLongName = "Zeichnung_Erdgeschoss_Variante_B_final_überarbeitet_2024.k2g";
const std::string kOtherLongName = "Zeichnung_Erdgeschoss_Variante_B_final_überarbeitet_2025.k2g";

// The bounds of the pixels in `area` that differ from its top-left one (the
// dialog's ground); an empty rectangle when there are none.
QRect InkIn(const QImage& image, const QRect& area) {
  const QColor ground = image.pixelColor(area.topLeft());
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) != ground) ink |= QRect(x, y, 1, 1);
  return ink;
}

// The overwrite question (kind 2) for a long name, in both generations of
// boxes and both wordings: the text lies between the two icons, inside the
// box and above the buttons, on as many lines as it needs. A 60-character
// name widens the box and stays on one line; a 200-character one widens it
// to three quarters of the screen and breaks over more lines.
TEST(GuiLongNames, AlertBoxMakesRoomForTheWholeNameBesideItsIcons) {
  struct Case {
    std::string name;
    MessageStyle style;
    AlertControls controls;
    DialogGeneration generation;
    bool nameOnOneLine;
  };
  const std::string veryLong = std::string(191, 'X') + "_Ende.k2g";
  ASSERT_EQ(QString::fromStdString(kLongName).size(), 60);
  ASSERT_EQ(veryLong.size(), 200u);
  const Case cases[] = {
      {kLongName, MessageStyle::Shell, kShellAlertControls, DialogGeneration::Second, true},
      {kLongName, MessageStyle::OlderShell, kOlderShellAlertControls, DialogGeneration::First, true},
      {veryLong, MessageStyle::Shell, kShellAlertControls, DialogGeneration::First, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.size());
    const AlertRequest request = MakeFileMessage("/home/anwender/" + c.name, kFileExists, c.style)->request;
    const DialogTemplate dialog = AlertTemplate(AlertFamily::Short, request.ButtonCount(), c.generation, c.controls);
    AlertBoxProcedure procedure(request, c.controls);
    TemplateDialog box(dialog, procedure, nullptr);
    box.show();
    QCoreApplication::processEvents();

    QWidget* text = box.ControlWidget(c.controls.text);
    ASSERT_NE(text, nullptr);
    QRect leftIcon;
    QRect rightIcon;
    for (QLabel* label : box.findChildren<QLabel*>())
      if (!label->pixmap().isNull()) (label->x() < text->x() ? leftIcon : rightIcon) = label->geometry();
    ASSERT_TRUE(leftIcon.isValid() && rightIcon.isValid());
    EXPECT_LT(leftIcon.right(), text->geometry().left());
    EXPECT_GT(rightIcon.left(), text->geometry().right());
    EXPECT_TRUE(box.rect().contains(rightIcon));
    EXPECT_LE(box.width(), box.screen()->availableGeometry().width() * 3 / 4);
    for (const QPushButton* button : box.findChildren<QPushButton*>()) {
      EXPECT_GT(button->geometry().top(), text->geometry().bottom());
      EXPECT_TRUE(box.rect().contains(button->geometry()));
    }

    // Painted, the name's line is as wide as the whole name in the box's
    // font, and no line is cut at the text's edges.
    const QImage picture = box.grab().toImage();
    const QRect ink = InkIn(picture, text->geometry());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(text->geometry().adjusted(0, 0, 0, -1).contains(ink)) << "text reaches the bottom edge";
    const QString upperName = QString::fromStdString(request.text).split(QLatin1Char('\n')).at(1);
    const int nameWidth = box.fontMetrics().horizontalAdvance(upperName);
    const int lineHeight = box.fontMetrics().height();
    const QRect nameLine = InkIn(picture, QRect(text->x(), ink.top() + lineHeight, text->width(), lineHeight));
    if (c.nameOnOneLine) {
      EXPECT_NEAR(nameLine.width(), nameWidth, 3);
    } else {
      EXPECT_GT(nameWidth, text->width());
      EXPECT_GE(ink.height(), 4 * lineHeight) << "the name breaks over two lines at least";
    }
  }
}

// A box whose text fits keeps the size of its control table.
TEST(GuiLongNames, AlertBoxWithAShortNameKeepsItsSize) {
  const AlertRequest request = MakeFileMessage("/home/anwender/plan.k2g", kFileExists)->request;
  const DialogTemplate dialog = AlertTemplate(AlertFamily::Short, 2, DialogGeneration::First);
  AlertBoxProcedure procedure(request);
  TemplateDialog box(dialog, procedure, nullptr);
  EXPECT_EQ(box.size(), DialogUnitsToPixels(dialog.width, dialog.height, BaseUnitsOf(box.font())));
}

// The file dialog in a deep folder of long names: the file list shows two
// names that differ at their ends apart (scrolled to its right end, their
// rows look different) and gives each its whole name as tooltip; the folder
// list scrolls sideways too; the path line stays on its line above the name
// field, keeps the path's start and end, and shows the whole path as tooltip.
TEST(GuiLongNames, FileDialogShowsLongNamesAndPathsWhole) {
  const testkit::TempFolder temp;
  const std::string root = temp / "Wohnhaus Müller, Bauantrag 1997/Zeichnungen der Ausführungsplanung/";
  std::filesystem::create_directories(root + "Vorentwürfe_aus_dem_Sommer_1996_mit_Änderungen");
  testkit::WriteFileBytes(root + kLongName, {'x'});
  testkit::WriteFileBytes(root + kOtherLongName, {'x'});

  MainWindow window(k2gk3g::ProgramDeliverable(), root, "/tmp");
  Shell& shell = window.Shell();
  FileSelectProcedure procedure(shell, FileDialogMode::ExistingFile, "Quelldatei wählen - K2G", "*.K2G",
                                shell.State().sourceSelect);
  TemplateDialog dialog(FileSelectTemplate(shell.Profile().dialogGeneration), procedure, &window);
  dialog.show();
  QCoreApplication::processEvents();

  auto* files = qobject_cast<QListWidget*>(dialog.ControlWidget(file_select::kFileList));
  auto* folders = qobject_cast<QListWidget*>(dialog.ControlWidget(file_select::kFolderList));
  ASSERT_TRUE(files && folders);
  ASSERT_EQ(files->count(), 2);
  for (QListWidget* list : {files, folders}) {
    const QListWidgetItem* longest = list->item(list->count() - 1);
    const int textWidth = list->fontMetrics().horizontalAdvance(longest->text());
    EXPECT_GT(textWidth, list->viewport()->width());
    EXPECT_GE(list->horizontalScrollBar()->maximum() + list->viewport()->width(), textWidth) << "not reachable";
    EXPECT_EQ(longest->toolTip(), longest->text());
  }
  files->horizontalScrollBar()->setValue(files->horizontalScrollBar()->maximum());
  QCoreApplication::processEvents();
  const QImage rows = files->viewport()->grab().toImage();
  const QRect first = files->visualItemRect(files->item(0)) & files->viewport()->rect();
  const QRect second = files->visualItemRect(files->item(1)) & files->viewport()->rect();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_FALSE(rows.copy(first) == rows.copy(second)) << "the two rows look alike";

  auto* path = qobject_cast<ElidedLine*>(dialog.ControlWidget(file_select::kFolderDisplay));
  auto* name = dialog.ControlWidget(file_select::kNameField);
  ASSERT_TRUE(path && name);
  const QString wholePath = QString::fromStdString(root);
  EXPECT_EQ(path->text().toStdString(), root);
  EXPECT_LT(path->geometry().bottom(), name->geometry().top());
  const QString shown = path->ShownText();
  EXPECT_LE(path->fontMetrics().horizontalAdvance(shown), path->width());
  EXPECT_TRUE(shown.startsWith(wholePath.left(4))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("planung/"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();

  QHelpEvent hover(QEvent::ToolTip, path->rect().center(), path->mapToGlobal(path->rect().center()));
  QApplication::sendEvent(path, &hover);
  EXPECT_EQ(QToolTip::text().toStdString(), root);
  QToolTip::hideText();
}

}  // namespace
}  // namespace kw
