// DXFK3G's TEXT entities: the character codes as a table, the placement
// matrix, and whole text units imported through kwconv, read back byte by
// byte and exported again.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CONVERT/DXFK3G/dxf_text_codes.h"
#include "CONVERT/DXFK3G/settings_layout.h"
#include "CONVERT/DXFK3G/text_conversion.h"
#include "dxfk3g_import_run.h"
#include "formats/entity_record.h"
#include "formats/file_header.h"
#include "formats/k3g_tables.h"
#include "k3gdxf_export_run.h"
#include "testkit/temp_folder.h"
#include "unit_blocks.h"

namespace kw::dxfk3g {
namespace {

using testkit::TempFolder;

struct CodeCase {
  std::string dxf;
  std::string ansi;
};

TEST(DxfTextCodes, EachRuleGivesAtMostOneByte) {
  const std::vector<CodeCase> cases = {
      {"%%c50", "c50"},  // an unknown code letter is dropped with the %%, the letter stays
      {"20%%d", "20\xB0"},
      {"%%p0,1", "\xB1"
                 "0,1"},
      {"%%k12", "\xD8"
                "12"},
      {"Stra\xE1"
       "e",
       "Stra\xDF"
       "e"},
      {"\x81\x84\x8E\x94\x99\x9A\x9E", "\xFC\xE4\xC4\xF6\xD6\xDC\xDF"},
      {"%%153x", "\xD6x"},
      {"%%127%%128%%129%%132%%142%%148%%154%%158%%225", "\xB0\xB1\xD8\xE4\xC4\xF6\xDC\xDF\xDF"},
      {"A%%1", "A\x01"},
      {"%%65%%1234", "A{4"},  // at most three digits: 123, then the 4
      {"%%130%%999", "??"},
      {"a%%0b%%00c%%000d", "abcd"},  // the number 0 gives nothing, the text goes on
      {"ab%%", "ab"},
      {"ab^", "ab"},
      {"^ ^x^^y", "^y"},  // ^x and ^^ vanish whole
      {"%%uUnter%%u %%oOber", "Unter Ober"},
      {"100%%%", "100%"},
      {"5% %a%", "5% %a%"},
      {"%%% ", "% "},
      {"%% x%%D", " xD"},  // upper-case letters are no codes
      {"a\x01\x1F\x80\x9F\xA0\x7F\xE9"
       "b",
       "a\xA0\x7F\xE9"
       "b"},
      {"", ""},
  };
  for (const CodeCase& c : cases) EXPECT_EQ(DxfTextToAnsi(c.dxf), c.ansi) << c.dxf;
}

struct MatrixCase {
  const char* what;
  TextFrame frame;
  std::array<double, 6> values;
};

TEST(DxfTextMatrix, MirrorScaleShearRotateMove) {
  const double third = 1.0 / 3.0;
  const double shear60 = 5.0 * std::sqrt(3.0);
  const std::vector<MatrixCase> cases = {
      {"height 5", {.height = 5.0}, {20.0 * third, 0.0, 0.0, 5.0, 0.0, 0.0}},
      {"width factor", {.height = 3.0, .widthFactor = 0.5}, {2.0, 0.0, 0.0, 3.0, 0.0, 0.0}},
      {"mirrored in x", {.height = 3.0, .flags = kMirroredInX}, {-4.0, 0.0, 0.0, 3.0, 0.0, 0.0}},
      {"mirrored in y", {.height = 3.0, .flags = kMirroredInY}, {4.0, 0.0, 0.0, -3.0, 0.0, 0.0}},
      {"flags 6", {.height = 3.0, .flags = 6}, {-4.0, 0.0, 0.0, -3.0, 0.0, 0.0}},
      {"oblique 60", {.height = 5.0, .oblique = 60.0}, {20.0 * third, 0.0, shear60, 5.0, 0.0, 0.0}},
      {"oblique -30",
       {.height = 5.0, .oblique = -30.0},
       {20.0 * third, 0.0, -5.0 * std::tan(3.14159265358979 / 6.0), 5.0, 0.0, 0.0}},
      {"rotated and moved",
       {.height = 3.0, .rotation = 90.0, .x = 10.0, .y = -20.0},
       {0.0, 4.0, -3.0, 0.0, 10.0, -20.0}},
      // Mirrored before the shear, sheared before the rotation.
      {"all at once",
       {.height = 3.0, .rotation = 90.0, .oblique = 45.0, .flags = kMirroredInY, .x = 1.0, .y = 2.0},
       {0.0, 4.0, 3.0, -3.0, 1.0, 2.0}},
  };
  for (const MatrixCase& c : cases) {
    const AffineMatrix matrix = TextMatrix(c.frame, 4.0 / 3.0);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(matrix[i], c.values[static_cast<std::size_t>(i)], 1e-9) << c.what << " t" << i;
  }
  // The oblique angle is held at 60 degrees either way, to the last bit.
  for (const double sign : {1.0, -1.0}) {
    EXPECT_EQ(TextMatrix({.height = 5.0, .oblique = sign * 75.0}, 1.0).Values(),
              TextMatrix({.height = 5.0, .oblique = sign * 60.0}, 1.0).Values());
  }
}

using Pairs = std::vector<std::pair<int, std::string>>;

// Layer "0" and WAND: the body follows the head and the tables at once.
constexpr std::size_t kBodyStart = kDrawingHeadSize + 2 * k3g::kCountSize + k3g::kPenCountBlockSize +
                                   k3g::kCountSize + k3g::kLayerCountBlockSize + 2 * k3g::kLayerRecordSize;

// Imports the entities with a layer WAND, inches, the origin at (10, 20)
// and the font ISO3098 one and a half times as wide as high.
std::vector<std::uint8_t> ImportTexts(const TempFolder& folder, const Pairs& entities) {
  SettingsBlock settings = DefaultSettings();
  SetDxfUnit(settings.Data(), kInches);
  SetOriginOffset(settings.Data(), 10.0, 20.0);
  SetStandardFontName(settings.Data(), "ISO3098");
  SetFontWidthFactor(settings.Data(), 1.5);
  const ConstBytes data = settings.Data();
  testkit::WriteFileBytes(folder / "DXFK3G.INF", std::vector<std::uint8_t>(data.begin(), data.end()));
  Pairs pairs = {{0, "SECTION"}, {2, "TABLES"},   {0, "TABLE"}, {2, "LAYER"}, {70, "1"},    {0, "LAYER"},
                 {2, "WAND"},    {70, "0"},       {62, "1"},    {6, "CONTINUOUS"}, {0, "ENDTAB"}, {0, "ENDSEC"},
                 {0, "SECTION"}, {2, "ENTITIES"}};
  pairs.insert(pairs.end(), entities.begin(), entities.end());
  pairs.insert(pairs.end(), {{0, "ENDSEC"}, {0, "EOF"}});
  test::WriteText(folder / "texte.dxf", test::Dxf(pairs));
  const test::KwconvRun run = test::Import(folder, folder / "texte.dxf", folder / "texte.k3g");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  return testkit::ReadFileBytes(folder / "texte.k3g");
}

struct LayoutCase {
  const char* what;
  std::string text;  // as the text block holds it
  std::size_t textBlockLength;
  std::array<double, 6> matrix;
};

TEST(DxfTextUnit, HeadTextBlockAndStyleBlockByteForByte) {
  TempFolder folder;
  const std::vector<std::uint8_t> drawing = ImportTexts(
      folder, {{0, "TEXT"}, {8, "WAND"}, {62, "3"}, {10, "1"}, {20, "2"}, {40, "2"}, {1, "Abc"}, {41, "0.5"},
               {50, "90"}, {72, "1"}, {11, "9"}, {21, "9"},
               {0, "TEXT"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, "A%%dcd"}, {71, "6"}, {51, "30"},
               {0, "TEXT"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, "%%u%%d" + std::string(249, 'x')}});
  const std::vector<test::Unit> units = test::ReadUnits(drawing, kBodyStart);
  ASSERT_EQ(units.size(), 6u);  // the ends of BLOCK and GEOMETRY, three texts, the end of OBJECT
  const double inch = 25.4;
  const double tan30 = std::tan(3.14159265358979 / 6.0);
  const std::vector<LayoutCase> cases = {
      // n = 3: text and zero fill 8 bytes.
      {"rotated, half as wide", "Abc", 8, {0.0, 1.5 * inch, -2.0 * inch, 0.0, inch + 10.0, 2.0 * inch + 20.0}},
      // n = 4: a pad byte after the zero.
      {"mirrored both ways, oblique", "A\xB0" "cd", 10, {-1.5 * inch, 0.0, -inch * tan30, -inch, 10.0, 20.0}},
      {"cut to 249 characters", "\xB0" + std::string(248, 'x'), 254, {1.5 * inch, 0.0, 0.0, inch, 10.0, 20.0}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const LayoutCase& c = cases[i];
    const test::Unit& unit = units[2 + i];
    EXPECT_EQ(GetU16(unit.head, 0), 32u) << c.what;
    EXPECT_EQ(unit.Kind(), 0u) << c.what;
    EXPECT_EQ(unit.ObjectType(), 35) << c.what;
    EXPECT_EQ(GetF64(unit.head, 18), 0.0) << c.what;  // line width
    ASSERT_EQ(unit.BlockTypes(), (std::vector<std::int16_t>{110, 235, 999})) << c.what;
    EXPECT_EQ(unit.length, 32 + c.textBlockLength + 160 + 4) << c.what;

    const test::UnitBlock& text = unit.blocks[0];
    ASSERT_EQ(text.bytes.size(), c.textBlockLength) << c.what;
    EXPECT_EQ(GetU16(text.bytes, 0), c.textBlockLength) << c.what;
    EXPECT_EQ(text.Text(), c.text) << c.what;
    for (std::size_t b = 4 + c.text.size(); b < text.bytes.size(); ++b) EXPECT_EQ(text.bytes[b], 0) << c.what;

    const test::UnitBlock& style = unit.blocks[1];
    ASSERT_EQ(style.bytes.size(), 160u) << c.what;
    EXPECT_EQ(GetU16(style.bytes, 0), 160u) << c.what;
    EXPECT_EQ(testkit::ByteString(style.bytes.begin() + 4, style.bytes.begin() + 8),
              (testkit::ByteString{0x00, 0x4C, 0x56, 0x4B}))
        << c.what;
    EXPECT_EQ(style.Word(8), 0) << c.what;
    EXPECT_EQ(style.Word(10), 400) << c.what;
    EXPECT_EQ(GetText(style.bytes, 12, 56), "ISO3098") << c.what;
    for (std::size_t b = 12 + 7; b < 68; ++b) EXPECT_EQ(style.bytes[b], 0) << c.what;
    EXPECT_EQ(testkit::ByteString(style.bytes.begin() + 68, style.bytes.begin() + 94),
              testkit::ByteString(unit.head.begin() + 4, unit.head.begin() + 30))
        << c.what;
    for (std::size_t m = 0; m < 6; ++m) EXPECT_NEAR(style.Real(94 + 8 * m), c.matrix[m], 1e-9) << c.what << " t" << m;
    EXPECT_EQ(style.Real(142), 0.25) << c.what;
    EXPECT_EQ(style.Real(150), 4.0) << c.what;
    EXPECT_EQ(style.Word(158), 0) << c.what;
  }
  // The first has its own colour (3, green) and line type on WAND.
  const AttributeHead wall = AttributeHead::ReadFrom(units[2].head, 4);
  EXPECT_EQ(wall.flags, 0x6C);
  EXPECT_EQ(wall.pen, 0);
  EXPECT_EQ(wall.attributes.lineColor, (DrawColor{0, 255, 0, 0}));
  EXPECT_EQ(wall.layer, 2);
  const AttributeHead zero = AttributeHead::ReadFrom(units[3].head, 4);
  EXPECT_EQ(zero.flags, 0);
  EXPECT_EQ(zero.layer, 1);

  // The exporter reads the drawing whole and writes the texts back.
  const test::Export exported = test::ExportDrawing(folder, drawing);
  EXPECT_EQ(exported.run.exitCode, 0) << exported.run.errors;
  EXPECT_NE(exported.dxf.find("\r\nTEXT\r\n"), std::string::npos);
  EXPECT_NE(exported.dxf.find("\r\n1\r\nAbc\r\n"), std::string::npos);
  EXPECT_NE(exported.dxf.find("\r\n1\r\nA%%dcd\r\n"), std::string::npos);
}

TEST(DxfTextUnit, TextWithoutOneOfItsRequiredGroupsFailsWith1007) {
  const Pairs full = {{8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, "a"}};
  TempFolder folder;
  for (std::size_t missing = 0; missing < full.size(); ++missing) {
    Pairs pairs = {{0, "SECTION"}, {2, "ENTITIES"}, {0, "TEXT"}, {62, "1"}, {50, "10"}};
    for (std::size_t i = 0; i < full.size(); ++i)
      if (i != missing) pairs.push_back(full[i]);
    pairs.insert(pairs.end(), {{0, "ENDSEC"}, {0, "EOF"}});
    test::WriteText(folder / "t.dxf", test::Dxf(pairs));
    const test::KwconvRun run = test::Import(folder, folder / "t.dxf", folder / "t.k3g");
    EXPECT_EQ(run.exitCode, 1) << full[missing].first;
    // The ENDSEC after the entity is the last line read.
    EXPECT_EQ(run.errors,
              "Konvertierung fehlerhaft abgebrochen!\nFehlerstatus: 1007\nLetzte gelesene Zeile: 20\n")
        << full[missing].first;
  }
}

}  // namespace
}  // namespace kw::dxfk3g
