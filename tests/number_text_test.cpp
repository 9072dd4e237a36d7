// Numbers as text without the locale.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <locale.h>

#include "base/number_text.h"

namespace kw::number_text {
namespace {

// While it lives, this thread formats in the C locale, whatever locale the
// process is in.
class CLocale {
 public:
  CLocale() : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))), previous_(uselocale(c_)) {}
  ~CLocale() {
    uselocale(previous_);
    freelocale(c_);
  }
  CLocale(const CLocale&) = delete;
  CLocale& operator=(const CLocale&) = delete;

 private:
  locale_t c_;
  locale_t previous_;
};

// What "%lf" prints; call it under CLocale.
std::string Printf(double value) {
  char text[400];
  const int length = std::snprintf(text, sizeof text, "%lf", value);
  return std::string(text, static_cast<std::size_t>(length));
}

std::string FixedSixText(double value) {
  const NumberChars number = NumberChars::FixedSix(value);
  return std::string(number.View());
}

// Both signs of each value, and the doubles right below and above it.
void AddWithNeighbours(std::vector<double>& values, double value) {
  for (const double v : {value, -value}) {
    values.push_back(v);
    values.push_back(std::nextafter(v, -std::numeric_limits<double>::infinity()));
    values.push_back(std::nextafter(v, std::numeric_limits<double>::infinity()));
  }
}

// The formatter has a shortcut for values whose millionths stay below 2^52
// and std::to_chars beyond: both against printf, on values chosen where
// rounding is hard and on a fixed-seed random set.
TEST(FixedSix, SameBytesAsPrintfInTheCLocale) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const double shortcutLimit = 0x1p52 / 1e6;
  std::vector<double> values = {0.0,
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
                                -DBL_TRUE_MIN,
                                infinity,
                                -infinity,
                                nan,
                                -nan};
  // The half of a millionth and the boundaries of the first digits.
  for (const double boundary : {0.0000005, 0.0000004999999, 0.0000015, 0.0000095, 0.9999995, 9.9999995, 0.0000105})
    AddWithNeighbours(values, boundary);
  // Exact ties at the seventh decimal are the odd multiples of 1/128: to
  // the even neighbour, and the doubles next to them away from it.
  for (const double k : {1.0, 3.0, 5.0, 127.0, 129.0, 255.0, 1001.0, 123457.0, 1e9 + 1.0})
    AddWithNeighbours(values, k / 128.0);
  // The ends of the shortcut, and a million times values that round to
  // exactly 2^52.
  AddWithNeighbours(values, shortcutLimit);
  AddWithNeighbours(values, std::nextafter(shortcutLimit, 0.0));
  AddWithNeighbours(values, 4503599627.3704955);
  for (double power = 1e15; power < 1e301; power *= 1e15) AddWithNeighbours(values, power);
  for (const double whole : {1.0, 9.0, 10.0, 99.0, 100.0, 999999.0, 1e6, 4294967295.0, 4294967296.0})
    AddWithNeighbours(values, whole);

  std::mt19937_64 random(20240613);
  std::uniform_real_distribution<double> coordinate(-2000.0, 2000.0);
  std::uniform_real_distribution<double> nearLimit(0.9 * shortcutLimit, 1.1 * shortcutLimit);
  std::uniform_int_distribution<std::int64_t> tenMillionths(-100000000000, 100000000000);
  for (int k = 0; k < 50000; ++k) {
    values.push_back(coordinate(random));
    values.push_back(nearLimit(random));
    // Values with seven decimals ending in 5, the nearest doubles to ties.
    values.push_back(static_cast<double>(tenMillionths(random) / 10 * 10 + 5) / 1e7);
    // Any bits: every exponent, whole numbers, subnormals, NaNs.
    values.push_back(std::bit_cast<double>(random()));
    // Halves of millionths: odd ones are the doubles nearest to a tie, even
    // ones whole millionths.
    values.push_back(static_cast<double>(tenMillionths(random)) / 2e6);
  }

  const CLocale c;
  std::vector<std::string> differences;
  for (const double value : values) {
    const std::string expected = Printf(value);
    const std::string text = FixedSixText(value);
    if (text != expected && differences.size() < 10) differences.push_back(text + " for " + expected);
  }
  EXPECT_TRUE(differences.empty()) << ::testing::PrintToString(differences);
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
