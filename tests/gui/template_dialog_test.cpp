// The dialog renderer run modally with the core's procedures: what keys and
// clicks do to an alert box, and the about box's caption.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "CONVERT/K2GK3G/deliverable.h"
#include "shell/alerts.h"
#include "ui/qt/main_window.h"
#include "ui/qt/template_dialog.h"

namespace kw {
namespace {

// What the test reports when its actions left the dialog open.
constexpr int kStillOpen = -100;

// Where a key press goes: the focus widget of the active dialog, as for a user.
QWidget* KeyTarget(QWidget& dialog) {
  EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
  return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &dialog;
}

QPushButton* ButtonLabelled(QWidget& dialog, std::string_view label) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text().toStdString() == label) return button;
  return nullptr;
}

// Runs an alert modally; `act` runs on the open box inside its event loop.
// A box still open afterwards is ended with kStillOpen.
int RunAlert(const AlertRequest& request, const std::function<void(QDialog&)>& act) {
  const DialogTemplate dialog = AlertTemplate(AlertFamily::Short, request.ButtonCount(), DialogGeneration::Second);
  AlertBoxProcedure procedure(request);
  TemplateDialog box(dialog, procedure, nullptr);
  QTimer::singleShot(0, &box, [&] {
    act(box);
    if (box.isVisible()) box.done(kStillOpen);
  });
  return box.Run();
}

TEST(GuiAlertBox, KeysEndTheBoxAsItsProcedureSays) {
  struct Case {
    std::array<int, 3> labels;
    int defaultButton;
    Qt::Key key;
    int result;
  };
  const Case cases[] = {
      {{kLabelYes, kLabelNo, 0}, 1, Qt::Key_Escape, kStillOpen},  // no "&Abbruch": Escape is ignored
      {{kLabelRetry, kLabelCancel, 0}, 1, Qt::Key_Escape, kLabelCancel},
      {{kLabelYes, kLabelNo, 0}, 1, Qt::Key_Return, kLabelYes},
      {{kLabelYes, kLabelNo, 0}, 2, Qt::Key_Return, kLabelNo},  // Enter presses the default button
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "labels " << c.labels[0] << "," << c.labels[1] << " key " << c.key);
    const AlertRequest request{"Die Datei\nPLAN.K2G\nwurde nicht gefunden.", c.labels, c.defaultButton};
    EXPECT_EQ(RunAlert(request, [&](QDialog& box) { QTest::keyClick(KeyTarget(box), c.key); }), c.result);
  }
}

TEST(GuiAlertBox, StaysOpenAfterEscapeAndCloseUntilAButtonIsClicked) {
  const AlertRequest request{"Konvertierung mit der nächsten\nDatei fortsetzen ?", {kLabelYes, kLabelNo, 0}, 1};
  bool openAfterEscape = false;
  bool openAfterClose = false;
  const int result = RunAlert(request, [&](QDialog& box) {
    QTest::keyClick(KeyTarget(box), Qt::Key_Escape);
    openAfterEscape = box.isVisible();
    box.close();  // the frame's close command
    openAfterClose = box.isVisible();
    QPushButton* no = ButtonLabelled(box, ButtonLabel(kLabelNo));
    ASSERT_NE(no, nullptr);
    QTest::mouseClick(no, Qt::LeftButton);
  });
  EXPECT_TRUE(openAfterEscape);
  EXPECT_TRUE(openAfterClose);
  EXPECT_EQ(result, kLabelNo);
}

TEST(GuiAboutBox, ShowsTheProgramTitleAndVersionAsCaption) {
  MainWindow window(k2gk3g::ProgramDeliverable(), "", "/tmp");
  QString caption;
  bool closedByOk = false;
  QTimer::singleShot(0, &window, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    QPushButton* ok = ButtonLabelled(*box, "&OK");
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    closedByOk = !box->isVisible();
    if (!closedByOk) box->close();
  });
  window.Shell().ShowAboutBox();
  EXPECT_EQ(caption, QString::fromUtf8("Kestrelwright® K2G-->K3G · Version 1.10"));
  EXPECT_TRUE(closedByOk);
}

}  // namespace
}  // namespace kw
