// The shell's port for a main window: the status line and counter of its
// client area, the wait cursor, the beep, the timer check and modal dialogs
// over the window.
#pragma once

#include "shell/shell_ui.h"
#include "shell/timer_tick.h"
#include "ui/qt/client_area.h"

namespace kw {

class QtShellUi : public ShellUi {
 public:
  explicit QtShellUi(ClientArea& client) : client_(client) {}

  void SetStatusText(std::string_view text) override;
  void DrawCounter(std::string_view counterText) override;
  void BeginBusy() override;
  void EndBusy() override;
  void Beep() override;
  bool TimerTickDue() override { return tick_.Due(); }
  int RunDialog(const DialogTemplate& dialog, DialogProcedure& procedure) override;

 private:
  ClientArea& client_;
  bool busy_ = false;
  TimerTick tick_;
};

}  // namespace kw
