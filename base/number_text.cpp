#include "base/number_text.h"

#include <algorithm>
#include <array>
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

char* PutWhole(char* out, std::uint64_t value) {
  char digits[kMaxDigits];
  char* const end = digits + kMaxDigits;
  char* first = end;
  while (value >= 100) {
    first -= 2;
    PutPair(first, value % 100);
    value /= 100;
  }
  if (value >= 10) {
    first -= 2;
    PutPair(first, value);
  } else {
    *--first = static_cast<char>('0' + value);
  }
  const auto count = static_cast<std::size_t>(end - first);
  std::memcpy(out, first, count);
  return out + count;
}

// The millionths of `magnitude` (not negative) rounded as "%lf" rounds:
// to the nearest of the value's exact binary digits, a tie to even. The
// product with a million is rounded once; unless it is rounded to a half
// exactly, it lies on the same side of every half as the exact product, so
// rounding it gives the same. At a half, the part the multiplication
// rounded away (exact through fma) tells the side, and none is a true tie.
// False when the product reaches 2^52, or is no number.
bool RoundedMillionths(double magnitude, std::uint64_t& millionths) {
  const double product = magnitude * kMillion;
  if (!(product < kShortcutLimit)) return false;
  const auto whole = static_cast<std::uint64_t>(product);
  const double fraction = product - static_cast<double>(whole);
  millionths = whole;
  if (fraction > 0.5) {
    ++millionths;
  } else if (fraction == 0.5) {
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
  if (std::signbit(value)) *out++ = '-';
  out = PutWhole(out, millionths / kMillionWhole);
  *out++ = '.';
  const std::uint64_t fraction = millionths % kMillionWhole;
  out = PutPair(out, fraction / 10000);
  out = PutPair(out, fraction / 100 % 100);
  return PutPair(out, fraction % 100);
}

std::string DecimalText(std::int64_t value, std::size_t minDigits) {
  const NumberChars number = NumberChars::Decimal(value, minDigits);
  return std::string(number.View());
}

}  // namespace kw::number_text
