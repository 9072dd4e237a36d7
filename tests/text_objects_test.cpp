// TEXT entities of drawing texts: height, width factor and rotation from a
// text's placement matrix, and the main text, overline and tolerances of a
// dimension text at the position and angle its geometry gives.
#include "CONVERT/K3GDXF/text_objects.h"

#include <gtest/gtest.h>
#include <fcntl.h>

#include <cmath>
#include <string>
#include <vector>

#include "dxf_lines.h"
#include "testkit/temp_folder.h"

namespace kw::k3gdxf {
namespace {

using test::Lines;

// A writer into a file of a private folder; Text() flushes and reads it back.
class WrittenDxf {
 public:
  WrittenDxf()
      : file_(BinaryFile::ForWriting(::open((folder_ / "out.dxf").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 0)),
        writer_(file_, error_, 1.0) {}

  DxfWriter& Writer() { return writer_; }

  std::string Text() {
    writer_.DxfFlush();
    file_.Close();
    const std::vector<std::uint8_t> bytes = testkit::ReadFileBytes(folder_ / "out.dxf");
    return std::string(bytes.begin(), bytes.end());
  }

 private:
  testkit::TempFolder folder_;
  BinaryFile file_;
  ConvError error_ = ConvError::None;
  DxfWriter writer_;
};

DxfTextCharacters Converted(std::string_view source) {
  DxfTextCharacters text;
  text.Append(source);
  return text;
}

// The groups of a TEXT entity on layer 0 in white, solid.
std::string TextEntity(std::string_view x, std::string_view y, std::string_view height, std::string_view width,
                       std::string_view text, std::string_view rotation, std::string_view justification) {
  return Lines({"0", "TEXT", "8", "0", "62", "7", "6", "0", "10", x, "20", y, "11", x, "21", y, "40", height, "41",
                width, "1", text, "50", rotation, "51", "0.000000", "71", "0", "72", justification});
}

struct PlacementCase {
  const char* name;
  TextMatrix placement;
  const char* height;
  const char* width;
  const char* rotation;
};

// The height is |det| / |(t0, t1)|: a text the DXF import wrote 5 mm high
// with the font's width of 4/3 and a width factor of 1.5 (t0 = 10, t3 = 5)
// stays 5 mm high and keeps its widening.
TEST(TextObject, HeightWidthAndRotationFromThePlacement) {
  const double c30 = std::cos(kPi / 6.0);
  const PlacementCase cases[] = {
      {"Upright", {5.0, 0.0, 0.0, 5.0, 10.0, 20.0}, "5.000000", "0.666667", "0.000000"},
      {"AsImported", {10.0, 0.0, 0.0, 5.0, 10.0, 20.0}, "5.000000", "1.333333", "0.000000"},
      {"Turned30", {4.0 * c30, 2.0, -2.0, 4.0 * c30, 10.0, 20.0}, "4.000000", "0.666667", "30.000000"},
      {"Sheared", {5.0, 0.0, 2.0, 5.0, 10.0, 20.0}, "5.000000", "0.666667", "0.000000"},
      {"TurnedBackwards", {0.0, -5.0, 5.0, 0.0, 10.0, 20.0}, "5.000000", "0.666667", "270.000000"},
      {"NoBaseLine", {0.0, 0.0, 0.0, 5.0, 10.0, 20.0}, "3.500000", "0.666667", "0.000000"},
      {"NoUpright", {5.0, 0.0, 0.0, 0.0, 10.0, 20.0}, "3.500000", "0.666667", "0.000000"},
      {"Flat", {5.0, 0.0, 5.0, 0.0, 10.0, 20.0}, "0.000000", "0.666667", "0.000000"},
  };
  for (const PlacementCase& c : cases) {
    WrittenDxf dxf;
    WriteTextObject(dxf.Writer(), {}, 3, Converted("Ma\xDF"), c.placement);
    EXPECT_EQ(dxf.Text(), TextEntity("10.000000", "20.000000", c.height, c.width, "Ma\xE1", c.rotation, "3"))
        << c.name;
  }
}

TEST(TextObject, EmptyTextWritesNothingAndAttributesAreTheGivenOnes) {
  WrittenDxf empty;
  WriteTextObject(empty.Writer(), {}, 0, Converted(""), {5.0, 0.0, 0.0, 5.0, 0.0, 0.0});
  EXPECT_EQ(empty.Text(), "");

  WrittenDxf styled;
  const EntityAttributes attributes{12, {255, 0, 0, 0}, 7, 0.5};
  WriteTextObject(styled.Writer(), attributes, 0, Converted("A"), {5.0, 0.0, 0.0, 5.0, 0.0, 0.0});
  EXPECT_TRUE(styled.Text().starts_with(Lines({"0", "TEXT", "8", "E012", "62", "1", "6", "L07", "10"})));
}

DimensionTextStyle Style(bool overline) {
  DimensionTextStyle style;
  style.mainHeight = 3.5;
  style.toleranceHeight = 2.5;
  style.overline = overline;
  return style;
}

// "100" 3.5 mm high: its estimate is 3 · 0.55 = 1.65 heights. The upper
// tolerance starts 0.5 · (1.65 + 0.5) · 3.5 = 3.7625 mm right of T and
// 0.6 · 3.5 = 2.1 mm above it; the lower one 0.4 · 3.5 - 2.5 = -1.1 mm
// above it. Both are 2.5 mm high and left-justified; the main text is
// centred at T.
TEST(DimensionText, MainTextAndTolerances) {
  WrittenDxf dxf;
  WriteDimensionText(dxf.Writer(), Converted("100"), Converted("+0,1"), Converted("-0,2"), {10.0, 20.0}, 0.0,
                     Style(false));
  EXPECT_EQ(dxf.Text(),
            TextEntity("10.000000", "20.000000", "3.500000", "0.666667", "100", "0.000000", "1") +
                TextEntity("13.762500", "22.100000", "2.500000", "0.666667", "+0,1", "0.000000", "0") +
                TextEntity("13.762500", "18.900000", "2.500000", "0.666667", "-0,2", "0.000000", "0"));
}

// Turned by 90°: "along" is up and "above" is left. The overline stands
// 1.2 · 3.5 = 4.2 mm above T and reaches 0.5 · (1.65 + 0.25) · 3.5 =
// 3.325 mm to either side; it is a line with the style's attributes.
TEST(DimensionText, OverlineAndTurnedText) {
  WrittenDxf dxf;
  WriteDimensionText(dxf.Writer(), Converted("100"), Converted(""), Converted("-0,2"), {10.0, 20.0}, kPi / 2.0,
                     Style(true));
  EXPECT_EQ(dxf.Text(),
            TextEntity("10.000000", "20.000000", "3.500000", "0.666667", "100", "90.000000", "1") +
                Lines({"0", "POLYLINE", "8", "0", "62", "7", "6", "0", "66", "1", "40", "0.000000", "41", "0.000000",
                       "0", "VERTEX", "8", "0", "62", "7", "10", "5.800000", "20", "16.675000", "0", "VERTEX", "8",
                       "0", "62", "7", "10", "5.800000", "20", "23.325000", "0", "SEQEND"}) +
                TextEntity("11.100000", "23.762500", "2.500000", "0.666667", "-0,2", "90.000000", "0"));
}

// An empty main text is left out, its overline and tolerances are not: s
// starts at 0.25.
TEST(DimensionText, EmptyMainTextKeepsItsOverline) {
  WrittenDxf dxf;
  WriteDimensionText(dxf.Writer(), Converted(""), Converted("+1"), Converted(""), {0.0, 0.0}, 0.0, Style(true));
  const std::string text = dxf.Text();
  EXPECT_TRUE(text.starts_with(Lines({"0", "POLYLINE"})));
  EXPECT_NE(text.find(Lines({"10", "-0.437500", "20", "4.200000"})), std::string::npos);
  EXPECT_NE(text.find(TextEntity("0.875000", "2.100000", "2.500000", "0.666667", "+1", "0.000000", "0")),
            std::string::npos);
}

}  // namespace
}  // namespace kw::k3gdxf
