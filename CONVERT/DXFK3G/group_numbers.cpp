#include "CONVERT/DXFK3G/group_numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>

namespace kw::dxfk3g {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// An integer read with an optional sign: its value held within ±(1 << 20)
// (far outside every range asked for), and where its digits end.
struct SignedDigits {
  std::int32_t value = 0;
  std::size_t digitsStart = 0;
  std::size_t end = 0;
  bool HasDigits() const { return end > digitsStart; }
};

constexpr std::int32_t kDigitsLimit = std::int32_t{1} << 20;

SignedDigits ReadSignedDigits(std::string_view text, std::size_t at) {
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  SignedDigits number;
  number.digitsStart = at;
  std::int32_t magnitude = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at)
    magnitude = std::min(magnitude * 10 + (text[at] - '0'), kDigitsLimit);
  number.value = negative ? -magnitude : magnitude;
  number.end = at;
  return number;
}

constexpr std::int32_t kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int32_t kInt16Max = std::numeric_limits<std::int16_t>::max();

// Whether the digits of a decimal number (integer digits, fraction digits,
// then the exponent) stand for a magnitude of at least 1. A number the
// double cannot hold overflows when it does and underflows when it does not.
bool AtLeastOne(std::string_view integerDigits, std::string_view fractionDigits, std::int32_t exponent) {
  const std::size_t firstInteger = integerDigits.find_first_not_of('0');
  if (firstInteger != std::string_view::npos)
    return static_cast<std::int64_t>(integerDigits.size() - firstInteger) - 1 + exponent >= 0;
  const std::size_t firstFraction = fractionDigits.find_first_not_of('0');
  if (firstFraction == std::string_view::npos) return false;
  return -static_cast<std::int64_t>(firstFraction) - 1 + exponent >= 0;
}

// Powers of ten a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kExactIntegerLimit = std::uint64_t{1} << 53;

// The decimal digits of a number as one integer, kept while it stays below
// 2^53 (a double holds every such integer).
struct Mantissa {
  std::uint64_t value = 0;
  bool exact = true;
};

// Passes over the digits from `at` on, adding them to the mantissa; returns
// where they end.
std::size_t AddDigits(std::string_view text, std::size_t at, Mantissa& mantissa) {
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    if (mantissa.value >= kExactIntegerLimit / 10) mantissa.exact = false;
    if (mantissa.exact) mantissa.value = mantissa.value * 10 + static_cast<std::uint64_t>(text[at] - '0');
  }
  return at;
}

// The mantissa times ten to `exponent` when the power of ten is exact as
// well: then one multiplication or division rounds as the general
// conversion does. Nothing otherwise.
std::optional<double> ExactlyRoundedValue(const Mantissa& mantissa, std::int32_t exponent) {
  if (!mantissa.exact || exponent < -22 || exponent > 22) return std::nullopt;
  const auto value = static_cast<double>(mantissa.value);
  const double power = kExactPowersOfTen[static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)];
  return exponent < 0 ? value / power : value * power;
}

// The form nearly every writer uses, an optional minus and at most 15
// digits with at most one point among them, the first before it, and
// nothing else, read in one pass. Fifteen digits stay below 2^53, so the
// digits are exact and one division by an exact power of ten rounds as the
// general conversion does. Nothing for any other form.
std::optional<double> ReadPlainDecimal(std::string_view value) {
  constexpr int kMostDigits = 15;
  const char* at = value.data();
  const char* const end = at + value.size();
  const bool negative = at < end && *at == '-';
  if (negative) ++at;
  if (at == end || !IsDigit(*at)) return std::nullopt;
  std::uint64_t mantissa = 0;
  int digits = 0;
  const char* point = nullptr;
  for (; at < end; ++at) {
    const auto digit = static_cast<unsigned>(static_cast<unsigned char>(*at)) - unsigned{'0'};
    if (digit < 10) {
      mantissa = mantissa * 10 + digit;
      ++digits;
    } else if (*at == '.' && point == nullptr) {
      point = at;
    } else {
      return std::nullopt;
    }
  }
  if (digits > kMostDigits) return std::nullopt;
  double magnitude = static_cast<double>(mantissa);
  if (point != nullptr) magnitude /= kExactPowersOfTen[static_cast<std::size_t>(end - point - 1)];
  return negative ? -magnitude : magnitude;
}

}  // namespace

bool ParseGroupCode(std::string_view line, std::int16_t& code) {
  // Read for every pair of the file: one pass, no more, and a plain flag
  // returned (an optional of a 16-bit value comes back through memory).
  const char* at = line.data();
  const char* const end = at + line.size();
  while (at < end && IsBlank(*at)) ++at;
  bool negative = false;
  if (at < end && (*at == '+' || *at == '-')) negative = *at++ == '-';
  const char* const digits = at;
  std::int32_t magnitude = 0;
  for (; at < end && IsDigit(*at); ++at)
    if (magnitude <= kInt16Max + 1) magnitude = magnitude * 10 + (*at - '0');
  if (at == digits) return false;
  while (at < end && IsBlank(*at)) ++at;
  if (at != end) return false;
  const std::int32_t value = negative ? -magnitude : magnitude;
  if (value < kInt16Min || value > kInt16Max) return false;
  code = static_cast<std::int16_t>(value);
  return true;
}

std::int16_t ParseGroupInt(std::string_view value) {
  const SignedDigits number = ReadSignedDigits(value, SkipBlanks(value, 0));
  return static_cast<std::int16_t>(std::clamp(number.value, kInt16Min, kInt16Max));
}

double ParseGroupReal(std::string_view value) {
  if (const std::optional<double> plain = ReadPlainDecimal(value)) return *plain;
  std::size_t at = SkipBlanks(value, 0);
  bool negative = false;
  if (at < value.size() && (value[at] == '+' || value[at] == '-')) negative = value[at++] == '-';
  const std::size_t integerStart = at;
  Mantissa mantissa;
  const std::size_t integerEnd = AddDigits(value, at, mantissa);
  if (integerEnd == integerStart) return 0.0;
  std::size_t fractionStart = integerEnd;
  std::size_t end = integerEnd;
  if (end < value.size() && value[end] == '.') {
    fractionStart = end + 1;
    end = AddDigits(value, fractionStart, mantissa);
  }
  const std::size_t fractionEnd = end;
  std::int32_t exponent = 0;
  if (end < value.size() && (value[end] == 'e' || value[end] == 'E')) {
    const SignedDigits digits = ReadSignedDigits(value, end + 1);
    if (digits.HasDigits()) {
      exponent = digits.value;
      end = digits.end;
    }
  }

  // Most numbers in DXF files have few digits: they are converted exactly
  // without the general conversion.
  const auto fractionDigits = static_cast<std::int32_t>(fractionEnd - fractionStart);
  if (const std::optional<double> exact = ExactlyRoundedValue(mantissa, exponent - fractionDigits))
    return negative ? -*exact : *exact;

  // from_chars takes no plus sign: the sign is put on afterwards.
  double magnitude = 0.0;
  const std::errc error =
      std::from_chars(value.data() + integerStart, value.data() + end, magnitude, std::chars_format::general).ec;
  if (error == std::errc::result_out_of_range) {
    const bool overflow = AtLeastOne(value.substr(integerStart, integerEnd - integerStart),
                                     value.substr(fractionStart, fractionEnd - fractionStart), exponent);
    magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace kw::dxfk3g
