// The attributes objects are drawn with, resolved against a drawing's pens,
// line styles and layers.
#include <gtest/gtest.h>

#include "byte_file.h"
#include "formats/effective_attributes.h"
#include "formats/unit_reader.h"
#include "testkit/body_builder.h"

namespace kw {
namespace {

using testkit::ByteString;

// The object's own attributes; the last field is the line style, which each case replaces through
// WithStyle, so 7 here only holds until a case sets its own.
const PenAttributes kOwn{0, {1, 2, 3, 0}, {4, 5, 6, 0}, 0.35, 7};
// Pen 5 names line style 7, the dashed one, so it comes back from resolution unchanged whenever
// pen 5 or the unnamed record at 20 is used.
const PenAttributes kPen5{1, {10, 0, 0, 0}, {20, 0, 0, 0x80}, 0.7, 7};
// Pen 6 names line style 9, which the drawing leaves empty, so its resolved copy has line style 0.
const PenAttributes kPen6{0, {30, 0, 0, 0}, {40, 0, 0, 0}, 1.0, 9};

// Pens 5 and 6 (6 names the empty line style 9), a pen record without a
// name at 20 (its slot stays empty for placement, but its attributes are
// there), line style 7 dashed and 8 without dash pairs, layer 3.
ByteString Drawing(const ByteString& body) {
  testkit::K3gDrawing drawing;
  drawing.defaultPen = {0, {}, {}, 0.25, 0};
  drawing.pens = {{5, {"Fünf", {}, kPen5, 0}}, {6, {"Sechs", {}, kPen6, 0}}, {20, {"", kPen5, kPen5, 0}}};
  drawing.lines = {{7, {"Strich", 1, 1, {{{100, 50}}}}}, {8, {"Leer", 0, 1, {}}}};
  drawing.layers = {testkit::NamedLayer("Ebene 3", 3)};
  drawing.body = body;
  return BuildK3gDrawing(drawing);
}


// One resolution case: pen, line style and layer go into the object's head, and expected is the
// layer followed by the attributes it should resolve to.
struct Case {
  const char* name;
  std::int16_t pen;
  std::int16_t lineStyle;
  std::int16_t layer;
  EffectiveAttributes expected;
  friend std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }
};

// Takes the attributes by value, so the shared constants are never changed.
PenAttributes WithStyle(PenAttributes attributes, std::int16_t style) {
  attributes.lineStyle = style;
  return attributes;
}

class Effective : public ::testing::TestWithParam<Case> {};

// The first catalogue object gets the case's head, is wrapped in the drawing, and its tables and
// single unit are read back before resolving.
TEST_P(Effective, AttributesOfAnObject) {
  const Case& c = GetParam();
  testkit::ObjectDescription line = testkit::CatalogueObjects()[0];
  line.head.pen = c.pen;
  line.head.attributes = WithStyle(kOwn, c.lineStyle);
  line.head.layer = c.layer;
  test::ByteFile source(Drawing(testkit::ObjectUnit(line)));
  auto tables = std::make_unique<K3gTables>();
  // A default-constructed fault means the tables loaded without one.
  ASSERT_EQ(LoadK3gTables(source.File(), *tables), K3gTablesFault{});
  UnitReader reader(source.File());
  ASSERT_GT(reader.ReadUnit(), 0);
  EXPECT_EQ(ResolveAttributes(reader.Attributes(), *tables), c.expected);
}

// Layers 12 and 301 both fall back to 0. Pen 0 keeps the own attributes, and pens 5, 6 and 20
// replace them. For example, pen 6 replaces kOwn with kPen6, and its style 9 then becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Effective,
    ::testing::Values(
        Case{"OwnAttributesOnALayer", 0, 7, 3, {3, kOwn}},
        Case{"EmptyLayerIsTheDefaultLayer", 0, 7, 12, {0, kOwn}},
        Case{"LayerOutsideTheTable", 0, 7, 301, {0, kOwn}},
        Case{"PenReplacesTheAttributes", 5, 0, 3, {3, kPen5}},
        Case{"PenNamingAnEmptyLineStyleDrawsSolid", 6, 7, 3, {3, WithStyle(kPen6, 0)}},
        Case{"UnnamedPenRecordStillReplaces", 20, 7, 3, {3, kPen5}},
        Case{"PenSlotNeverFilledHoldsZeros", 30, 7, 3, {3, PenAttributes{}}},
        Case{"PenOutsideTheTableKeepsTheOwn", 41, 7, 3, {3, kOwn}},
        Case{"LineStyleWithoutDashPairsIsSolid", 0, 8, 3, {3, WithStyle(kOwn, 0)}},
        Case{"EmptyLineStyleIsSolid", 0, 9, 3, {3, WithStyle(kOwn, 0)}},
        Case{"LineStyleOutsideTheTableIsSolid", 0, -1, 3, {3, WithStyle(kOwn, 0)}}));

// The attribute head of a text style block resolves the same way.
TEST(Effective, AttributesOfATextStyle) {
  testkit::TextStyle style;
  style.text.pen = 5;
  style.text.layer = 3;
  testkit::ObjectDescription text{"Text", 35, {}, {testkit::TextBlock("A"), testkit::TextStyleBlock(style)}};
  test::ByteFile source(Drawing(testkit::ObjectUnit(text)));
  auto tables = std::make_unique<K3gTables>();
  ASSERT_EQ(LoadK3gTables(source.File(), *tables), K3gTablesFault{});
  UnitReader reader(source.File());
  ASSERT_GT(reader.ReadUnit(), 0);
  // Block 1 is the text style block, the second one after the text block "A".
  const MemoryBlock styleBlock = reader.Block(1);
  const AttributeHead head = AttributeHead::ReadFrom(styleBlock.Fields(), text_style::kTextAttributes);
  // Pen 5 replaces the attributes, and layer 3 exists, so it stays.
  EXPECT_EQ(ResolveAttributes(head, *tables), (EffectiveAttributes{3, kPen5}));
}

}  // namespace
}  // namespace kw
