/*
 * Draws the logo in code: each letter of the lettering is looked up in a 5 x 7 cell font, and each
 * marked cell becomes a kScale-pixel square block. The lettering is centred on a white one-bit
 * image.
 */
#include "ui/qt/logo_bitmap.h"

#include <array>
#include <string_view>

#include "shell/status_layout.h"

namespace kw {

namespace {

// A blocky 5 x 7 pixel font, only the letters the logo needs.
struct Glyph {
  char letter;
  std::array<std::string_view, 7> rows;
};

constexpr std::array<Glyph, 10> kGlyphs{{
    {'K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"}},
    {'E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
    {'S', {".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."}},
    {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},
    {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
    {'L', {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"}},
    {'W', {"X...X", "X...X", "X...X", "X.X.X", "X.X.X", "XX.XX", "X...X"}},
    {'I', {".XXX.", "..X..", "..X..", "..X..", "..X..", "..X..", ".XXX."}},
    {'G', {".XXX.", "X...X", "X....", "X.XXX", "X...X", "X...X", ".XXX."}},
    {'H', {"X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
}};

constexpr std::string_view kLettering = "KESTRELWRIGHT";
constexpr int kScale = 5;
constexpr int kGlyphColumns = 5;
constexpr int kGlyphRows = 7;
constexpr int kLetterAdvance = (kGlyphColumns + 1) * kScale;  // one blank column between letters

const Glyph& GlyphOf(char letter) {
  for (const Glyph& glyph : kGlyphs)
    if (glyph.letter == letter) return glyph;
  // A letter missing from the table is drawn as the first glyph, 'K'.
  return kGlyphs.front();
}

// Sets a kScale x kScale square with its top-left corner at (left, top) to the ink index.
void FillBlock(QImage& image, int left, int top) {
  for (int y = top; y < top + kScale; ++y)
    for (int x = left; x < left + kScale; ++x) image.setPixel(x, y, kLogoInk);
}

}  // namespace

QImage LogoBitmap() {
  QImage image(kLogoWidth, kLogoHeight, QImage::Format_Mono);
  image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  // Index 0 is the white entry of the colour table, so every pixel starts as background.
  image.fill(0);

  // The lettering without the blank column after its last letter, centred.
  const int letteringWidth = static_cast<int>(kLettering.size()) * kLetterAdvance - kScale;
  // Integer division: an odd leftover pixel goes to the right side. The lettering is 13 letters x
  // 30 - 5 = 385 pixels wide and 7 x 5 = 35 high.
  const int left = (kLogoWidth - letteringWidth) / 2;
  const int top = (kLogoHeight - kGlyphRows * kScale) / 2;
  for (std::size_t i = 0; i < kLettering.size(); ++i) {
    const Glyph& glyph = GlyphOf(kLettering[i]);
    // Each letter starts 30 pixels after the one before it: 25 for its five columns and 5 for the
    // blank column.
    const int glyphLeft = left + static_cast<int>(i) * kLetterAdvance;
    for (int row = 0; row < kGlyphRows; ++row)
      for (int column = 0; column < kGlyphColumns; ++column)
        if (glyph.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == 'X')
          FillBlock(image, glyphLeft + column * kScale, top + row * kScale);
  }
  return image;
}

}  // namespace kw
