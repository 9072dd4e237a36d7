#include "shell/display_name.h"

#include "shell/windows1252.h"

namespace kw {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at `text`, or 0.
std::size_t SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
  const unsigned char first = byte(0);
  if (first < 0x80) return 1;
  if (first >= 0xC2 && first <= 0xDF) return continuation(1) ? 2 : 0;
  if (first >= 0xE0 && first <= 0xEF) {
    if (!continuation(1) || !continuation(2)) return 0;
    if (first == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
    if (first == 0xED && byte(1) >= 0xA0) return 0;  // surrogates
    return 3;
  }
  if (first >= 0xF0 && first <= 0xF4) {
    if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
    if (first == 0xF0 && byte(1) < 0x90) return 0;  // overlong
    if (first == 0xF4 && byte(1) >= 0x90) return 0;  // beyond U+10FFFF
    return 4;
  }
  return 0;
}

bool IsControl(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (first < 0x20 || first == 0x7F) return true;
  // U+0080..U+009F, the C1 controls.
  return first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

// Copies the well-formed, printable UTF-8 of `name`; every control
// character becomes U+FFFD, and every byte that is not UTF-8 becomes what
// `unreadable` makes of it.
template <typename Unreadable>
std::string ShownName(std::string_view name, Unreadable unreadable) {
  std::string shown;
  shown.reserve(name.size());
  while (!name.empty()) {
    const std::size_t length = SequenceLength(name);
    if (length == 0) {
      shown += unreadable(name.substr(0, 1));
      name.remove_prefix(1);
      continue;
    }
    shown += IsControl(name.substr(0, length)) ? kReplacement : name.substr(0, length);
    name.remove_prefix(length);
  }
  return shown;
}

}  // namespace

std::string DisplayName(std::string_view name) {
  return ShownName(name, [](std::string_view) { return std::string(kReplacement); });
}

// A byte that is not UTF-8 is 80..FF, which Windows-1252 maps to printable
// characters or, for its five gaps, to U+FFFD.
std::string ReadableName(std::string_view name) { return ShownName(name, &DecodeWindows1252); }

}  // namespace kw
