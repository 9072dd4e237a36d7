#include "CONVERT/K3GDXF/dxf_string_value.h"

#include <algorithm>

namespace kw::k3gdxf {

namespace {

bool IsControl(char c) { return static_cast<unsigned char>(c) < 32; }

// The position of the first kept character at or after `from`.
std::size_t NextKept(std::string_view text, std::size_t from) {
  while (from < text.size() && IsControl(text[from])) ++from;
  return from;
}

}  // namespace

char* PutStringValue(char* out, std::string_view text) {
  // Most values (names, numbers as text) hold nothing to drop or cut.
  if (text.size() <= kMaxStringValue &&
      std::none_of(text.begin(), text.end(), [](char c) { return IsControl(c) || c == '%'; })) {
    return std::copy(text.begin(), text.end(), out);
  }
  std::size_t written = 0;
  std::size_t first = NextKept(text, 0);
  // Each pass takes one unit of the kept characters: a "%%" code of three
  // characters, or a single character.
  while (first < text.size()) {
    std::size_t unit[3] = {first, 0, 0};
    std::size_t length = 1;
    const std::size_t second = NextKept(text, first + 1);
    if (text[first] == '%' && second < text.size() && text[second] == '%') {
      const std::size_t third = NextKept(text, second + 1);
      if (third < text.size()) {
        unit[1] = second;
        unit[2] = third;
        length = 3;
      }
    }
    if (written + length > kMaxStringValue) return out;
    for (std::size_t k = 0; k < length; ++k) *out++ = text[unit[k]];
    written += length;
    first = NextKept(text, unit[length - 1] + 1);
  }
  return out;
}

}  // namespace kw::k3gdxf
