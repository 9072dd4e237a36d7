// The text pass of dimensions, labels and texts: which blocks make the main
// text and the tolerances of each object type, where a dimension's text
// stands, a label's angle, a text's own placement and justification, and
// texts that grow past what a DXF string group carries.
#include "CONVERT/K3GDXF/text_pass.h"

#include <gtest/gtest.h>
#include <fcntl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CONVERT/K3GDXF/text_object_blocks.h"
#include "byte_file.h"
#include "dxf_lines.h"
#include "testkit/body_builder.h"
#include "testkit/temp_folder.h"

namespace kw::k3gdxf {
namespace {

using test::Lines;
using testkit::ObjectDescription;
using testkit::PointBlock;
using testkit::TextBlock;

// The text pass of one object, read from a drawing of its own that has
// layer 3 and line style 7 with a dash pair. A placement given is stored
// where a dimension's first pass leaves it.
class TextPass {
 public:
  explicit TextPass(const ObjectDescription& object, std::optional<TextPlacement> placement = std::nullopt)
      : source_(Drawing(object)), tables_(std::make_unique<K3gTables>()), reader_(source_.File()) {
    EXPECT_EQ(LoadK3gTables(source_.File(), *tables_), K3gTablesFault{});
    EXPECT_GT(reader_.ReadUnit(), 0);
    if (placement) StoreTextPlacement(reader_, *placement);
    BinaryFile target =
        BinaryFile::ForWriting(::open((folder_ / "out.dxf").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 0);
    DxfWriter writer(target, error_, 1.0);
    WriteObjectTexts(writer, reader_, *tables_);
    writer.DxfFlush();
    target.Close();
    const std::vector<std::uint8_t> bytes = testkit::ReadFileBytes(folder_ / "out.dxf");
    text_.assign(bytes.begin(), bytes.end());
  }

  const std::string& Text() const { return text_; }

 private:
  static testkit::ByteString Drawing(const ObjectDescription& object) {
    testkit::K3gDrawing drawing;
    drawing.lines = {{7, {"Strich", 1, 1, {{{100, 50}}}}}};
    drawing.layers = {testkit::NamedLayer("Ebene 3", 3)};
    drawing.body = testkit::ObjectUnit(object);
    return BuildK3gDrawing(drawing);
  }

  testkit::TempFolder folder_;
  test::ByteFile source_;
  std::unique_ptr<K3gTables> tables_;
  UnitReader reader_;
  ConvError error_ = ConvError::None;
  std::string text_;
};

// The groups of the TEXT entities of a DXF text that tests look at.
struct TextEntity {
  std::string x, y, value, rotation, justification;
};

std::vector<TextEntity> TextEntities(const std::string& text) {
  std::vector<TextEntity> entities;
  bool inText = false;
  for (const auto& [code, value] : test::GroupsOf(text)) {
    if (code == 0) {
      inText = value == "TEXT";
      if (inText) entities.emplace_back();
    } else if (inText) {
      TextEntity& entity = entities.back();
      if (code == 10) entity.x = value;
      if (code == 20) entity.y = value;
      if (code == 1) entity.value = value;
      if (code == 50) entity.rotation = value;
      if (code == 72) entity.justification = value;
    }
  }
  return entities;
}

const ObjectDescription& CatalogueObject(std::int16_t type) {
  static const std::vector<ObjectDescription> objects = testkit::CatalogueObjects();
  for (const ObjectDescription& object : objects)
    if (object.type == type) return object;
  ADD_FAILURE() << "no object of type " << type;
  return objects.front();
}

// The catalogue's object of the type with its text pieces replaced by
// "b" and their block positions, or by the texts given in order.
ObjectDescription WithPieces(std::int16_t type, std::vector<std::string> texts = {}) {
  ObjectDescription object = CatalogueObject(type);
  std::size_t next = 0;
  for (std::size_t i = 0; i < object.blocks.size(); ++i) {
    if (object.blocks[i].type != 110) continue;
    object.blocks[i] = TextBlock(texts.empty() ? "b" + std::to_string(i) : texts.at(next++));
  }
  return object;
}

struct PiecesCase {
  std::int16_t type;
  const char* main;
  const char* upper;
  const char* lower;
};

TEST(TextPass, PiecesByBlockPosition) {
  const PiecesCase cases[] = {
      {25, "b7b8b9", "b10", "b11"},     {26, "b6b7b8", "b9", "b10"}, {27, "b6b7b8", "b9", "b10"},
      {28, "b7b8b9", "b10", "b11"},     {29, "b8b9b10", "b11", "b12"},
      {30, "b3b4b5b6b7", "b8", "b9"},   {31, "b3b4b5", "b6", "b7"},  {32, "b3b4b5", "b6", "b7"},
  };
  for (const PiecesCase& c : cases) {
    const std::vector<TextEntity> texts = TextEntities(TextPass(WithPieces(c.type)).Text());
    ASSERT_EQ(texts.size(), 3u) << c.type;
    EXPECT_EQ(texts[0].value, c.main) << c.type;
    EXPECT_EQ(texts[0].justification, "1") << c.type;
    EXPECT_EQ(texts[1].value, c.upper) << c.type;
    EXPECT_EQ(texts[1].justification, "0") << c.type;
    EXPECT_EQ(texts[2].value, c.lower) << c.type;
  }
}

// The catalogue's dimension styles put their texts on layer 2, which this
// drawing does not have: layer 0.
std::string TextGroups(std::string_view x, std::string_view y, std::string_view height, std::string_view value,
                       std::string_view justification) {
  return Lines({"0", "TEXT", "8", "0", "62", "7", "6", "0", "10", x, "20", y, "11", x, "21", y, "40", height, "41",
                "0.666667", "1", value, "50", "0.000000", "51", "0.000000", "71", "0", "72", justification});
}

// Type 29 draws a line over its main text, with the attributes of its text
// style; type 28 does not. The texts stand where the first pass left the
// position: "100" 3.5 mm high has its upper tolerance 3.7625 mm to the
// right of it.
TEST(TextPass, DimensionTextAtItsStoredPlacementWithTheOverlineOfType29) {
  ObjectDescription arcDimension = WithPieces(29, {"", "100", "", "+0,1", "-0,2"});
  testkit::DimensionStyle style;
  style.type = 229;
  style.text.layer = 3;
  style.text.attributes.lineColor = {255, 0, 0, 0};
  style.text.attributes.lineStyle = 7;
  style.text.attributes.lineWidth = 0.35;
  arcDimension.blocks.back() = testkit::DimensionStyleBlock(style);
  const TextPlacement placement{{10.0, 20.0}, 0.0};
  const auto styled = [](std::string text) {
    const std::string plain = Lines({"8", "0", "62", "7", "6", "0"});
    return text.replace(text.find(plain), plain.size(), Lines({"8", "E003", "62", "1", "6", "L07"}));
  };
  const std::string main = styled(TextGroups("10.000000", "20.000000", "3.500000", "100", "1"));
  const std::string tolerances = styled(TextGroups("13.762500", "22.100000", "2.500000", "+0,1", "0")) +
                                 styled(TextGroups("13.762500", "18.900000", "2.500000", "-0,2", "0"));
  // 1.2 · 3.5 = 4.2 above the text, 0.5 · (1.65 + 0.25) · 3.5 = 3.325 to either side.
  const std::string overline =
      Lines({"0", "POLYLINE", "8", "E003", "62", "1", "6", "L07", "66", "1", "40", "0.350000", "41", "0.350000", "0",
             "VERTEX", "8", "E003", "62", "1", "10", "6.675000", "20", "24.200000", "0", "VERTEX", "8", "E003", "62",
             "1", "10", "13.325000", "20", "24.200000", "0", "SEQEND"});
  EXPECT_EQ(TextPass(arcDimension, placement).Text(), main + overline + tolerances);

  ObjectDescription angular = WithPieces(28, {"", "100", "", "+0,1", "-0,2"});
  style.type = 228;
  angular.blocks.back() = testkit::DimensionStyleBlock(style);
  EXPECT_EQ(TextPass(angular, placement).Text(), main + tolerances);
}

struct LabelCase {
  const char* name;
  std::int16_t type;
  Point position;
  Point direction;
  std::int16_t directionSwitch;
  const char* rotation;
};

// A label's text stands at its position (block 1 of type 30, block 0 of 31
// and 32), turned towards its direction point when the switch is on, but
// never upside down: (90°, 270°] is turned back by 180°.
TEST(TextPass, LabelAngles) {
  const LabelCase cases[] = {
      {"PointingLeft", 31, {20.0, 10.0}, {0.0, 10.0}, 1, "0.000000"},
      {"PointingUp", 32, {20.0, 10.0}, {20.0, 30.0}, 1, "90.000000"},
      {"PointingDown", 31, {20.0, 10.0}, {20.0, -5.0}, 1, "90.000000"},
      {"PointingDownLeft", 31, {20.0, 10.0}, {10.0, 0.0}, 1, "45.000000"},
      {"PointingDownRight", 30, {20.0, 10.0}, {30.0, 0.0}, 1, "315.000000"},
      {"NoDirection", 30, {20.0, 10.0}, {20.0, 10.0}, 1, "0.000000"},
      {"SwitchOff", 31, {20.0, 10.0}, {20.0, 30.0}, 0, "0.000000"},
  };
  for (const LabelCase& c : cases) {
    ObjectDescription label = CatalogueObject(c.type);
    const std::size_t position = c.type == 30 ? 1 : 0;
    label.blocks[position] = PointBlock(0, c.position.x, c.position.y);
    label.blocks[position + 1] = PointBlock(0, c.direction.x, c.direction.y);
    testkit::DimensionStyle style;
    style.type = c.type == 30 ? 230 : 231;
    style.directionSwitch = c.directionSwitch;
    label.blocks.back() = testkit::LabelStyleBlock(style);
    const std::vector<TextEntity> texts = TextEntities(TextPass(label).Text());
    ASSERT_FALSE(texts.empty()) << c.name;
    EXPECT_EQ(texts[0].x, "20.000000") << c.name;
    EXPECT_EQ(texts[0].y, "10.000000") << c.name;
    EXPECT_EQ(texts[0].rotation, c.rotation) << c.name;
  }
}

TEST(TextPass, LabelWithAllPiecesEmptyWritesNothing) {
  EXPECT_EQ(TextPass(WithPieces(30, {"", "", "", "", "", "", ""})).Text(), "");
  EXPECT_EQ(TextPass(WithPieces(31, {"", "", "", "", ""})).Text(), "");
}

// The value is cut at 255 characters when it is read, the main text at
// 255 bytes when it is written, before a "%%%" that would not fit whole;
// the estimate counts the whole text: 86 + 255 characters, 187.55
// heights, so the upper tolerance starts 0.5 · (187.55 + 0.5) · 3.5 =
// 329.0875 mm to the right of the text position (20, 10).
TEST(TextPass, TextGrowingPastTwoHundredFiftyFiveBytes) {
  const std::string prefix = "a" + std::string(85, '%');
  const std::vector<TextEntity> texts =
      TextEntities(TextPass(WithPieces(31, {prefix, std::string(300, '7'), "", "+0,1", ""})).Text());
  ASSERT_EQ(texts.size(), 2u);
  std::string written = "a";
  for (int i = 0; i < 84; ++i) written += "%%%";
  EXPECT_EQ(texts[0].value, written);
  EXPECT_EQ(texts[1].x, "349.087500");
  EXPECT_EQ(texts[1].y, "12.100000");
}

// A text takes its attributes, placement and justification from its style
// block.
TEST(TextPass, TextWithItsStyle) {
  testkit::TextStyle style;
  style.text.layer = 3;
  style.text.attributes.lineStyle = 7;
  style.placement = {0.0, 5.0, -5.0, 0.0, 10.0, 20.0};
  style.justification = 2;
  const ObjectDescription text{"", 35, {}, {TextBlock("20°±0,1"), testkit::TextStyleBlock(style)}};
  EXPECT_EQ(TextPass(text).Text(),
            Lines({"0", "TEXT", "8", "E003", "62", "7", "6", "L07", "10", "10.000000", "20", "20.000000", "11",
                   "10.000000", "21", "20.000000", "40", "5.000000", "41", "0.666667", "1", "20%%d%%p0,1", "50",
                   "90.000000", "51", "0.000000", "71", "0", "72", "2"}));
}

// A block at the style's place too short for an attribute head: nothing
// is written and nothing read beyond the block.
TEST(TextPass, StyleTooShortWritesNothing) {
  EXPECT_EQ(TextPass(ObjectDescription{"", 35, {}, {TextBlock("Text"), TextBlock("kein Stil")}}).Text(), "");
  ObjectDescription label = WithPieces(31);
  label.blocks.back() = TextBlock("kein Stil");
  EXPECT_EQ(TextPass(label).Text(), "");
}

}  // namespace
}  // namespace kw::k3gdxf
