/*
 * Assembles byte images of drawing bodies for tests. Small builders turn values into blocks of
 * type plus payload; unit builders start from a zeroed head, fill its fields and append the blocks
 * and a terminator; BuildBody chains units into three closed sections. Fixed-size style blocks are
 * built whole and cut back to type and payload by Described, so every block goes through the same
 * DataBlock path when a unit is written. CatalogueObjects uses all of these to make one sample
 * object per type.
 */
#include "testkit/body_builder.h"

#include "formats/byte_fields.h"
#include "shell/windows1252.h"
#include "testkit/layout_constants.h"
#include "testkit/library_builder.h"

namespace kw::testkit {

namespace unit = layout::unit;
namespace style = layout::style;

namespace {

// Offsets are relative to `offset`, so the same head layout fits a unit head and a style block.
void WriteAttributes(Bytes bytes, std::size_t offset, const UnitAttributes& head) {
  namespace at = layout::attributes;
  SetI16(bytes, offset + at::kFlags, head.flags);
  SetI16(bytes, offset + at::kPen, head.pen);
  WritePenAttributes(bytes, offset + at::kPenAttributes, head.attributes);
  SetI16(bytes, offset + at::kLayer, head.layer);
}

// A block of `size` bytes on file, zero but for its length and type; fields
// are set at offsets counted from the block's start.
ByteString FixedBlock(std::int16_t type, std::size_t size) {
  ByteString block(size, 0);
  // The length counts the whole block, its length and type fields included.
  SetU16(block, unit::kBlockLength, static_cast<std::uint16_t>(size));
  SetI16(block, unit::kBlockType, type);
  return block;
}

BlockDescription Described(const ByteString& block) {
  // Only the bytes from kBlockPayload on are kept as payload; the length field is dropped, since
  // BlockBytes passes only type and payload on to DataBlock.
  return {GetI16(block, unit::kBlockType), ByteString(block.begin() + unit::kBlockPayload, block.end())};
}

ByteString BlockBytes(const BlockDescription& block) { return DataBlock(block.type, block.payload); }

// The head of a unit followed by its blocks and the terminator block.
ByteString UnitWithBlocks(ByteString head, const std::vector<BlockDescription>& blocks) {
  // Blocks keep the given order, and the terminator always comes last.
  for (const BlockDescription& block : blocks) AppendBytes(head, BlockBytes(block));
  AppendBytes(head, EndUnit());
  return head;
}

ByteString UnitHead(std::uint16_t kind, std::size_t size) {
  ByteString head(size, 0);
  // The zeroed head records its own size and the unit kind; callers then fill the kind-specific
  // fields at fixed offsets.
  SetU16(head, unit::kHeadLength, static_cast<std::uint16_t>(size));
  SetU16(head, unit::kKind, kind);
  return head;
}

void WriteStyleHead(Bytes block, const DimensionStyle& s) {
  SetFileText(block, style::kFont, style::kFontSize, s.font);
  WriteAttributes(block, style::kAttributes, s.text);
  SetF64(block, style::kMainHeight, s.mainHeight);
  SetF64(block, style::kToleranceHeight, s.toleranceHeight);
  // Every style gets these two words as fixed values, whatever the description holds.
  SetI16(block, style::kWord110, 2);
  SetI16(block, style::kWord112, 1);
  SetI16(block, style::kDirectionSwitch, s.directionSwitch);
  SetI16(block, style::kTextOnLine, s.textOnLine);  // the last field of a label style
}

}  // namespace

BlockDescription PointBlock(std::int16_t type, double x, double y) {
  // The payload is the point block's size less its length and type, with x at 0 and y at 8 as
  // doubles.
  ByteString payload(unit::kPointBlockSize - unit::kBlockPayload, 0);
  SetF64(payload, 0, x);
  SetF64(payload, 8, y);
  return {type, payload};
}

BlockDescription RealBlock(std::int16_t type, double value) {
  ByteString payload(unit::kRealBlockSize - unit::kBlockPayload, 0);
  SetF64(payload, 0, value);
  return {type, payload};
}

BlockDescription TwoRealsBlock(std::int16_t type, double first, double second) {
  ByteString payload(16, 0);
  SetF64(payload, 0, first);
  SetF64(payload, 8, second);
  return {type, payload};
}

BlockDescription WordsBlock(std::int16_t type, std::array<std::int16_t, 4> words) {
  ByteString payload(8, 0);
  // Four 16-bit words at offsets 0, 2, 4 and 6.
  for (std::size_t i = 0; i < words.size(); ++i) SetI16(payload, 2 * i, words[i]);
  return {type, payload};
}

BlockDescription TextBlock(const std::string& text, std::int16_t type) {
  // Encoding first makes the sizes count Windows-1252 bytes, one per character: "Maß 50%" gives 7
  // bytes plus the zero, 8 in all.
  const std::string stored = EncodeWindows1252(text);
  // The zero, and a pad byte where the block would be of odd length.
  ByteString payload(stored.begin(), stored.end());
  payload.push_back(0);
  // "12" becomes 3 bytes and is padded to 4; the empty text gives the zero and one pad byte.
  if (payload.size() % 2 != 0) payload.push_back(0);
  return {type, payload};
}

BlockDescription AttributeBlock(std::int16_t type, const std::string& tag, const std::string& text) {
  ByteString payload(unit::kAttributeTagSize, 0);
  // The tag fills a fixed-size field; the text follows with its own zero and padding, and the same
  // type serves both the inner text piece and the result.
  SetFileText(payload, 0, unit::kAttributeTagSize, tag);
  const BlockDescription value = TextBlock(text, type);
  AppendBytes(payload, value.payload);
  return {type, payload};
}

BlockDescription DimensionStyleBlock(const DimensionStyle& s) {
  ByteString block = FixedBlock(s.type, style::kDimensionSize);
  WriteStyleHead(block, s);
  // The dimension-only fields follow the shared head, where LabelStyleBlock stops.
  SetI16(block, style::kDirectionFromPoint, s.directionFromPoint);
  SetI16(block, style::kStartTerminator, s.startTerminator[0]);
  SetI16(block, style::kStartTerminator + 2, s.startTerminator[1]);
  SetI16(block, style::kEndTerminator, s.endTerminator[0]);
  SetI16(block, style::kEndTerminator + 2, s.endTerminator[1]);
  SetI16(block, style::kFirstExtensionLine, s.firstExtensionLine);
  SetI16(block, style::kSecondExtensionLine, s.secondExtensionLine);
  SetI16(block, style::kDimensionLine, s.dimensionLine);
  SetI16(block, style::kMeasuringMode, s.measuringMode);
  SetI16(block, style::kLineMode, s.lineMode);
  SetI16(block, style::kDistanceMode, s.distanceMode);
  SetF64(block, style::kDistance, s.distance);
  return Described(block);
}

BlockDescription LabelStyleBlock(const DimensionStyle& s) {
  ByteString block = FixedBlock(s.type, style::kLabelSize);
  // The block is kLabelSize bytes, so it ends with the shared head's text-on-line word.
  WriteStyleHead(block, s);
  return Described(block);
}

BlockDescription TextStyleBlock(const TextStyle& s) {
  // Type 235 is fixed, while dimension and label styles take theirs from the description.
  ByteString block = FixedBlock(235, style::kTextSize);
  SetFileText(block, style::kFont, style::kFontSize, s.font);
  WriteAttributes(block, style::kAttributes, s.text);
  // The six placement values go at 8-byte steps from kPlacement.
  for (std::size_t i = 0; i < s.placement.size(); ++i) SetF64(block, style::kPlacement + 8 * i, s.placement[i]);
  // Both values are fixed and are not part of TextStyle.
  SetF64(block, style::kTextValue142, 0.2);
  SetF64(block, style::kTextValue150, 4.0);
  SetI16(block, style::kJustification, s.justification);
  return Described(block);
}

ByteString ObjectUnit(const ObjectDescription& object) {
  ByteString head = UnitHead(unit::kObj, unit::kObjHeadSize);
  WriteAttributes(head, unit::kAttributes, object.head);
  SetI16(head, unit::kObjType, object.type);
  return UnitWithBlocks(head, object.blocks);
}

ByteString InsertionUnit(const InsertionDescription& insertion) {
  ByteString head = UnitHead(unit::kIns, unit::kInsHeadSize);
  WriteAttributes(head, unit::kAttributes, insertion.head);
  SetFileText(head, unit::kInsSource, unit::kNameSize, insertion.source);
  SetFileText(head, unit::kInsName, unit::kNameSize, insertion.block);
  // The six placement doubles follow at 8-byte steps, as in a text style.
  for (std::size_t i = 0; i < insertion.placement.size(); ++i)
    SetF64(head, unit::kInsPlacement + 8 * i, insertion.placement[i]);
  return UnitWithBlocks(head, insertion.values);
}

ByteString BlockUnit(const BlockDefinition& definition) {
  ByteString head = UnitHead(unit::kBlk, unit::kBlkHeadSize);
  // Only the attribute definitions go into this unit; BuildBody appends the members and the
  // closing EndUnit after it.
  SetFileText(head, unit::kBlkName, unit::kNameSize, definition.name);
  return UnitWithBlocks(head, definition.attributes);
}

ByteString GeometryUnit(std::int16_t geometryType, const std::vector<BlockDescription>& blocks) {
  ByteString head = UnitHead(unit::kGeo, unit::kGeoHeadSize);
  SetI16(head, unit::kGeoType, geometryType);
  return UnitWithBlocks(head, blocks);
}

ByteString BuildBody(const DrawingBody& body) {
  ByteString bytes;
  // Each definition is its BLK unit, its members and an EndUnit; each section then gets one more
  // EndUnit, so an empty body is three EndUnits.
  for (const BlockDefinition& definition : body.blocks) {
    AppendBytes(bytes, BlockUnit(definition));
    for (const ByteString& member : definition.members) AppendBytes(bytes, member);
    AppendBytes(bytes, EndUnit());
  }
  AppendBytes(bytes, EndUnit());
  // GEO units are taken as finished bytes, as GeometryUnit builds them.
  for (const ByteString& geometry : body.geometry) AppendBytes(bytes, geometry);
  AppendBytes(bytes, EndUnit());
  for (const ByteString& object : body.objects) AppendBytes(bytes, object);
  AppendBytes(bytes, EndUnit());
  return bytes;
}

namespace {

// The five text pieces of a dimension: prefix, value, suffix, upper and
// lower tolerance.
std::vector<BlockDescription> DimensionTexts(const std::string& value) {
  // Only the value text varies between the dimensions of the catalogue.
  return {TextBlock("R"), TextBlock(value), TextBlock(" mm"), TextBlock("+0,1"), TextBlock("-0,2")};
}

std::vector<BlockDescription> Concat(std::vector<std::vector<BlockDescription>> parts) {
  std::vector<BlockDescription> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Centre, a point on the circle, start and end point, then a real; the catalogue passes 1, -1 and
// 0 for types 6, 7 and 8, and 1 for types 21 and 29.
std::vector<BlockDescription> ArcBlocks(double sense) {
  return {PointBlock(3, 0.0, 0.0), PointBlock(4, 10.0, 0.0), PointBlock(5, 10.0, 0.0), PointBlock(5, 0.0, 10.0),
          RealBlock(101, sense)};
}

// Centre, two axis points, start and end, then the real; types 16 and 18 both pass 1 and type 17
// passes -1.
std::vector<BlockDescription> EllipticArcBlocks(double sense) {
  return {PointBlock(3, 50.0, 50.0), PointBlock(6, 70.0, 50.0), PointBlock(6, 50.0, 60.0),
          PointBlock(5, 70.0, 50.0), PointBlock(5, 50.0, 60.0), RealBlock(101, sense)};
}

}  // namespace

std::vector<ObjectDescription> CatalogueObjects() {
  // Dimension styles 225, 228 and 229 share a text layer of 2; the label styles 230 and 231 start
  // from the defaults with the direction switch set.
  DimensionStyle linear;
  linear.text.layer = 2;
  DimensionStyle angular = linear;
  angular.type = 228;
  DimensionStyle arcAngular = linear;
  arcAngular.type = 229;
  DimensionStyle twoValues;
  twoValues.type = 230;
  twoValues.directionSwitch = 1;
  DimensionStyle oneValue = twoValues;
  oneValue.type = 231;

  // The same two blocks are copied into each uninterpreted type below.
  const std::vector<BlockDescription> uninterpreted = {PointBlock(0, 1.0, 2.0), RealBlock(100, 3.0)};
  // Entries run by ascending type, so the position equals the type up to 35 and the point of type
  // 41 sits at position 36.
  std::vector<ObjectDescription> objects = {
      {"Line", 0, {}, {PointBlock(1, 10.0, 20.0), PointBlock(2, 110.0, 20.0)}},
      {"LineSet", 1, {}, {PointBlock(1, 0.0, 0.0), PointBlock(2, 10.0, 0.0), PointBlock(1, 0.0, 5.0),
                          PointBlock(2, 10.0, 5.0)}},
      {"Type2", 2, {}, uninterpreted},
      {"Type3", 3, {}, uninterpreted},
      {"Type4", 4, {}, uninterpreted},
      {"Circle", 5, {}, {PointBlock(3, 50.0, 50.0), PointBlock(4, 55.0, 50.0)}},
      {"Arc", 6, {}, ArcBlocks(1.0)},
      {"Sector", 7, {}, ArcBlocks(-1.0)},
      {"Segment", 8, {}, ArcBlocks(0.0)},
      {"Type9", 9, {}, uninterpreted},
      {"ZigzagLine", 10, {}, {PointBlock(1, 0.0, 0.0), PointBlock(2, 40.0, 0.0), RealBlock(100, 2.5)}},
      {"Curve", 11, {}, {PointBlock(1, 0.0, 0.0), PointBlock(2, 10.0, 5.0), PointBlock(2, 20.0, 0.0),
                         PointBlock(2, 30.0, 5.0)}},
      {"Path", 12, {}, {PointBlock(1, 0.0, 0.0), PointBlock(2, 10.0, 0.0), PointBlock(9, 20.0, 0.0),
                        TwoRealsBlock(102, 1.0, 0.25), PointBlock(7, 25.0, 5.0), PointBlock(8, 30.0, 5.0),
                        PointBlock(2, 35.0, 0.0)}},
      {"ClosedPath", 13, {}, {PointBlock(1, 0.0, 0.0), PointBlock(2, 10.0, 0.0), PointBlock(2, 10.0, 10.0),
                              PointBlock(1, 20.0, 0.0), PointBlock(2, 30.0, 0.0), PointBlock(2, 30.0, 10.0)}},
      {"ClosedPath14", 14, {}, {PointBlock(1, 0.0, 0.0), PointBlock(9, 10.0, 0.0), TwoRealsBlock(102, -1.0, 0.0),
                                PointBlock(2, 0.0, 0.0)}},
      {"Ellipse", 15, {}, {PointBlock(3, 50.0, 50.0), PointBlock(6, 70.0, 50.0), PointBlock(6, 50.0, 60.0)}},
      {"EllipticArc", 16, {}, EllipticArcBlocks(1.0)},
      {"EllipticSector", 17, {}, EllipticArcBlocks(-1.0)},
      {"EllipticSegment", 18, {}, EllipticArcBlocks(1.0)},
      {"Type19", 19, {}, uninterpreted},
      {"ArrowLine", 20, {}, {PointBlock(1, 0.0, 0.0), PointBlock(2, 10.0, 0.0), WordsBlock(220, {1, 2, 3, 0})}},
      {"ArrowArc", 21, {}, Concat({ArcBlocks(1.0), {WordsBlock(221, {5, 1, 6, 0})}})},
      {"Type22", 22, {}, uninterpreted},
      {"Type23", 23, {}, uninterpreted},
      {"Type24", 24, {}, uninterpreted},
      {"LinearDimension", 25, {},
       Concat({{PointBlock(1, 0.0, 0.0), PointBlock(2, 100.0, 0.0), PointBlock(0, 50.0, 0.0),
                PointBlock(0, 50.0, 20.0), PointBlock(0, 0.0, 0.0), PointBlock(0, 50.0, 22.0),
                PointBlock(0, 60.0, 22.0)},
               DimensionTexts("100"),
               {DimensionStyleBlock(linear)}})},
      {"LinearDimension26", 26, {},
       Concat({{PointBlock(1, 0.0, 0.0), PointBlock(2, 0.0, 50.0), PointBlock(0, 0.0, 25.0),
                PointBlock(0, -10.0, 25.0), PointBlock(0, 0.0, 0.0), PointBlock(0, -12.0, 25.0)},
               DimensionTexts("50"),
               {DimensionStyleBlock(linear)}})},
      {"LinearDimension27", 27, {},
       Concat({{PointBlock(1, 0.0, 0.0), PointBlock(2, 30.0, 40.0), PointBlock(0, 15.0, 20.0),
                PointBlock(0, 10.0, 30.0), PointBlock(0, 0.0, 0.0), PointBlock(0, 12.0, 32.0)},
               DimensionTexts("50,0"),
               {DimensionStyleBlock(linear)}})},
      {"AngularDimension", 28, {},
       Concat({{PointBlock(1, 0.0, 0.0), PointBlock(2, 10.0, 0.0), PointBlock(1, 0.0, 0.0),
                PointBlock(2, 0.0, 10.0), PointBlock(0, 7.0, 7.0), PointBlock(0, 9.0, 9.0),
                PointBlock(0, 10.0, 8.0)},
               DimensionTexts("90°"),
               {DimensionStyleBlock(angular)}})},
      {"ArcAngularDimension", 29, {},
       Concat({ArcBlocks(1.0),
               {PointBlock(0, 7.0, 7.0), PointBlock(0, 9.0, 9.0), PointBlock(0, 10.0, 8.0)},
               DimensionTexts("15,7"),
               {DimensionStyleBlock(arcAngular)}})},
      {"DoubleValueLabel", 30, {},
       {PointBlock(0, 0.0, 0.0), PointBlock(0, 20.0, 10.0), PointBlock(0, 40.0, 10.0), TextBlock("Ø "),
        TextBlock("12"), TextBlock(" x "), TextBlock("30"), TextBlock(" tief"), TextBlock("+0,1"),
        TextBlock("-0,1"), LabelStyleBlock(twoValues)}},
      {"ValueLabel", 31, {},
       {PointBlock(0, 20.0, 10.0), PointBlock(0, 0.0, 10.0), RealBlock(100, 1.0), TextBlock("M"), TextBlock("8"),
        TextBlock(""), TextBlock(""), TextBlock(""), LabelStyleBlock(oneValue)}},
      {"ValueLabel32", 32, {},
       {PointBlock(0, 20.0, 10.0), PointBlock(0, 20.0, 30.0), RealBlock(100, 0.0), TextBlock("h = "),
        TextBlock("2,5"), TextBlock(" m"), TextBlock(""), TextBlock(""), LabelStyleBlock(oneValue)}},
      {"Type33", 33, {}, uninterpreted},
      {"Type34", 34, {}, uninterpreted},
      {"Text", 35, {}, {TextBlock("Maß 50%"), TextStyleBlock({})}},
      {"Point", 41, {}, {PointBlock(10, 5.0, 5.0)}},
  };
  // Heads that differ from object to object: pens, layers and widths in turn.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // Heads follow the position, not the type: position 5, the circle, gets flags 0x0C, pen 2, red
    // 50, width 0.5, line style 1 and layer 0.
    UnitAttributes& head = objects[i].head;
    head.flags = static_cast<std::int16_t>(i % 2 == 0 ? 0x40 : 0x0C);
    head.pen = static_cast<std::int16_t>(i % 3);
    head.attributes.lineColor = {static_cast<std::uint8_t>(10 * i), 0, 0, 0};
    // Widths rise by 0.05 from 0.25 at position 0 to 2.05 at position 36.
    head.attributes.lineWidth = 0.25 + 0.05 * static_cast<double>(i);
    head.attributes.lineStyle = static_cast<std::int16_t>(i % 4);
    head.layer = static_cast<std::int16_t>(i % 5);
  }
  return objects;
}

}  // namespace kw::testkit
