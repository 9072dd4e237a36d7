// The 200 ms timer of the main window, seen from code that runs while no
// event loop does: a tick is due when a period has passed since the last one.
#pragma once

#include <time.h>

#include <chrono>

namespace kw {

inline constexpr std::chrono::milliseconds kTimerPeriod{200};

class TimerTick {
 public:
  // True once per elapsed period; taking it starts the next period.
  bool Due() {
    const std::chrono::nanoseconds now = Now();
    if (now - last_ < kTimerPeriod) return false;
    last_ = now;
    return true;
  }

 private:
  // Conversions ask once per object: where there is a coarse monotonic clock
  // it is read instead of the precise one, for a fraction of the cost. Its
  // resolution of a few milliseconds is nothing against the period.
  static std::chrono::nanoseconds Now() {
#ifdef CLOCK_MONOTONIC_COARSE
    timespec time{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
#else
    return std::chrono::steady_clock::now().time_since_epoch();
#endif
  }

  std::chrono::nanoseconds last_ = Now();
};

}  // namespace kw
