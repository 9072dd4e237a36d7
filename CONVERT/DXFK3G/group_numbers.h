// The numbers in DXF lines: the group code of a group code line, and the
// integer or real number at the start of a value line.
//
// Blanks before a number are the characters the C library passes over
// there: space, tab, vertical tab and form feed (a line holds no line ends).
#pragma once

#include <cstdint>
#include <string_view>

namespace kw::dxfk3g {

// The group code line as a number: blanks, an optional sign, at least one
// digit and blanks after them, nothing else, and within the signed 16-bit
// range. False (and `code` untouched) when the line is not such a number.
bool ParseGroupCode(std::string_view line, std::int16_t& code);

// The integer at the start of a value: blanks, an optional sign and
// digits; whatever follows the digits is not looked at. 0 when no digit
// follows the blanks and the sign. Values beyond the signed 16-bit range
// are held at its ends (-32768, 32767).
std::int16_t ParseGroupInt(std::string_view value);

// The real number at the start of a value: blanks, an optional sign,
// digits, optionally a decimal point with digits after it (possibly none),
// and optionally an exponent (e or E, an optional sign and digits; an "e"
// without digits is not part of the number). At least one digit must come
// before the point: ".5", "nan" and "inf" have no number and give 0.0. A
// number too large for a double gives infinity of its sign, one too close to
// zero gives zero of its sign.
double ParseGroupReal(std::string_view value);

}  // namespace kw::dxfk3g
