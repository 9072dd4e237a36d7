#include "CONVERT/DXFK3G/entity_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "formats/unit_writer.h"

namespace kw::dxfk3g {

namespace {

constexpr std::int16_t kAttributeBlockType = 400;
constexpr std::size_t kTagFieldSize = 32;
constexpr std::size_t kLongestAttributeText = 249;
constexpr std::size_t kUnitSize = 512;

constexpr std::int16_t kOnOtherLayer = 0x40;
constexpr std::int16_t kOwnColour = 0x0C;
constexpr std::int16_t kOwnLineType = 0x20;
constexpr int kLayerZero = 1;

// The groups of one entity: the last value of each group code below 100.
struct EntityGroups {
  std::array<bool, 100> seen{};
  std::array<double, 100> real{};
  std::string lineType;  // 6
  std::string layer;     // 8
  std::string tag;       // 2
  std::string text;      // 1
  std::string prompt;    // 3
  int colour = 0;        // 62

  bool Has(std::initializer_list<int> codes) const {
    for (int code : codes)
      if (!seen[static_cast<std::size_t>(code)]) return false;
    return true;
  }
  double operator[](int code) const { return real[static_cast<std::size_t>(code)]; }
};

// Reads the current entity's groups into `groups` (made fresh for each
// entity) up to the next group 0 and looks up its keyword.
void ReadGroups(ImportContext& context, EntityGroups& groups) {
  DxfReader& reader = context.reader;
  for (reader.ReadPair(); !context.status.IsSet() && reader.GroupCode() != 0; reader.ReadPair()) {
    const int code = reader.GroupCode();
    if (code < 0 || code >= 100) continue;
    groups.seen[static_cast<std::size_t>(code)] = true;
    switch (code) {
      case 1: groups.text = std::string(reader.GroupValue()); break;
      case 2: groups.tag = std::string(reader.GroupValue()); break;
      case 3: groups.prompt = std::string(reader.GroupValue()); break;
      case 6: groups.lineType = std::string(reader.GroupValue()); break;
      case 8: groups.layer = std::string(reader.GroupValue()); break;
      case 62: groups.colour = reader.GroupInt(); break;
      default: groups.real[static_cast<std::size_t>(code)] = reader.GroupReal(); break;
    }
  }
  reader.LookUpKeyword();
}

ObjectHead HeadOf(const ImportContext& context, const EntityGroups& groups, ObjectType type, bool filled) {
  const ImportTables& tables = context.tables;
  const bool inherit = tables.BlockInheritance();
  const std::int16_t layer = tables.LayerNumberOf(groups.layer);
  const bool colourGiven = groups.seen[62];
  const bool lineTypeGiven = groups.seen[6];
  std::int16_t flags = 0;
  if (layer != kLayerZero) flags |= kOnOtherLayer;
  if ((colourGiven || layer != kLayerZero) && !(inherit && colourGiven && groups.colour == 0)) flags |= kOwnColour;
  if ((lineTypeGiven || layer != kLayerZero) && !(inherit && lineTypeGiven && NamesBlockLineType(groups.lineType)))
    flags |= kOwnLineType;
  const DrawColor colour = tables.ColourOf(groups.colour, colourGiven, layer);
  ObjectHead head;
  head.attributes.flags = flags;
  head.attributes.attributes = PenAttributes{.fillMode = static_cast<std::int16_t>(filled ? 1 : 0),
                                             .fillColor = colour,
                                             .lineColor = colour,
                                             .lineStyle = tables.LineStyleOf(groups.lineType, lineTypeGiven, layer)};
  head.attributes.layer = layer;
  head.type = type;
  return head;
}

// Builds one unit and writes it to the current output.
class EntityUnit {
 public:
  EntityUnit(ImportContext& context, const EntityGroups& groups, ObjectType type, bool filled = false)
      : context_(context), groups_(groups), writer_(buffer_) {
    writer_.StartObject(HeadOf(context, groups, type, filled));
  }
  // The point of groups (10 + n, 20 + n).
  void Point(std::int16_t type, int n) {
    writer_.AddPoint(type, context_.X(groups_[10 + n]), context_.Y(groups_[20 + n]));
  }
  UnitWriter& Writer() { return writer_; }
  void Write() {
    writer_.End();
    context_.output.Write(writer_.Unit());
  }

 private:
  ImportContext& context_;
  const EntityGroups& groups_;
  std::array<std::uint8_t, kUnitSize> buffer_{};
  UnitWriter writer_;
};

// Reads the entity's groups; false (with `incomplete` set) when a required
// one is missing or the status is set.
bool ReadEntity(ImportContext& context, EntityGroups& groups, std::initializer_list<int> required,
                DxfStatus incomplete) {
  ReadGroups(context, groups);
  if (context.status.IsSet()) return false;
  if (!groups.Has(required)) {
    context.status.Set(incomplete);
    return false;
  }
  return true;
}

void ConvertLine(ImportContext& context) {
  EntityGroups groups;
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
  writer.AddPoint(block::kRadiusPoint, x + radius, y);
  if (arc) {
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
  if (!ReadEntity(context, groups, {2}, DxfStatus::AttdefWithoutTag)) return;
  if (place != EntityPlace::BlockDefinition) return;
  const std::string& text = !groups.prompt.empty() ? groups.prompt : groups.text;
  std::array<std::uint8_t, kLargestAttributeBlock> block{};
  const std::size_t size = BuildAttributeBlock(groups.tag, text, block);
  context.output.WriteToTarget(ConstBytes(block).first(size));
}

}  // namespace

std::size_t BuildAttributeBlock(std::string_view tag, std::string_view text, Bytes block) {
  const std::string_view cut = text.substr(0, kLongestAttributeText);
  const std::size_t counted = cut.empty() ? 1 : cut.size();
  const std::size_t size = (counted + 38) / 2 * 2;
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
    // TEXT, POLYLINE, INSERT and DIMENSION are passed over like SHAPE and
    // everything out of place until their conversion is there.
    default: context.reader.SkipItem(); return;
  }
}

}  // namespace kw::dxfk3g
