#include "ui/qt/qt_shell_ui.h"

#include <QApplication>

#include "ui/qt/qt_text.h"
#include "ui/qt/template_dialog.h"

namespace kw {

void QtShellUi::SetStatusText(std::string_view text) { client_.SetStatusText(ToQString(text)); }

void QtShellUi::DrawCounter(std::string_view counterText) { client_.SetCounterText(ToQString(counterText)); }

void QtShellUi::BeginBusy() {
  if (busy_) return;
  busy_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtShellUi::EndBusy() {
  if (!busy_) return;
  busy_ = false;
  QApplication::restoreOverrideCursor();
}

void QtShellUi::Beep() { QApplication::beep(); }

int QtShellUi::RunDialog(const DialogTemplate& dialog, DialogProcedure& procedure) {
  // A conversion shows its alerts while the wait cursor is up; over a
  // dialog the user needs the arrow.
  if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  // A dialog opened from another one (the file information from the file
  // dialog) stands over that one, unless it belongs to the main window.
  QWidget* parent = dialog.owner == DialogOwner::Active ? QApplication::activeModalWidget() : nullptr;
  TemplateDialog window(dialog, procedure, parent != nullptr ? parent : client_.window());
  const int result = window.Run();
  if (busy_) QApplication::restoreOverrideCursor();
  return result;
}

}  // namespace kw
