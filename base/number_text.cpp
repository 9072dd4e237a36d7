#include "base/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace kw::number_text {

namespace {

constexpr std::size_t kMaxDigits = 20;

// "00" to "99", two characters each: digits are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

constexpr double kMillion = 1e6;
constexpr std::uint64_t kMillionWhole = 1000000;
// Below 2^52 every half of a whole number is a double, and the whole part
// and the fraction of a double are exact: the shortcut works there.
constexpr double kShortcutLimit = 4503599627370496.0;

char* PutPair(char* out, std::uint64_t pair) {
  std::memcpy(out, &kDigitPairs[2 * pair], 2);
  return out + 2;
}

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// How many decimal digits `value` has. Without a loop or a branch: the
// bit width times log10(2) is that count or one less.
std::size_t DigitCount(std::uint64_t value) {
  const std::uint64_t atLeastOne = value | 1;
  const auto guess = static_cast<std::size_t>(std::bit_width(atLeastOne)) * 1233 >> 12;
  return guess + (atLeastOne >= kPowersOfTen[guess] ? 1 : 0);
}

// The digits of `value`, written from the last pair backwards.
char* PutWhole(char* out, std::uint64_t value) {
  char* const end = out + DigitCount(value);
  char* digit = end;
  while (value >= 100) {
    digit -= 2;
    PutPair(digit, value % 100);
    value /= 100;
  }
  if (value >= 10)
    PutPair(digit - 2, value);
  else
    digit[-1] = static_cast<char>('0' + value);
  return end;
}

// The millionths of `magnitude` (not negative) rounded as "%lf" rounds:
// to the nearest of the value's exact binary digits, a tie to even. The
// product with a million is rounded once; unless it is rounded to a half
// exactly, it lies on the same side of every half as the exact product, so
// rounding it gives the same. At a half, the part the multiplication
// rounded away (exact through fma) tells the side; when nothing was rounded
// away, the value is a true tie and goes to the even neighbour.
// False when the product reaches 2^52, or is no number.
bool RoundedMillionths(double magnitude, std::uint64_t& millionths) {
  const double product = magnitude * kMillion;
  if (!(product < kShortcutLimit)) return false;
  const auto whole = static_cast<std::uint64_t>(product);
  const double fraction = product - static_cast<double>(whole);
  // Coordinates round up or down at random: no branch for that.
  millionths = whole + (fraction > 0.5 ? 1 : 0);
  if (fraction == 0.5) {
    const double roundedAway = std::fma(magnitude, kMillion, -product);
    if (roundedAway > 0.0 || (roundedAway == 0.0 && whole % 2 == 1)) ++millionths;
  }
  return true;
}

}  // namespace

NumberChars NumberChars::Decimal(std::int64_t value, std::size_t minDigits) {
  // The magnitude as unsigned, so that the smallest value has one too.
  const std::uint64_t magnitude =
      value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char digits[kMaxDigits];
  const char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const auto digitCount = static_cast<std::size_t>(digitsEnd - digits);

  NumberChars number;
  if (value < 0) number.chars_[number.length_++] = '-';
  for (std::size_t pad = digitCount; pad < std::min(minDigits, kMaxDigits); ++pad) number.chars_[number.length_++] = '0';
  for (const char* digit = digits; digit != digitsEnd; ++digit) number.chars_[number.length_++] = *digit;
  return number;
}

NumberChars NumberChars::FixedSix(double value) {
  NumberChars number;
  number.length_ = static_cast<std::size_t>(PutFixedSix(number.chars_.data(), value) - number.chars_.data());
  return number;
}

char* PutFixedSix(char* out, double value) {
  std::uint64_t millionths = 0;
  if (!RoundedMillionths(std::fabs(value), millionths))
    return std::to_chars(out, out + kMaxFixedSixLength, value, std::chars_format::fixed, 6).ptr;
  // The sign is written in any case and kept only for negative values:
  // coordinates change sign at random.
  *out = '-';
  out += std::signbit(value) ? 1 : 0;
  out = PutWhole(out, millionths / kMillionWhole);
  *out++ = '.';
  const auto fraction = static_cast<std::uint32_t>(millionths % kMillionWhole);
  out = PutPair(out, fraction / 10000);
  out = PutPair(out, fraction / 100 % 100);
  return PutPair(out, fraction % 100);
}

std::string DecimalText(std::int64_t value, std::size_t minDigits) {
  const NumberChars number = NumberChars::Decimal(value, minDigits);
  return std::string(number.View());
}

}  // namespace kw::number_text
