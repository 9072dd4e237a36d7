/*
 * Gathers the texts of one drawing object and hands them to text_objects. A text object (35) takes
 * its placement matrix, justification and attributes from its style block; dimensions and labels
 * read their style's two heights, join their main text pieces, take the two tolerance pieces after
 * them and find a position and angle. WriteObjectTexts picks the path by object type, and both
 * paths first read the style block's attribute head and write nothing when it is too short.
 */
#include "CONVERT/K3GDXF/text_pass.h"

#include "CONVERT/K3GDXF/dimension_construction.h"
#include "CONVERT/K3GDXF/text_object_blocks.h"
#include "CONVERT/K3GDXF/text_objects.h"

namespace kw::k3gdxf {

namespace {

// The blocks of a text object (35).
namespace text_blocks {
inline constexpr std::size_t kText = 0;
inline constexpr std::size_t kStyle = 1;
}  // namespace text_blocks

// A text style block too short for its attribute head has no texts to
// write.
bool StyleAttributes(const MemoryBlock& style, const K3gTables& tables, EntityAttributes& attributes) {
  if (!style.Holds(text_style::kTextAttributes, AttributeHead::kSize)) return false;
  attributes = EntityAttributesOf(AttributeHead::ReadFrom(style.Fields(), text_style::kTextAttributes), tables);
  return true;
}

void WriteTextOnly(DxfWriter& writer, const UnitReader& unit, const K3gTables& tables) {
  const MemoryBlock style = unit.Block(text_blocks::kStyle);
  EntityAttributes attributes;
  if (!StyleAttributes(style, tables, attributes)) return;
  TextMatrix placement;
  // The six reals lie 8 bytes apart from kPlacement on, in the order t0..t5 of TextMatrix.
  for (std::size_t i = 0; i < placement.size(); ++i) placement[i] = style.Real(text_style::kPlacement + 8 * i);
  DxfTextCharacters text;
  text.Append(unit.Block(text_blocks::kText).Text());
  WriteTextObject(writer, attributes, style.Word(text_style::kJustification), text, placement);
}

TextPlacement LabelPlacement(const UnitReader& unit, const MemoryBlock& style, std::size_t position,
                             std::size_t directionPoint) {
  const Point at = unit.Block(position).PointValue();
  // A direction switch of 0 keeps the label at angle 0 whatever its direction point.
  if (style.Word(text_style::kDirectionSwitch) == 0) return {at, 0.0};
  return {at, ReadingAngle(DirectionAngle(at, unit.Block(directionPoint).PointValue()))};
}

TextPlacement PlacementOf(const UnitReader& unit, const MemoryBlock& style) {
  // Type 30 keeps its position in block 1 and its direction point in block 2, types 31 and 32 one
  // block earlier; dimensions take what their first pass stored in the cache.
  switch (unit.ObjectTypeNumber()) {
    case 30: return LabelPlacement(unit, style, 1, 2);
    case 31:
    case 32: return LabelPlacement(unit, style, 0, 1);
    default: return StoredTextPlacement(unit);
  }
}

void WriteDimensionOrLabelTexts(DxfWriter& writer, const UnitReader& unit, const K3gTables& tables) {
  const std::int16_t type = unit.ObjectTypeNumber();
  const MemoryBlock style = unit.Block(TextStyleBlockOf(type));
  DimensionTextStyle textStyle;
  if (!StyleAttributes(style, tables, textStyle.attributes)) return;
  textStyle.mainHeight = style.Real(text_style::kMainHeight);
  textStyle.toleranceHeight = style.Real(text_style::kToleranceHeight);
  // Of all these types only type 29 draws the overline.
  textStyle.overline = type == 29;

  // Type 30 joins five main pieces and the others three, and the tolerances follow directly: for
  // type 26 the main text is blocks 6, 7, 8 and the tolerances are 9 and 10.
  const std::size_t mainPieces = type == 30 ? 5 : 3;
  std::size_t piece = FirstTextPieceOf(type);
  DxfTextCharacters main;
  for (std::size_t i = 0; i < mainPieces; ++i) main.Append(unit.Block(piece++).Text());
  DxfTextCharacters upperTolerance;
  upperTolerance.Append(unit.Block(piece++).Text());
  DxfTextCharacters lowerTolerance;
  lowerTolerance.Append(unit.Block(piece).Text());

  const TextPlacement placement = PlacementOf(unit, style);
  WriteDimensionText(writer, main, upperTolerance, lowerTolerance, placement.position, placement.angle, textStyle);
}

}  // namespace

void WriteObjectTexts(DxfWriter& writer, const UnitReader& unit, const K3gTables& tables) {
  // Every type other than 35 takes the dimension and label path.
  if (unit.ObjectTypeNumber() == 35) WriteTextOnly(writer, unit, tables);
  else WriteDimensionOrLabelTexts(writer, unit, tables);
}

}  // namespace kw::k3gdxf
