// The characters of a drawing text as a DXF TEXT value, and how long the
// text is estimated to run.
//
// Drawing texts are single bytes of the Windows ANSI set; DXF readers of
// the time take TEXT values in code page 850 with "%%" control codes:
//
//   source                       DXF
//   32..127                      unchanged, but "%" becomes "%%%"
//   176 °, 177 ±, 216 Ø          "%%d", "%%p", "%%c"
//   196 Ä, 214 Ö, 220 Ü          bytes 142, 153, 154
//   228 ä, 246 ö, 252 ü, 223 ß   bytes 132, 148, 129, 225
//   172 ¬                        dropped
//   other 160..255               unchanged
//   0..31, 128..159              dropped
//
// Every character that is kept or converted counts once for the length
// estimate, a "%%" code as one: 0.55 text heights per character.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kw::k3gdxf {

inline constexpr double kCharacterWidth = 0.55;  // in text heights

class DxfTextCharacters {
 public:
  // The most source characters one text is made of: five text pieces of at
  // most 255 characters each (the main text of a label with two values).
  static constexpr std::size_t kMaxSourceCharacters = 5 * 255;

  // Converts `source` and appends it to the text.
  void Append(std::string_view source);

  // The DXF value, which may be longer than the 255 bytes a string group
  // carries: the writer cuts it.
  std::string_view Text() const { return {bytes_.data(), size_}; }
  // Whether no source character was appended at all (every one dropped by
  // the conversion still makes the text non-empty).
  bool SourceEmpty() const { return sourceCharacters_ == 0; }
  // The characters of the whole text, each code counted once.
  std::size_t Characters() const { return characters_; }
  // Characters() · 0.55, in text heights.
  double LengthEstimate() const { return static_cast<double>(characters_) * kCharacterWidth; }

 private:
  void Put(std::string_view bytes);

  // Each source character becomes at most three bytes.
  std::array<char, 3 * kMaxSourceCharacters> bytes_{};
  std::size_t size_ = 0;
  std::size_t sourceCharacters_ = 0;
  std::size_t characters_ = 0;
};

}  // namespace kw::k3gdxf
