/*
 * Converts each DXF entity into one K3G unit, or into an attribute block inside block definitions.
 * ConvertEntity dispatches on the current keyword. Each converter reads the entity's groups
 * through ReadEntity and returns when a required group is missing or the status is set. Otherwise
 * it adds its points to an EntityUnit, whose head carries the layer, colour and line type.
 */
#include "CONVERT/DXFK3G/entity_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "CONVERT/DXFK3G/entity_unit.h"
#include "CONVERT/DXFK3G/text_conversion.h"
#include "CONVERT/DXFK3G/insert_entity.h"
#include "CONVERT/DXFK3G/polyline_entity.h"

namespace kw::dxfk3g {

namespace {

constexpr std::int16_t kAttributeBlockType = 400;
constexpr std::size_t kTagFieldSize = 32;
// Longer texts are cut to this many characters, so the longest block is (249 + 38) rounded down to
// even, 286 bytes, which is kLargestAttributeBlock.
constexpr std::size_t kLongestAttributeText = 249;

void ConvertLine(ImportContext& context) {
  EntityGroups groups;
  // Only X and Y of both ends are used; the Z groups 30 and 31 play no part.
  if (!ReadEntity(context, groups, {8, 10, 20, 11, 21}, DxfStatus::LineIncomplete)) return;
  EntityUnit unit(context, groups, ObjectType::Line);
  unit.Point(block::kFirstPoint, 0);
  unit.Point(block::kLineTo, 1);
  unit.Write();
}

void ConvertCircle(ImportContext& context, bool arc) {
  EntityGroups groups;
  if (arc ? !ReadEntity(context, groups, {8, 10, 20, 40, 50, 51}, DxfStatus::ArcIncomplete)
          : !ReadEntity(context, groups, {8, 10, 20, 40}, DxfStatus::CircleIncomplete))
    return;
  EntityUnit unit(context, groups, arc ? ObjectType::Arc : ObjectType::Circle);
  const double x = context.X(groups[10]);
  const double y = context.Y(groups[20]);
  const double radius = context.Length(groups[40]);
  UnitWriter& writer = unit.Writer();
  writer.AddPoint(block::kCentre, x, y);
  // The radius is carried as a second point level with the centre: a converted centre (5, 2) with
  // radius 3 gives (8, 2).
  writer.AddPoint(block::kRadiusPoint, x + radius, y);
  if (arc) {
    // The start angle (group 50) and then the end angle (group 51) each give a point on the
    // circle, and a sense of 1.0 follows them.
    for (const int code : {50, 51}) {
      const double angle = ReducedRadians(groups[code]);
      writer.AddPoint(block::kArcEnd, x + radius * std::cos(angle), y + radius * std::sin(angle));
    }
    writer.AddReal(block::kSense, 1.0);
  }
  unit.Write();
}

// SOLID and 3DFACE (fourth corner optional) and TRACE (four corners): the
// corners in the order 1, 2, 4, 3.
void ConvertFilledPolygon(ImportContext& context, bool fourRequired) {
  EntityGroups groups;
  if (fourRequired ? !ReadEntity(context, groups, {8, 10, 20, 11, 21, 12, 22, 13, 23}, DxfStatus::TraceIncomplete)
                   : !ReadEntity(context, groups, {8, 10, 20, 11, 21, 12, 22}, DxfStatus::SolidIncomplete))
    return;
  EntityUnit unit(context, groups, ObjectType::ClosedPath, true);
  unit.Point(block::kFirstPoint, 0);
  unit.Point(block::kLineTo, 1);
  // The fourth corner goes before the third. A SOLID or 3DFACE without groups 13 and 23 gives the
  // triangle 1, 2, 3, while a TRACE always has them because ReadEntity required them.
  if (groups.Has({13, 23})) unit.Point(block::kLineTo, 3);
  unit.Point(block::kLineTo, 2);
  unit.Write();
}

void ConvertPoint(ImportContext& context) {
  EntityGroups groups;
  if (!ReadEntity(context, groups, {8, 10, 20}, DxfStatus::PointIncomplete)) return;
  EntityUnit unit(context, groups, ObjectType::Point);
  unit.Point(block::kPosition, 0);
  unit.Write();
}

void ConvertAttributeDefinition(ImportContext& context, EntityPlace place) {
  EntityGroups groups;
  // The tag is required even where the definition is then dropped, and reading the groups first
  // moves the reader past the entity in both places.
  if (!ReadEntity(context, groups, {2}, DxfStatus::AttdefWithoutTag)) return;
  if (place != EntityPlace::BlockDefinition) return;
  // The prompt of group 3 is used when it is not empty, else the default text of group 1.
  const std::string& text = !groups.prompt.empty() ? groups.prompt : groups.text;
  std::array<std::uint8_t, kLargestAttributeBlock> block{};
  const std::size_t size = BuildAttributeBlock(groups.tag, text, block);
  context.output.WriteToTarget(ConstBytes(block).first(size));
}

}  // namespace

std::size_t BuildAttributeBlock(std::string_view tag, std::string_view text, Bytes block) {
  const std::string_view cut = text.substr(0, kLongestAttributeText);
  const std::size_t counted = cut.empty() ? 1 : cut.size();
  // This is the text length plus 38, rounded down to even: 2 characters give 40, 3 give 40 too,
  // and an empty text counts as 1 and gives 38.
  const std::size_t size = (counted + 38) / 2 * 2;
  // Zeroing the whole length first leaves every byte after the tag text and after the text at 0.
  std::fill(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(size), std::uint8_t{0});
  SetU16(block, kBlockLength, static_cast<std::uint16_t>(size));
  SetI16(block, kBlockType, kAttributeBlockType);
  SetText(block, kBlockHeaderSize, kTagFieldSize, tag);
  const std::size_t textStart = kBlockHeaderSize + kTagFieldSize;
  for (std::size_t i = 0; i < cut.size(); ++i) block[textStart + i] = static_cast<std::uint8_t>(cut[i]);
  return size;
}

void ConvertEntity(ImportContext& context, EntityPlace place) {
  switch (context.reader.CurrentKeyword()) {
    case Keyword::Line:
    case Keyword::Line3d: ConvertLine(context); return;
    case Keyword::Circle: ConvertCircle(context, false); return;
    case Keyword::Arc: ConvertCircle(context, true); return;
    case Keyword::Solid:
    case Keyword::Face3d: ConvertFilledPolygon(context, false); return;
    case Keyword::Trace: ConvertFilledPolygon(context, true); return;
    case Keyword::Point: ConvertPoint(context); return;
    case Keyword::Attdef: ConvertAttributeDefinition(context, place); return;
    case Keyword::Text: ConvertText(context); return;
    case Keyword::Polyline: ConvertPolyline(context); return;
    case Keyword::Insert: ConvertInsert(context); return;
    case Keyword::Dimension: ConvertDimension(context); return;
    default: context.reader.SkipItem(); return;
  }
}

}  // namespace kw::dxfk3g
