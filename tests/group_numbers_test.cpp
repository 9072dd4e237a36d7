#include "CONVERT/DXFK3G/group_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace kw::dxfk3g {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(GroupNumbers, RealsReadFromTheStartOfTheValue) {
  struct Case {
    const char* value;
    double expected;
  };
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
  EXPECT_TRUE(std::signbit(ParseGroupReal("-0.0")));
  EXPECT_TRUE(std::signbit(ParseGroupReal("-1e-999")));
  // Many digits are read exactly as a shorter text of the same number.
  EXPECT_EQ(ParseGroupReal("0.1000000000000000000000000000000000000000001"), 0.1);
  EXPECT_EQ(ParseGroupReal(std::string(250, '9') + "e-250"), 1.0);
}

TEST(GroupNumbers, IntegersReadFromTheStartOfTheValue) {
  struct Case {
    const char* value;
    std::int16_t expected;
  };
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
  const Case cases[] = {
      {"0", 0},          {"  0", 0},         {"10 ", 10},       {" 999\t", 999},    {"-1", -1},
      {"+8", 8},         {"1071", 1071},     {"32767", 32767},  {"-32768", -32768},
      {"32768", std::nullopt},  {"", std::nullopt},      {"  ", std::nullopt},  {"X2", std::nullopt},
      {"10abc", std::nullopt},  {"1 0", std::nullopt},   {"1.0", std::nullopt}, {"SECTION", std::nullopt},
  };
  for (const Case& c : cases) {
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
