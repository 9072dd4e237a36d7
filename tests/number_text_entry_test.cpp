// Numbers in the edit fields of the parameter dialogs: shown with a decimal
// comma, typed with fractions, and the same under a German locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>

#include "base/number_text_entry.h"
#include "testkit/temp_folder.h"

namespace kw::number_text {
namespace {

struct FormatCase {
  double value;
  int width;
  int precision;
  const char* text;
};

const FormatCase kFormatCases[] = {
    {210.0, 30, 5, "210,0"},
    {1.3333333333333333, 30, 2, "1,33"},
    {2.5e6, 30, 5, "2,50000e+006"},
    {1.25, 30, 5, "1,25"},
    {2.0, 30, 4, "2,0"},
    {0.001, 30, 4, "0,001"},
    {-2.25, 30, 8, "-2,25"},
    {0.00004, 30, 4, "0,0"},         // rounds to zeros, one stays
    {999999.5, 30, 4, "999999,5"},   // still below a million
    {1e6, 30, 4, "1,0000e+006"},     // the exponent form keeps its zeros
    {-1.5e-7, 30, 4, "-0,0"},
    {1.5e100, 30, 8, "1,50000000e+100"},
    {123.456, 8, 5, "123,456"},       // width 8 leaves 8 - 3 - 2 = 3 decimals
    {123.456, 3, 5, "123,456"},       // a width below 8 counts as 8
    {1234.5678, 8, 5, "1234,57"},     // 8 - 4 - 2 = 2 decimals
    {2.5e6, 10, 5, "2,50e+006"},      // 10 - 8 = 2 decimals
    {7.0, 30, 0, "7"},                // no decimals, no zeros taken off
    {kNoValue, 30, 4, ""},
    {std::numeric_limits<double>::infinity(), 30, 4, ""},
    {std::numeric_limits<double>::quiet_NaN(), 30, 4, ""},
};

TEST(FormatNumber, DecimalCommaTrailingZerosAndExponent) {
  for (const FormatCase& c : kFormatCases)
    EXPECT_EQ(FormatNumber(c.value, c.width, c.precision, ','), c.text) << c.value << " " << c.width;
  EXPECT_EQ(FormatNumber(1.5, 30, 4, '.'), "1.5");
}

struct ParseCase {
  const char* text;
  double value;
};

const ParseCase kParseCases[] = {
    {"1 1/2", 1.5},
    {"3/4", 0.75},
    {"-2 1/4", -2.25},
    {"1 -1/2", 1.5},       // the fraction's magnitude goes away from zero
    {"-0 1/2", 0.5},       // a whole part of -0 is not below zero
    {"1/0", 1.0},          // the fraction is refused, the plain 1 is read
    {"1 1/0", 1.0},
    {"12,5", 12.5},
    {"12.5", 12.5},
    {"0,5/2", 0.25},
    {"12 mm", 12.0},
    {"  7", 7.0},
    {"+3", 3.0},
    {"1e100", 1e100},
    {"-1e100", -1e100},
    {"2,5e3", 2500.0},
    {"", kNoValue},
    {"mm", kNoValue},
    {"/2", kNoValue},
    {"1e200", kNoValue},
    {"-1e101", kNoValue},
    {"1e400", kNoValue},
    {"1 1e300/1e-300", kNoValue},  // the sum is beyond the range of a double
    {"inf", kNoValue},
    {"-infinity", kNoValue},
    {"nan", kNoValue},
    {"+-1", kNoValue},
};

TEST(ParseNumber, MixedNumbersFractionsAndPlainNumbers) {
  for (const ParseCase& c : kParseCases) EXPECT_EQ(ParseNumber(c.text, ','), c.value) << '"' << c.text << '"';
}

struct LongCase {
  const char* text;
  std::int32_t value;
};

TEST(ParseLong, IntegerAtTheStartOrTheFailureValue) {
  const LongCase cases[] = {
      {"64", 64},     {" 256", 256},       {"-12", -12},  {"+5", 5},        {"64 KB", 64},
      {"64,5", 64},   {"", kNoLong},       {"KB", kNoLong}, {"-", kNoLong},
      {"99999999999", 2147483647},  {"-99999999999", -2147483647 - 1},
  };
  for (const LongCase& c : cases) EXPECT_EQ(ParseLong(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(FormatLong(64), "64");
  EXPECT_EQ(FormatLong(-2147483647 - 1), "-2147483648");
}

// A German locale prints "%lf" with a comma and reads "0.5" as 0. Either the
// system has one, or one is built from the system's locale sources into a
// folder of the test's own.
bool SetGermanLocale(const testkit::TempFolder& folder) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) return true;
  const std::string command = "localedef -i de_DE -f UTF-8 '" + folder.Path() + "de_DE.UTF-8' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return false;
  setenv("LOCPATH", folder.Path().c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

TEST(NumberEntry, AGermanLocaleChangesNoByte) {
  testkit::TempFolder folder;
  if (!SetGermanLocale(folder)) GTEST_SKIP() << "no German locale can be made here";
  // The locale is in force: the C library now reads a full stop as the end
  // of a number.
  EXPECT_EQ(std::strtod("0.5", nullptr), 0.0);
  for (const FormatCase& c : kFormatCases)
    EXPECT_EQ(FormatNumber(c.value, c.width, c.precision, ','), c.text) << c.value;
  for (const ParseCase& c : kParseCases) EXPECT_EQ(ParseNumber(c.text, ','), c.value) << c.text;
  EXPECT_EQ(ParseLong("64"), 64);
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
}

}  // namespace
}  // namespace kw::number_text
