/*
 * Shows the counter in place on one line of standard error. Dialogs are answered without input by
 * running their procedure against headless controls.
 */
#include "cli/terminal_ui.h"

#include "shell/alerts.h"
#include "shell/headless_controls.h"

namespace kw {

void TerminalUi::DrawCounter(std::string_view counterText) {
  if (!showCounter_) return;
  // "\r" returns to the start of the line and "\x1b[K" erases the rest, so a shorter counter
  // leaves no old digits behind.
  errors_ << '\r' << counterText << "\x1b[K" << std::flush;
  counterShown_ = !counterText.empty();
}

void TerminalUi::ClearCounter() {
  if (!counterShown_) return;
  errors_ << "\r\x1b[K" << std::flush;
  counterShown_ = false;
}

int TerminalUi::RunDialog(const DialogTemplate& dialog, DialogProcedure& procedure) {
  HeadlessControls controls;
  procedure.Initialise(controls);
  ClearCounter();
  for (const ControlSpec& control : dialog.controls)
    if (control.kind == ControlKind::CenteredText) errors_ << controls.Text(control.id) << '\n' << std::flush;

  // A control labelled Yes overrides the default button; if there are several, the last one wins.
  int answer = controls.DefaultButton();
  for (const ControlSpec& control : dialog.controls)
    if (controls.Text(control.id) == ButtonLabel(kLabelYes)) answer = control.id;
  if (answer != 0) procedure.Command(controls, answer);
  if (!controls.Result()) procedure.Cancel(controls);
  return controls.Result().value_or(0);
}

}  // namespace kw
