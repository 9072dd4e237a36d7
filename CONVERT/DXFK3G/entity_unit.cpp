/*
 * Builds the head of an entity's unit from its layer, colour and line type groups and the import
 * tables.
 */
#include "CONVERT/DXFK3G/entity_unit.h"

namespace kw::dxfk3g {

namespace {

constexpr std::int16_t kOnOtherLayer = 0x40;
constexpr std::int16_t kOwnColour = 0x0C;
constexpr std::int16_t kOwnLineType = 0x20;
constexpr int kLayerZero = 1;

}  // namespace

ObjectHead EntityHead(const ImportContext& context, const EntityGroups& groups, ObjectType type, bool filled) {
  const ImportTables& tables = context.tables;
  const bool inherit = tables.BlockInheritance();
  const std::int16_t layer = tables.LayerNumberOf(groups.layer);
  const bool colourGiven = groups.Has(62);
  const bool lineTypeGiven = groups.Has(6);
  std::int16_t flags = 0;
  if (layer != kLayerZero) flags |= kOnOtherLayer;
  // A colour of its own is marked when group 62 is given or the layer is not number 1, except
  // under block inheritance with colour 0. For example, layer 3 with group 62 = 0, no group 6 and
  // inheritance on gives only the other-layer flag and the own-line-type flag (0x60).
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

}  // namespace kw::dxfk3g
