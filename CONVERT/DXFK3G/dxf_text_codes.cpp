#include "CONVERT/DXFK3G/dxf_text_codes.h"

#include <cstdint>
#include <optional>

namespace kw::dxfk3g {

namespace {

constexpr char kDegree = '\xB0';
constexpr char kPlusMinus = '\xB1';
constexpr char kDiameter = '\xD8';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The ANSI byte of a DOS umlaut or sharp s.
std::optional<char> DosLetter(std::uint8_t dos) {
  switch (dos) {
    case 0x81: return '\xFC';  // ü
    case 0x84: return '\xE4';  // ä
    case 0x8E: return '\xC4';  // Ä
    case 0x94: return '\xF6';  // ö
    case 0x99: return '\xD6';  // Ö
    case 0x9A: return '\xDC';  // Ü
    case 0x9E:
    case 0xE1: return '\xDF';  // ß
    default: return std::nullopt;
  }
}

// "%%" and a character number of the DOS set. Only the signs the letter
// codes and the umlauts give are mapped; other numbers below 130 are taken
// as the byte itself, the number 0 as nothing, every larger one as "?".
std::optional<char> NumberedCharacter(int number) {
  switch (number) {
    case 0: return std::nullopt;
    case 127: return kDegree;
    case 128: return kPlusMinus;
    case 129: return kDiameter;
    case 132: return '\xE4';
    case 142: return '\xC4';
    case 148: return '\xF6';
    case 153: return '\xD6';
    case 154: return '\xDC';
    case 158:
    case 225: return '\xDF';
    default: return number < 130 ? static_cast<char>(number) : '?';
  }
}

}  // namespace

std::string DxfTextToAnsi(std::string_view dxf) {
  std::string ansi;
  std::size_t at = 0;
  while (at < dxf.size()) {
    const char c = dxf[at];
    const std::size_t rest = dxf.size() - at;
    if (c == '%') {
      if (rest < 2 || dxf[at + 1] != '%') {
        ansi += '%';
        at += 1;
        continue;
      }
      if (rest == 2) break;
      const char code = dxf[at + 2];
      at += 2;
      if (IsDigit(code)) {
        int number = 0;
        for (int digits = 0; digits < 3 && at < dxf.size() && IsDigit(dxf[at]); ++digits, ++at)
          number = number * 10 + (dxf[at] - '0');
        if (const std::optional<char> numbered = NumberedCharacter(number)) ansi += *numbered;
        continue;
      }
      switch (code) {
        case 'u':
        case 'o': break;
        case 'd': ansi += kDegree; break;
        case 'p': ansi += kPlusMinus; break;
        case 'k': ansi += kDiameter; break;
        case '%': ansi += '%'; break;
        case ' ': ansi += ' '; break;
        default: continue;  // the character is converted on its own
      }
      at += 1;
      continue;
    }
    if (c == '^') {
      if (rest >= 2 && dxf[at + 1] == ' ') ansi += '^';
      at += 2;
      continue;
    }
    const auto byte = static_cast<std::uint8_t>(c);
    if (const std::optional<char> letter = DosLetter(byte)) ansi += *letter;
    else if ((byte >= 0x20 && byte <= 0x7F) || byte >= 0xA0) ansi += c;
    at += 1;
  }
  return ansi;
}

}  // namespace kw::dxfk3g
