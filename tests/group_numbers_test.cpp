/*
 * Checks the three group-value readers against tables of texts: ParseGroupReal and ParseGroupInt
 * read a number from the start of a value and ignore what follows, while ParseGroupCode accepts a
 * line only if it holds a whole number and nothing else but blanks. The real reader is also
 * compared bit for bit with std::from_chars on generated texts. Each table row names its input in
 * the failure message, so one wrong row does not hide the others.
 */
#include "CONVERT/DXFK3G/group_numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kw::dxfk3g {
namespace {

// An exponent too large for a double reads as infinity rather than failing.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(GroupNumbers, RealsReadFromTheStartOfTheValue) {
  struct Case {
    const char* value;
    double expected;
  };
  // A text with no leading digit reads as 0. The number ends at the first character that cannot
  // continue it: "0,5" stops at the comma, "1e" and "1e-x" drop the exponent that has no digits,
  // and "3.5e2.7" ends at the second point and gives 350.
  const Case cases[] = {
      {"0.5", 0.5},        {"12", 12.0},          {"-3.25", -3.25},    {"+3.25", 3.25},
      {"5.", 5.0},         {" \t\v\f7.5", 7.5},   {"1e3", 1000.0},     {"1E3", 1000.0},
      {"2.5e-2", 0.025},   {"-2.5E+2", -250.0},   {"5.e1", 50.0},      {"1e999", kInfinity},
      {"-1e999", -kInfinity}, {"1e-999", 0.0},    {"0e999", 0.0},      {"1000000e-6", 1.0},
      // Whatever follows the number is not looked at.
      {"7.5 mm", 7.5},     {"7.5.1", 7.5},        {"0,5", 0.0},        {"12abc", 12.0},
      {"1e", 1.0},         {"1e+", 1.0},          {"1e-x", 1.0},       {"3.5e2.7", 350.0},
      // A digit must come first (after blanks and a sign).
      {".5", 0.0},         {"-.5", 0.0},          {"nan", 0.0},        {"inf", 0.0},
      {"-inf", 0.0},       {"", 0.0},             {"   ", 0.0},        {"- 5", 0.0},
      {"+-5", 0.0},        {"0x1p3", 0.0},        {"e5", 0.0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseGroupReal(c.value), c.expected) << '"' << c.value << '"';
  // EXPECT_EQ treats -0.0 as equal to 0.0, so the sign of a negative zero, written or from an
  // underflow, is checked on its own.
  EXPECT_TRUE(std::signbit(ParseGroupReal("-0.0")));
  EXPECT_TRUE(std::signbit(ParseGroupReal("-1e-999")));
  // Many digits are read exactly as a shorter text of the same number.
  EXPECT_EQ(ParseGroupReal("0.1000000000000000000000000000000000000000001"), 0.1);
  // 250 nines times ten to the -250 is 1 minus 10^-250, and the nearest double to that is 1.0.
  EXPECT_EQ(ParseGroupReal(std::string(250, '9') + "e-250"), 1.0);
}

// Numbers of few digits take a shorter way than the general conversion:
// both must give the same bits, including next to the limits of that way
// (2^53 for the digits, ten to the ±22 for the exponent).
TEST(GroupNumbers, RealsOfFewDigitsReadAsTheGeneralConversionDoes) {
  // A fixed seed makes every run generate the same texts, so a failure can be reproduced.
  std::mt19937_64 random(20261213);
  const auto digits = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  std::vector<std::string> texts = {"9007199254740991", "9007199254740992", "9007199254740993",
                                    "900719925474099.1", "1e22", "1e23", "1e-22", "1e-23",
                                    "4.35", "0.1", "123456789012345678", "0.000000000000000000000001"};
  for (int i = 0; i < 200000; ++i) {
    // Each text has 1 to 10 integer digits. Three in four get a fraction of 0 to 11 digits, and
    // one in four get an exponent from -30 to 29.
    std::string text = digits(1 + static_cast<int>(random() % 10));
    if (random() % 4 != 0) text += "." + digits(static_cast<int>(random() % 12));
    if (random() % 4 == 0) text += "e" + std::to_string(static_cast<int>(random() % 60) - 30);
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    double expected = 0.0;
    // from_chars is the reference. Its result is not checked because every generated text is a
    // valid number.
    std::from_chars(text.data(), text.data() + text.size(), expected);
    const double read = ParseGroupReal(text);
    // memcmp compares the bits rather than the values. ASSERT stops at the first mismatch, so one
    // fault does not flood the output across 200000 texts.
    ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text;
    // A leading minus must give exactly the negated value.
    ASSERT_EQ(ParseGroupReal("-" + text), -expected) << text;
  }
}

TEST(GroupNumbers, IntegersReadFromTheStartOfTheValue) {
  struct Case {
    const char* value;
    std::int16_t expected;
  };
  // Only the integer digits count: "12.7" gives 12 and "1e3" gives 1. Values beyond the int16
  // range clamp to 32767 or -32768. A blank between the sign and the digits gives 0.
  const Case cases[] = {
      {"0", 0},         {"62", 62},         {"-3", -3},        {"+7", 7},          {"  256", 256},
      {"\t 70", 70},    {"12.7", 12},       {"1e3", 1},        {"5 ", 5},          {"007", 7},
      {"32767", 32767}, {"32768", 32767},   {"99999999999", 32767},
      {"-32768", -32768}, {"-40000", -32768}, {"", 0},         {"x1", 0},          {"-", 0},
      {" - 1", 0},      {".5", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseGroupInt(c.value), c.expected) << '"' << c.value << '"';
}

TEST(GroupNumbers, GroupCodeLinesAreWholeNumbers) {
  struct Case {
    const char* line;
    std::optional<std::int16_t> expected;
  };
  // Unlike ParseGroupInt, an out-of-range value such as 32768 is rejected here rather than
  // clamped, and so is any text after the digits.
  const Case cases[] = {
      {"0", 0},          {"  0", 0},         {"10 ", 10},       {" 999\t", 999},    {"-1", -1},
      {"+8", 8},         {"1071", 1071},     {"32767", 32767},  {"-32768", -32768},
      {"32768", std::nullopt},  {"", std::nullopt},      {"  ", std::nullopt},  {"X2", std::nullopt},
      {"10abc", std::nullopt},  {"1 0", std::nullopt},   {"1.0", std::nullopt}, {"SECTION", std::nullopt},
  };
  for (const Case& c : cases) {
    // The sentinel shows whether a rejected line left the output untouched.
    std::int16_t code = 12345;
    const bool isNumber = ParseGroupCode(c.line, code);
    EXPECT_EQ(isNumber ? std::optional(code) : std::nullopt, c.expected) << '"' << c.line << '"';
    if (!isNumber) {
      EXPECT_EQ(code, 12345) << '"' << c.line << '"';
    }
  }
}

}  // namespace
}  // namespace kw::dxfk3g
