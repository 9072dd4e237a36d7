#include "base/number_text.h"

#include <algorithm>
#include <charconv>

namespace kw::number_text {

namespace {

constexpr std::size_t kMaxDigits = 20;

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
  char* const begin = number.chars_.data();
  const auto result = std::to_chars(begin, begin + number.chars_.size(), value, std::chars_format::fixed, 6);
  number.length_ = static_cast<std::size_t>(result.ptr - begin);
  return number;
}

std::string DecimalText(std::int64_t value, std::size_t minDigits) {
  const NumberChars number = NumberChars::Decimal(value, minDigits);
  return std::string(number.View());
}

}  // namespace kw::number_text
