// The port through which the shell and the conversions talk to the user. A
// window front end and the command line each implement it; the core owns
// every rule, the front end only shows and asks.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "shell/dialog.h"

namespace kw {

// The longest time between the two clicks of a double click, where the
// front end does not know the desktop's setting.
inline constexpr std::chrono::milliseconds kDoubleClickInterval{500};

class ShellUi {
 public:
  virtual ~ShellUi() = default;

  // Repaints the status line with the shell's status text.
  virtual void SetStatusText(std::string_view text) = 0;
  // Repaints the counter at once with this text ("" clears it).
  virtual void DrawCounter(std::string_view counterText) = 0;
  virtual void BeginBusy() = 0;  // hourglass cursor
  virtual void EndBusy() = 0;    // arrow cursor
  virtual void Beep() = 0;       // the default beep
  // True when a 200 ms timer tick has come due since the last one; takes the
  // tick, so the caller redraws the counter once per tick.
  virtual bool TimerTickDue() = 0;
  // Runs a modal dialog (alert boxes, the file dialog, the file
  // information, the about box); its result, or kDialogNotCreated.
  virtual int RunDialog(const DialogTemplate& dialog, DialogProcedure& procedure) = 0;
  // The desktop's longest time between the two clicks of a double click.
  virtual std::chrono::milliseconds DoubleClickInterval() const { return kDoubleClickInterval; }
  // Runs the conversion part of a command (from its status text to its
  // completion text) and returns when it has ended. A window front end runs
  // it on a worker thread: the window keeps painting and takes no input
  // meanwhile, and the calls above, made by the conversion, reach it from
  // that thread. Elsewhere it simply runs here.
  virtual void RunConversion(const std::function<void()>& conversion) { conversion(); }
};

}  // namespace kw
