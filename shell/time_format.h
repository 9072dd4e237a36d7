// German date and time texts from "#" patterns: "#D, #d. #O #Y" gives
// "Montag, 3. März 1997", "#h.#m Uhr" gives "14.05 Uhr".
//
// Placeholders: D weekday name, d day, O month name, o month number, Y year,
// y year modulo 100 (two digits), h hour 0..23, a hour on a 12-hour clock,
// m minute (two digits), s second (two digits), p "am" or "pm"; "#" before
// any other character gives that character.
#pragma once

#include <array>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

std::string FormatTime(const std::tm& time, std::string_view pattern);

// The local calendar time of a moment, or nothing when it has none.
std::optional<std::tm> LocalCalendarTime(std::chrono::system_clock::time_point moment);

struct TimeStyle {
  std::string_view dateAndTime;
  std::string DateOnly() const;  // the part before the last ", "
  std::string TimeOnly() const;  // the part after it
};

// The twelve styles; the file information uses the first.
extern const std::array<TimeStyle, 12> kTimeStyles;

}  // namespace kw
