/*
 * Expands "#" patterns one character at a time from the fields of a std::tm, taking German names
 * from fixed tables, and holds the twelve date-and-time styles whose date and time halves are
 * split at the last ", ".
 */
#include "shell/time_format.h"

#include "base/number_text.h"

namespace kw {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames{"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                                                       "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
// Indexed by tm_wday, so Sunday comes first at 0.
constexpr std::array<std::string_view, 7> kWeekdayNames{"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                        "Donnerstag", "Freitag", "Sonnabend"};

template <std::size_t N>
std::string_view Name(const std::array<std::string_view, N>& names, int index) {
  // An index outside the table, as from an unnormalised std::tm, gives an empty name instead of
  // reading past it.
  return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)] : std::string_view();
}

std::string Placeholder(const std::tm& time, char kind) {
  using number_text::DecimalText;
  switch (kind) {
    case 'D': return std::string(Name(kWeekdayNames, time.tm_wday));
    case 'd': return DecimalText(time.tm_mday);
    case 'O': return std::string(Name(kMonthNames, time.tm_mon));
    case 'o': return DecimalText(time.tm_mon + 1);
    case 'Y': return DecimalText(time.tm_year + 1900);
    // tm_year 97 gives 1997 and then 97.
    case 'y': return DecimalText((time.tm_year + 1900) % 100, 2);
    case 'h': return DecimalText(time.tm_hour);
    // Hour 0 reads 12, 12 stays 12 and 13 becomes 1.
    case 'a': return DecimalText(time.tm_hour % 12 == 0 ? 12 : time.tm_hour % 12);
    case 'm': return DecimalText(time.tm_min, 2);
    case 's': return DecimalText(time.tm_sec, 2);
    case 'p': return time.tm_hour < 12 ? "am" : "pm";
    default: return std::string(1, kind);
  }
}

}  // namespace

std::string FormatTime(const std::tm& time, std::string_view pattern) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '#') {
      text.push_back(pattern[i]);
    } else if (i + 1 < pattern.size()) {
      text += Placeholder(time, pattern[++i]);
    }
  }
  return text;
}

std::optional<std::tm> LocalCalendarTime(std::chrono::system_clock::time_point moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  // The programs run one thread; the shared result of localtime is copied at once.
  const std::tm* local = std::localtime(&seconds);
  if (local == nullptr) return std::nullopt;
  return *local;
}

std::string TimeStyle::DateOnly() const {
  // Without ", " rfind gives npos, and substr from 0 to npos keeps the whole text; for "#D, #d. #O
  // #Y, #h.#m Uhr" the last comma keeps "#D, #d. #O #Y" together.
  const std::size_t comma = dateAndTime.rfind(", ");
  return std::string(dateAndTime.substr(0, comma));
}

std::string TimeStyle::TimeOnly() const {
  const std::size_t comma = dateAndTime.rfind(", ");
  // The 2 skips the comma and its space.
  return comma == std::string_view::npos ? std::string() : std::string(dateAndTime.substr(comma + 2));
}

const std::array<TimeStyle, 12> kTimeStyles{{
    {"#D, #d. #O #Y, #h.#m Uhr"},
    {"#d. #O #Y, #h.#m Uhr"},
    {"#d.#o.#Y, #h.#m Uhr"},
    {"#d.#o.#y, #h.#m Uhr"},
    {"#d.#o.#y, #a:#m #p"},
    {"#d.#o.#y, #h:#m h"},
    {"#d-#o-#y, #a:#m #p"},
    {"#d-#o-#y, #h:#m h"},
    {"#o/#d/#Y, #a:#m #p"},
    {"#o/#d/#Y, #h:#m h"},
    {"#o/#d/#y, #a:#m #p"},
    {"#o/#d/#y, #h:#m h"},
}};

}  // namespace kw
