/*
 * Builds a release-2 sample drawing of a dimensioned room. Tables() names four layers,
 * BlockDefinitions() defines a door block and a window block, and Objects() lists the encoded
 * units: walls, block insertions, dimensions, labels and free texts. DimensionedPlan() passes both
 * lists to BuildBody and joins the result with the tables through MakeRelease2. The helpers above
 * these only build block lists and fill attribute structs, so every coordinate and every displayed
 * text is a literal written here, not a computed value.
 */
#include "testkit/dimensioned_plan.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "testkit/body_builder.h"

namespace kw::testkit {

namespace {

// These layer numbers must match Tables(), which numbers its layers 1 to 4 in the order of its
// array. Walls therefore go on the first layer and doors and windows on the fourth.
constexpr std::int16_t kWalls = 1;
constexpr std::int16_t kDimensions = 2;
constexpr std::int16_t kLabels = 3;
constexpr std::int16_t kDoorsAndWindows = 4;

constexpr DrawColor kBlack{0, 0, 0, 0};
constexpr DrawColor kBlue{0, 0, 255, 0};
constexpr DrawColor kRed{255, 0, 0, 0};

// Only the layer, line colour and line width are set; every other head field keeps its default.
// Walls pass a width of 0.5, dimension units pass 0.18, and everything else uses 0.25.
UnitAttributes On(std::int16_t layer, DrawColor color, double width = 0.25) {
  UnitAttributes head;
  head.layer = layer;
  head.attributes.lineColor = color;
  head.attributes.lineWidth = width;
  return head;
}

using Blocks = std::vector<BlockDescription>;

Blocks Join(std::vector<Blocks> parts) {
  Blocks all;
  for (Blocks& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Blocks Points(std::vector<std::pair<double, double>> points) {
  Blocks blocks;
  for (const auto& [x, y] : points) blocks.push_back(PointBlock(0, x, y));
  return blocks;
}

Blocks Texts(std::vector<std::string> pieces) {
  Blocks blocks;
  for (const std::string& piece : pieces) blocks.push_back(TextBlock(piece));
  return blocks;
}

// Line pieces of a LineSet, each from its first point to its second.
Blocks Lines(std::vector<std::array<double, 4>> lines) {
  Blocks blocks;
  for (const auto& [x0, y0, x1, y1] : lines) {
    blocks.push_back(PointBlock(1, x0, y0));
    blocks.push_back(PointBlock(2, x1, y1));
  }
  return blocks;
}

// Each style's text uses the dimension layer, blue and width 0.18, and callers then change only
// the mode fields they need. The style type is the unit type plus 200, from 225 for 25 up to 231
// for 31; the type-32 label reuses 231.
DimensionStyle Style(std::int16_t type) {
  DimensionStyle style;
  style.type = type;
  style.text = On(kDimensions, kBlue, 0.18);
  return style;
}

ByteString Dimension(std::int16_t type, Blocks blocks) {
  return ObjectUnit({"", type, On(kDimensions, kBlue, 0.18), std::move(blocks)});
}

// A type-35 unit made of the text block followed by its style block. For insertions the comments
// below use the first four placement numbers as the 2-by-2 transformation and the last two as the
// position. For example, {1, 0, 0, 1, 20, 0} places the door unchanged at (20, 0).
ByteString Text(const std::string& text, std::array<double, 6> placement, std::int16_t justification) {
  TextStyle style;
  style.text = On(kLabels, kRed);
  style.placement = placement;
  style.justification = justification;
  return ObjectUnit({"", 35, On(kLabels, kRed), {TextBlock(text), TextStyleBlock(style)}});
}

ByteString Insertion(const std::string& block, std::array<double, 6> placement, Blocks values = {}) {
  InsertionDescription insertion;
  insertion.head = On(kDoorsAndWindows, kBlack);
  insertion.block = block;
  insertion.placement = placement;
  insertion.values = std::move(values);
  return InsertionUnit(insertion);
}

// A door leaf of 9 with its swing, hinged at the origin, and a window of
// 10 across a wall 2 thick.
std::vector<BlockDefinition> BlockDefinitions() {
  // The door leaf runs from the hinge at (0,0) to (0,9). The type-6 unit reuses (9,0) and (0,9),
  // both 9 from the hinge. The insertions below pass the two attribute blocks again with other
  // values.
  const UnitAttributes door = On(kDoorsAndWindows, kBlack);
  BlockDefinition tuer{.name = "Tür",
                       .attributes = {AttributeBlock(400, "NR", "1"), AttributeBlock(401, "BREITE", "0,885")},
                       .members = {ObjectUnit({"", 0, door, Lines({{0, 0, 0, 9}})}),
                                   ObjectUnit({"", 6, door,
                                               {PointBlock(3, 0, 0), PointBlock(4, 9, 0), PointBlock(5, 9, 0),
                                                PointBlock(5, 0, 9), RealBlock(101, 1.0)}})}};
  BlockDefinition fenster{.name = "Fenster",
                          .members = {ObjectUnit(
                              {"", 1, door, Lines({{0, -1, 10, -1}, {0, 1, 10, 1}, {0, -1, 0, 1}, {10, -1, 10, 1}})})}};
  return {tuer, fenster};
}

std::vector<ByteString> Objects() {
  std::vector<ByteString> objects;
  // Five line pieces of width 0.5 form the closed outline: 120 along the bottom, 60 up the right
  // side, the slanted wall from (120,60) to (100,80), then the top and left walls back to the
  // start.
  objects.push_back(ObjectUnit({"", 1, On(kWalls, kBlack, 0.5),
                                Lines({{0, 0, 120, 0}, {120, 0, 120, 60}, {120, 60, 100, 80}, {100, 80, 0, 80},
                                       {0, 80, 0, 0}})}));
  // Doors: as drawn, turned a quarter, mirrored across the wall.
  objects.push_back(Insertion("Tür", {1, 0, 0, 1, 20, 0}));
  objects.push_back(Insertion("Tür", {0, 1, -1, 0, 120, 20},
                              {AttributeBlock(400, "NR", "2"), AttributeBlock(401, "BREITE", "0,76")}));
  objects.push_back(Insertion("Tür", {1, 0, 0, -1, 60, 80}, {AttributeBlock(400, "NR", "3")}));
  // Windows: twice as wide, and turned a quarter at 1.5 times the width.
  objects.push_back(Insertion("Fenster", {2, 0, 0, 1, 70, 0}));
  objects.push_back(Insertion("Fenster", {0, 1.5, -1, 0, 0, 30}));

  // The length of the room, text centred between the extension lines.
  DimensionStyle length = Style(225);
  length.directionSwitch = 1;
  // The dimension texts are literals and are not measured from the points, so moving a point
  // leaves its text unchanged. Each dimension passes five text pieces, and the first piece is
  // always empty.
  objects.push_back(Dimension(
      25, Join({{PointBlock(1, 0, 0), PointBlock(2, 120, 0)},
                Points({{60, 0}, {0, -15}, {0, 0}, {50, -14}, {80, -14}}),
                Texts({"", "6,00", "", "", ""}),
                {DimensionStyleBlock(length)}})));
  // The right wall at a fixed distance of 12, text on the line, tolerances.
  DimensionStyle right = Style(226);
  right.textOnLine = 1;
  right.distanceMode = 1;
  right.distance = 12.0;
  right.lineMode = 0;
  objects.push_back(Dimension(26, Join({{PointBlock(1, 120, 0), PointBlock(2, 120, 60)},
                                        Points({{120, 30}, {133, 30}, {0, 0}, {137, 30}}),
                                        Texts({"", "3,00", " m", "+0,02", "-0,01"}),
                                        {DimensionStyleBlock(right)}})));
  // A partial dimension line along the top wall, terminator outside.
  DimensionStyle partial = Style(227);
  partial.lineMode = 2;
  partial.startTerminator = {2, 1};
  objects.push_back(Dimension(27, Join({{PointBlock(1, 0, 80), PointBlock(2, 100, 80)},
                                        Points({{50, 80}, {50, 92}, {30, 92}, {15, 94}}),
                                        Texts({"", "5,00", "", "", ""}),
                                        {DimensionStyleBlock(partial)}})));
  // The slanted wall measured across, its distance rounded to a step of 5.
  DimensionStyle across = Style(225);
  across.measuringMode = 1;
  across.distanceMode = 2;
  across.distance = 5.0;
  objects.push_back(Dimension(
      25, Join({{PointBlock(1, 100, 80), PointBlock(2, 120, 60)},
                Points({{120, 80}, {100, 88}, {0, 0}, {110, 90}, {0, 0}}),
                Texts({"", "1,00", "", "", ""}),
                {DimensionStyleBlock(across)}})));
  // The angle of the slanted wall, text on the bisector.
  DimensionStyle angle = Style(228);
  angle.directionSwitch = 1;
  // The vertex (100,80) is given once for each leg, as a type-1 point. One leg runs to (80,80)
  // along the top wall and the other to (120,60) down the slanted wall. The directions (-1,0) and
  // (1,-1) meet at 135 degrees, which is the value in the text.
  objects.push_back(Dimension(28, Join({{PointBlock(1, 100, 80), PointBlock(2, 80, 80), PointBlock(1, 100, 80),
                                         PointBlock(2, 120, 60)},
                                        Points({{95, 70}, {93, 68}, {0, 0}}),
                                        Texts({"", "135", "°", "", ""}),
                                        {DimensionStyleBlock(angle)}})));
  // The swing of the first door, 3 outside its arc, text on the arc.
  DimensionStyle swing = Style(229);
  swing.textOnLine = 1;
  swing.distanceMode = 1;
  swing.distance = 3.0;
  // These points are the door block's swing moved to the first door's position (20,0): (0,0),
  // (9,0), (9,0), (0,9) become (20,0), (29,0), (29,0), (20,9). A quarter arc of radius 9 is 9·π/2
  // ≈ 14.14 long, which matches the text 14,1.
  objects.push_back(Dimension(29, Join({{PointBlock(3, 20, 0), PointBlock(4, 29, 0), PointBlock(5, 29, 0),
                                         PointBlock(5, 20, 9), RealBlock(101, 1.0)},
                                        Points({{28, 8}, {29, 10}, {0, 0}}),
                                        Texts({"", "14,1", "", "", ""}),
                                        {DimensionStyleBlock(swing)}})));

  // Labels: a bore along its direction, a thread pointing left (read from
  // the left all the same), a radius pointing up.
  DimensionStyle twoValues = Style(230);
  twoValues.directionSwitch = 1;
  DimensionStyle oneValue = twoValues;
  oneValue.type = 231;
  const UnitAttributes label = On(kLabels, kRed);
  // The bore label carries seven text pieces. The thread and radius labels carry five, preceded by
  // a type-100 real block that holds the same number as their text (8.0 and 5.0).
  objects.push_back(ObjectUnit({"", 30, label,
                                Join({Points({{60, 40}, {45, 45}, {75, 45}}),
                                      Texts({"Ø ", "12", " x ", "30", " tief", "+0,1", "-0,1"}),
                                      {LabelStyleBlock(twoValues)}})}));
  objects.push_back(ObjectUnit({"", 31, label,
                                Join({Points({{100, 20}, {80, 20}}), {RealBlock(100, 8.0)},
                                      Texts({"M", "8", "", "", ""}), {LabelStyleBlock(oneValue)}})}));
  objects.push_back(ObjectUnit({"", 32, label,
                                Join({Points({{10, 40}, {10, 60}}), {RealBlock(100, 5.0)},
                                      Texts({"R", "5", "", "", ""}), {LabelStyleBlock(oneValue)}})}));

  // Free texts: a room name, one turned upright, one centred, one with the
  // German letters, one narrowed as the DXF import writes it.
  objects.push_back(Text("Wohnzimmer", {5, 0, 0, 5, 40, 55}, 0));
  objects.push_back(Text("Maß 50%", {0, 3.5, -3.5, 0, 5, 20}, 0));
  objects.push_back(Text("20°±0,1", {2.5, 0, 0, 2.5, 60, 30}, 1));
  objects.push_back(Text("Türöffnung ÄÖÜ äöü ß", {2.5, 0, 0, 2.5, 20, 12}, 0));
  objects.push_back(Text("Bad 4,5 m²", {2.8, 0, 0, 3.5, 80, 50}, 0));
  return objects;
}

DrawingTables Tables() {
  DrawingTables tables;
  tables.info.title = "Wohnung, bemaßt";
  tables.info.author = "Testkit";
  tables.defaultPen = {0, {255, 255, 255, 0}, kBlack, 0.25, 0};
  // Aggregate order is name then pairCount, so this style has one pair, dash 1000 and gap 250.
  // secondWord keeps its default of 1, and the other seven pairs stay zero.
  LineEntry dashed{"Strichlinie", 1};
  dashed.pairs[0] = {1000, 250};
  tables.lines[1] = dashed;
  const std::pair<const char*, DrawColor> layers[] = {
      {"Wände", kBlack}, {"Bemaßung", kBlue}, {"Beschriftung", kRed}, {"Türen und Fenster", kBlack}};
  // The layers get numbers 1 to 4 in array order, which matches kWalls through kDoorsAndWindows.
  // Only the line colour is changed from NamedLayer's defaults.
  std::int16_t number = 1;
  for (const auto& [name, color] : layers) {
    LayerEntry layer = NamedLayer(name, number++);
    layer.attributes.lineColor = color;
    tables.layers.push_back(layer);
  }
  return tables;
}

}  // namespace

Release2Drawing DimensionedPlan() {
  return MakeRelease2(Tables(), BuildBody({.blocks = BlockDefinitions(), .objects = Objects()}));
}

}  // namespace kw::testkit
