// The 200 ms timer of the main window, seen from code that runs while no
// event loop does: a tick is due when a period has passed since the last one.
#pragma once

#include <chrono>

namespace kw {

inline constexpr std::chrono::milliseconds kTimerPeriod{200};

class TimerTick {
 public:
  // True once per elapsed period; taking it starts the next period.
  bool Due() {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < kTimerPeriod) return false;
    last_ = now;
    return true;
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace kw
