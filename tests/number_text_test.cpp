// Numbers as text without the locale.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include <locale.h>

#include "base/number_text.h"

namespace kw::number_text {
namespace {

// What "%lf" prints in the C locale, whatever locale the process is in.
std::string PrintfInTheCLocale(double value) {
  const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  const locale_t previous = uselocale(c);
  char text[400];
  const int length = std::snprintf(text, sizeof text, "%lf", value);
  uselocale(previous);
  freelocale(c);
  return std::string(text, static_cast<std::size_t>(length));
}

std::string FixedSixText(double value) {
  const NumberChars number = NumberChars::FixedSix(value);
  return std::string(number.View());
}

TEST(FixedSix, SameBytesAsPrintfInTheCLocale) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const double values[] = {0.0,
                           -0.0,
                           0.5,
                           -0.5,
                           1.0,
                           210.0,
                           297.0,
                           -105.0,
                           148.5,
                           1.0 / 3.0,
                           -2.0 / 3.0,
                           0.0000005,   // the tie rounds on the value's true binary digits
                           0.0000015,
                           0.0000025,
                           -0.0000004,  // a negative value that rounds to zero keeps its sign
                           -1e-300,
                           0.1234565,
                           2.675,
                           999999.9999995,
                           123456789.123456789,
                           9007199254740993.0,
                           1e21,
                           -1.5e200,
                           DBL_MAX,
                           -DBL_MAX,
                           DBL_MIN,
                           DBL_TRUE_MIN,
                           infinity,
                           -infinity,
                           nan,
                           -nan};
  for (const double value : values)
    EXPECT_EQ(FixedSixText(value), PrintfInTheCLocale(value)) << PrintfInTheCLocale(value);
}

TEST(FixedSix, ExamplesSpelledOut) {
  EXPECT_EQ(FixedSixText(0.5), "0.500000");
  EXPECT_EQ(FixedSixText(-0.0), "-0.000000");
  EXPECT_EQ(FixedSixText(1e21), "1000000000000000000000.000000");
  EXPECT_EQ(FixedSixText(-DBL_MAX).size(), 317u);
}

struct DecimalCase {
  std::int64_t value;
  std::size_t minDigits;
  const char* text;
};

TEST(Decimal, DigitsSignAndLeadingZeros) {
  const DecimalCase cases[] = {
      {0, 1, "0"},
      {7, 1, "7"},
      {-12, 1, "-12"},
      {12345, 1, "12345"},
      {5, 3, "005"},
      {45, 2, "45"},
      {1234, 3, "1234"},
      {-5, 3, "-005"},
      {0, 3, "000"},
      {INT64_MAX, 1, "9223372036854775807"},
      {INT64_MIN, 1, "-9223372036854775808"},
      {1, 40, "00000000000000000001"},  // at most 20 digits
  };
  for (const DecimalCase& c : cases) {
    const NumberChars number = NumberChars::Decimal(c.value, c.minDigits);
    EXPECT_EQ(number.View(), c.text) << c.value;
    EXPECT_EQ(DecimalText(c.value, c.minDigits), c.text) << c.value;
  }
}

}  // namespace
}  // namespace kw::number_text
