// The shell's port on a terminal: alerts go to standard error, the counter
// is shown on standard error only when it is a terminal, and every question
// is answered as a batch run needs it ("&Ja" where offered, else the box's
// default button).
#pragma once

#include <ostream>

#include "shell/shell_ui.h"
#include "shell/timer_tick.h"

namespace kw {

class TerminalUi : public ShellUi {
 public:
  TerminalUi(std::ostream& errors, bool errorsIsTerminal) : errors_(errors), showCounter_(errorsIsTerminal) {}

  void SetStatusText(std::string_view) override {}
  void DrawCounter(std::string_view counterText) override;
  void BeginBusy() override {}
  void EndBusy() override { ClearCounter(); }
  void Beep() override {}
  // Without a counter on the terminal no tick is ever needed, and the clock
  // is not read at all.
  bool TimerTickDue() override { return showCounter_ && tick_.Due(); }
  int RunDialog(const DialogTemplate& dialog, DialogProcedure& procedure) override;

 private:
  void ClearCounter();

  std::ostream& errors_;
  bool showCounter_;
  bool counterShown_ = false;
  TimerTick tick_;
};

}  // namespace kw
