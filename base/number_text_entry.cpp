#include "base/number_text_entry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/number_text.h"

namespace kw::number_text {

namespace {

constexpr double kLargestEntry = 1e100;
constexpr double kMillion = 1000000.0;

// The blanks a number may follow: those of the C locale's isspace, which
// itself would follow the locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

void SkipBlanks(std::string_view text, std::size_t& position) {
  while (position < text.size() && IsBlank(text[position])) ++position;
}

int IntegerDigits(double magnitude) {
  int digits = 1;
  for (double limit = 10.0; digits < 6 && magnitude >= limit; limit *= 10.0) ++digits;
  return digits;
}

// Fixed-point text with `decimals` decimals, the zeros at its end taken off
// while one decimal stays.
std::string FixedText(double value, int decimals) {
  std::string text(static_cast<std::size_t>(decimals) + 16, '\0');
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  while (text.back() == '0' && text.size() > point + 2) text.pop_back();
  return text;
}

// Mantissa with `decimals` decimals, "e", sign and at least three exponent
// digits: std::to_chars writes two ("2.50000e+06"), the dialogs show three.
std::string ExponentText(double value, int decimals) {
  std::string text(static_cast<std::size_t>(decimals) + 16, '\0');
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific, decimals);
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  const std::size_t digitsStart = text.find('e') + 2;  // after "e" and its sign
  const std::size_t digits = text.size() - digitsStart;
  if (digits < 3) text.insert(digitsStart, 3 - digits, '0');
  return text;
}

// One number as "%le" reads it: blanks, an optional sign, the digits with
// their decimal point and exponent. Nothing for a text that holds none, and
// for "inf", "nan" and numbers beyond the range of a double, which are no
// values a dialog can take.
std::optional<double> ReadNumber(std::string_view text, std::size_t& position) {
  SkipBlanks(text, position);
  std::size_t start = position;
  // std::from_chars takes a minus sign only.
  if (start < text.size() && text[start] == '+' && (start + 1 == text.size() || text[start + 1] != '-')) ++start;
  double value = 0.0;
  const char* const begin = text.data() + start;
  const auto result = std::from_chars(begin, text.data() + text.size(), value, std::chars_format::general);
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  position = static_cast<std::size_t>(result.ptr - text.data());
  return value;
}

// "whole numerator/denominator"
std::optional<double> ReadMixedNumber(std::string_view text) {
  std::size_t position = 0;
  const std::optional<double> whole = ReadNumber(text, position);
  if (!whole) return std::nullopt;
  const std::optional<double> numerator = ReadNumber(text, position);
  if (!numerator || position >= text.size() || text[position] != '/') return std::nullopt;
  ++position;
  const std::optional<double> denominator = ReadNumber(text, position);
  if (!denominator || *denominator == 0.0) return std::nullopt;
  const double fraction = std::fabs(*numerator / *denominator);
  return *whole >= 0.0 ? *whole + fraction : *whole - fraction;
}

// "numerator/denominator"
std::optional<double> ReadFraction(std::string_view text) {
  std::size_t position = 0;
  const std::optional<double> numerator = ReadNumber(text, position);
  if (!numerator || position >= text.size() || text[position] != '/') return std::nullopt;
  ++position;
  const std::optional<double> denominator = ReadNumber(text, position);
  if (!denominator || *denominator == 0.0) return std::nullopt;
  return *numerator / *denominator;
}

}  // namespace

std::string FormatNumber(double value, int width, int precision, char decimalSeparator) {
  if (value == kNoValue || !std::isfinite(value)) return {};
  width = std::max(width, 8);
  precision = std::max(precision, 0);
  const double magnitude = std::fabs(value);
  std::string text = magnitude < kMillion
                         ? FixedText(value, std::min(precision, width - IntegerDigits(magnitude) - 2))
                         : ExponentText(value, std::min(precision, width - 8));
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

double ParseNumber(std::string_view text, char decimalSeparator) {
  if (text.empty()) return kNoValue;
  std::string pointed(text);
  std::replace(pointed.begin(), pointed.end(), decimalSeparator, '.');
  std::optional<double> value = ReadMixedNumber(pointed);
  if (!value) value = ReadFraction(pointed);
  if (!value) {
    std::size_t position = 0;
    value = ReadNumber(pointed, position);
  }
  if (!value || !std::isfinite(*value) || *value < -kLargestEntry || *value > kLargestEntry) return kNoValue;
  return *value;
}

std::string FormatLong(std::int32_t value) { return DecimalText(value); }

std::int32_t ParseLong(std::string_view text) {
  std::size_t position = 0;
  SkipBlanks(text, position);
  bool negative = false;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) negative = text[position++] == '-';
  constexpr std::int64_t largest = 2147483647;
  std::int64_t magnitude = 0;
  const std::size_t digitsStart = position;
  for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position)
    magnitude = std::min(magnitude * 10 + (text[position] - '0'), largest + 1);
  if (position == digitsStart) return kNoLong;
  const std::int64_t value = negative ? -magnitude : std::min(magnitude, largest);
  return static_cast<std::int32_t>(value);
}

}  // namespace kw::number_text
