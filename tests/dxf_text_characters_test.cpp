// Drawing texts as DXF TEXT values: the character conversion and the length
// estimate. Sources are bytes of the Windows ANSI set.
#include "CONVERT/K3GDXF/dxf_text_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kw::k3gdxf {
namespace {

struct CharacterCase {
  std::string_view source;
  std::string_view dxf;
  std::size_t characters;
};

TEST(DxfTextCharacters, ConversionTable) {
  const CharacterCase cases[] = {
      {"20\xB0\xB1"
       "0,1",
       "20%%d%%p0,1", 7},
      {"Ma\xDF 50%", "Ma\xE1 50%%%", 7},
      {"\xD8 12", "%%c 12", 4},
      {"\xC4\xD6\xDC\xE4\xF6\xFC", "\x8E\x99\x9A\x84\x94\x81", 6},
      // Blank to DEL and the rest of 160..255 pass as they are.
      {" ~\x7F\xA0\xE9\xFF", " ~\x7F\xA0\xE9\xFF", 6},
      // Dropped: 0..31, 128..159 and ¬.
      {"a\x01\x1F\x80\x9F\xACz", "az", 2},
      {"\t\xAC", "", 0},
      {"", "", 0},
  };
  for (const CharacterCase& c : cases) {
    DxfTextCharacters text;
    text.Append(c.source);
    EXPECT_EQ(text.Text(), c.dxf) << c.source;
    EXPECT_EQ(text.Characters(), c.characters) << c.source;
    EXPECT_EQ(text.SourceEmpty(), c.source.empty()) << c.source;
  }
}

// Pieces appended one after the other make one text; the estimate counts
// 0.55 text heights for every character of the whole text, however long.
TEST(DxfTextCharacters, PiecesAndLengthEstimate) {
  DxfTextCharacters text;
  text.Append("R");
  text.Append("100");
  text.Append("");
  text.Append("%");
  EXPECT_EQ(text.Text(), "R100%%%");
  EXPECT_DOUBLE_EQ(text.LengthEstimate(), 5 * 0.55);

  DxfTextCharacters longest;
  const std::string piece(255, '%');
  for (int i = 0; i < 5; ++i) longest.Append(piece);
  EXPECT_EQ(longest.Text().size(), 3u * 5u * 255u);
  EXPECT_EQ(longest.Characters(), 5u * 255u);
}

}  // namespace
}  // namespace kw::k3gdxf
