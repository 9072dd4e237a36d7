/*
 * Tests that FormatTime replaces '#' placeholders in a pattern with parts of a std::tm, including
 * German weekday and month names, unpadded hours, a 12-hour clock with am/pm, '##' as a literal
 * '#' and a trailing lone '#' dropped. Also checks how kTimeStyles entries split into date and
 * time patterns, and that DecodeWindows1252 yields UTF-8.
 */
#include "shell/time_format.h"

#include <gtest/gtest.h>

#include "shell/windows1252.h"

namespace kw {
namespace {

std::tm At(int year, int month, int day, int hour, int minute, int second = 0) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  // mktime runs on a copy because it may normalise the fields and adjust the hour for daylight
  // saving. Only its weekday is kept, so the tested fields stay exactly as given.
  std::tm copy = time;
  std::mktime(&copy);  // fills in the weekday
  time.tm_wday = copy.tm_wday;
  return time;
}

TEST(FormatTime, Placeholders) {
  struct Case {
    std::tm time;
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {
      {At(1997, 3, 3, 14, 5), "#D, #d. #O #Y", "Montag, 3. März 1997"},
      {At(1997, 3, 3, 14, 5), "#h.#m Uhr", "14.05 Uhr"},
      {At(1997, 3, 3, 9, 5), "#h.#m Uhr", "9.05 Uhr"},
      {At(1997, 3, 3, 0, 0), "#a:#m #p", "12:00 am"},
      {At(1997, 3, 3, 13, 30), "#a:#m #p", "1:30 pm"},
      {At(1997, 3, 3, 12, 0), "#a #p", "12 pm"},
      {At(2005, 11, 5, 7, 8, 9), "#o/#d/#y #s", "11/5/05 09"},
      {At(2005, 11, 6, 7, 8), "#D", "Sonntag"},
      {At(2005, 11, 5, 7, 8), "#D #x##", "Sonnabend x#"},
      {At(1997, 3, 3, 14, 5), "Ende #", "Ende "},
      {At(1997, 3, 3, 14, 5), "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatTime(c.time, c.pattern), c.text) << c.pattern;
}

TEST(FormatTime, StylesSplitIntoDateAndTime) {
  EXPECT_EQ(kTimeStyles[1].DateOnly(), "#d. #O #Y");
  EXPECT_EQ(kTimeStyles[1].TimeOnly(), "#h.#m Uhr");
  EXPECT_EQ(kTimeStyles[0].DateOnly(), "#D, #d. #O #Y");
  const std::tm time = At(1997, 3, 3, 14, 5);
  const std::string expected[] = {
      "Montag, 3. März 1997, 14.05 Uhr", "3. März 1997, 14.05 Uhr", "3.3.1997, 14.05 Uhr", "3.3.97, 14.05 Uhr",
      "3.3.97, 2:05 pm",                 "3.3.97, 14:05 h",         "3-3-97, 2:05 pm",     "3-3-97, 14:05 h",
      "3/3/1997, 2:05 pm",               "3/3/1997, 14:05 h",       "3/3/97, 2:05 pm",     "3/3/97, 14:05 h",
  };
  // Each style formats the same time, 3 March 1997 at 14:05. The results are compared in
  // kTimeStyles order.
  for (std::size_t i = 0; i < kTimeStyles.size(); ++i)
    EXPECT_EQ(FormatTime(time, kTimeStyles[i].dateAndTime), expected[i]) << i;
}

TEST(Windows1252, DecodesToUtf8) {
  // The literal is split after each escape so that letters such as 'e' are not read as more hex
  // digits. Byte 0x81 has no Windows-1252 character and becomes U+FFFD.
  EXPECT_EQ(DecodeWindows1252("Gr\xF6\xDF" "e \x80 \x84" "a\x93 \x81"), "Größe € „a“ \xEF\xBF\xBD");
  EXPECT_EQ(DecodeWindows1252("plain"), "plain");
}

}  // namespace
}  // namespace kw
