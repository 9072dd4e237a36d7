// Numbers in the edit fields of the parameter dialogs: shown with a decimal
// comma, typed with a comma or a full stop, as a fraction ("3/4") or a mixed
// number ("1 1/2"). Like the rest of base/number_text, nothing here looks at
// the locale: the digits come from std::to_chars and std::from_chars only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kw::number_text {

// The value of a field that holds no readable number; it shows as an empty
// field.
inline constexpr double kNoValue = 1e300;

// The value as an edit field shows it, `decimalSeparator` in place of the
// full stop. Below a million in fixed-point notation with
// min(precision, width - integer digits - 2) decimals and the zeros at the
// end taken off down to one decimal ("210,0", "1,25"); from a million on as
// mantissa and three-digit exponent with min(precision, width - 8) decimals
// ("2,50000e+006"). A width below 8 counts as 8. kNoValue, and a value that
// is no finite number, give an empty text.
std::string FormatNumber(double value, int width, int precision, char decimalSeparator);

// The number at the start of a text, in the first of these forms that fits:
// a mixed number "whole numerator/denominator" (the fraction's magnitude
// added to the whole number away from zero: "-2 1/4" is -2.25), a fraction
// "numerator/denominator", a plain number. A zero denominator refuses its
// form. `decimalSeparator` and the full stop are both read as the decimal
// point; whatever follows the number is ignored ("12 mm" is 12). kNoValue
// for an empty text, a text that does not start with a number (blanks may
// precede it), "inf" and "nan", and a result beyond ±1e100.
double ParseNumber(std::string_view text, char decimalSeparator);

// The failure value of ParseLong.
inline constexpr std::int32_t kNoLong = -2147483647;

// A 32-bit integer in plain decimal.
std::string FormatLong(std::int32_t value);

// The integer at the start of a text (blanks may precede it, a sign may lead
// it; what follows the digits is ignored; a value beyond 32 bits stops at the
// nearest limit), or kNoLong when the text does not start with a number.
std::int32_t ParseLong(std::string_view text);

}  // namespace kw::number_text
