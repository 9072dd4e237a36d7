// The shell's port for a main window: the status line and counter of its
// client area, the wait cursor, the beep, the timer check and modal dialogs
// over the window. A conversion runs on a worker thread; what it asks of the
// port is carried over to the window's thread, in the order it was asked.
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
  // Asked by the running conversion only, on its own thread.
  bool TimerTickDue() override { return tick_.Due(); }
  // On the worker thread the worker waits while the window's thread shows
  // the dialog, and gets its result.
  int RunDialog(const DialogTemplate& dialog, DialogProcedure& procedure) override;
  std::chrono::milliseconds DoubleClickInterval() const override;
  // Starts the conversion on a worker thread and keeps the window's events
  // going (painting, the dialogs the conversion asks for) until it has
  // ended; the user's input to the window is dropped meanwhile.
  void RunConversion(const std::function<void()>& conversion) override;

  // True while a conversion runs; the shell's state then belongs to it.
  bool Converting() const { return converting_; }

 private:
  void SetBusy(bool busy);
  int ShowDialog(const DialogTemplate& dialog, DialogProcedure& procedure);

  ClientArea& client_;
  // Both only on the window's thread.
  bool busy_ = false;
  bool converting_ = false;
  TimerTick tick_;
};

}  // namespace kw
