// Numbers as text, the same under every locale. printf and iostreams follow
// the C library's locale, and a Qt program runs under the user's: a German
// one prints "%lf" of one half as 0,500000. Everything here is built on
// std::to_chars, which never looks at the locale, or on plain arithmetic.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kw::number_text {

// The longest text of NumberChars::FixedSix: -DBL_MAX with six decimals.
inline constexpr std::size_t kMaxFixedSixLength = 317;

// The characters of one number, held in place, so that a caller filling a
// fixed field or buffer allocates nothing.
class NumberChars {
 public:
  // The decimal digits of `value` with a minus sign before them, and zeros
  // in front up to `minDigits` digits (at most 20): "%d", or "%03d" with
  // minDigits 3 for a value that is not negative.
  static NumberChars Decimal(std::int64_t value, std::size_t minDigits = 1);

  // `value` in fixed-point notation with six decimals, byte for byte what
  // "%lf" prints in the C locale: a minus sign for -0.0 and for negative
  // values that round to zero, every integer digit of large values, and
  // "inf", "-inf", "nan" or "-nan" for what is no finite number (a writer
  // whose readers cannot take those has to test for them first).
  static NumberChars FixedSix(double value);

  // The text lives in this object: no view of a temporary one.
  std::string_view View() const& { return {chars_.data(), length_}; }
  std::string_view View() const&& = delete;

 private:
  // Room for the longest text, that of FixedSix (kMaxFixedSixLength). Left
  // unset: only the first length_ characters are ever read, and a
  // number is made for every group of a DXF file.
  std::array<char, kMaxFixedSixLength> chars_;
  std::size_t length_ = 0;
};

// Writes NumberChars::FixedSix of `value` at `out`, which has room for
// kMaxFixedSixLength characters, and returns the end of the text: for
// writers that put numbers straight into their output.
char* PutFixedSix(char* out, double value);

// NumberChars::Decimal as a string.
std::string DecimalText(std::int64_t value, std::size_t minDigits = 1);

}  // namespace kw::number_text
