#include "ui/qt/qt_shell_ui.h"

#include <QApplication>

#include "ui/qt/qt_text.h"
#include "ui/qt/standard_file_choice.h"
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
  TemplateDialog window(dialog, procedure, client_.window());
  const int result = window.Run();
  if (busy_) QApplication::restoreOverrideCursor();
  return result;
}

bool QtShellUi::ChooseFile(FileDialogMode mode, std::string_view title, FileSelectState& state,
                           std::string_view filter) {
  return ChooseWithStandardDialog(client_.window(), mode, title, state, filter);
}

}  // namespace kw
