/*
 * Converts between Windows-1252 bytes and UTF-8: bytes below 80 and from A0 on equal their code
 * points, and only 80..9F pass through a 32-entry table, which decoding indexes directly and
 * encoding searches.
 */
#include "shell/windows1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kw {

namespace {

// Code points of the bytes 80..9F; 0 where the code page has no character.
constexpr std::array<std::uint16_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Three bytes at most are enough here, since every code point passed in is below 0x10000.
void AppendUtf8(std::string& text, std::uint32_t codePoint) {
  if (codePoint < 0x80) {
    text.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

// The next code point of UTF-8 text, advancing `at`; nothing for a byte
// sequence that is not UTF-8.
std::optional<std::uint32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // A byte 80..BF cannot start a sequence and gets -1.
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  // On a short or broken sequence the lead byte stays consumed, so the caller resumes after it and
  // writes one "?" for it.
  if (extra < 0 || at + static_cast<std::size_t>(extra) > text.size()) return std::nullopt;
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes; C3 A4
  // gives 0x03 << 6 | 0x24 = 0xE4.
  std::uint32_t codePoint = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    codePoint = (codePoint << 6) | (next & 0x3F);
    ++at;
  }
  return codePoint;
}

}  // namespace

std::string EncodeWindows1252(std::string_view utf8) {
  std::string bytes;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<std::uint32_t> codePoint = NextCodePoint(utf8, at);
    char encoded = '?';
    if (codePoint && (*codePoint < 0x80 || (*codePoint >= 0xA0 && *codePoint <= 0xFF))) {
      encoded = static_cast<char>(*codePoint);
    } else if (codePoint) {
      // U+20AC is found at index 0 and becomes byte 80; zero entries are skipped, so no code point
      // maps onto them.
      for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == *codePoint) encoded = static_cast<char>(0x80 + i);
    }
    bytes.push_back(encoded);
  }
  return bytes;
}

std::string DecodeWindows1252(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte < 0xA0) {
      const std::uint16_t mapped = kHighControls[byte - 0x80];
      AppendUtf8(text, mapped != 0 ? mapped : 0xFFFD);
    } else {
      AppendUtf8(text, byte);
    }
  }
  return text;
}

}  // namespace kw
