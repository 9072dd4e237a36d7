#include "CONVERT/DXFK3G/insert_entity.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CONVERT/DXFK3G/entity_groups.h"
#include "formats/unit_writer.h"

namespace kw::dxfk3g {

namespace {

// Own colour, own line type and a layer of its own, whatever the groups.
constexpr std::int16_t kInsertFlags = 0x6C;
// The library of a block of this drawing.
constexpr std::string_view kThisDrawing = "*";

// The head of an INS unit. Group 62 counts as given only where blocks pass
// on their colour; otherwise the unit takes its layer's colour.
AttributeHead InsertHead(const ImportContext& context, const EntityGroups& groups) {
  const ImportTables& tables = context.tables;
  const std::int16_t layer = tables.LayerNumberOf(groups.layer);
  const DrawColor colour = tables.ColourOf(groups.colour, tables.BlockInheritance() && groups.Has(62), layer);
  return AttributeHead{
      .flags = kInsertFlags,
      .pen = 0,
      .attributes = PenAttributes{.fillMode = 0,
                                  .fillColor = colour,
                                  .lineColor = colour,
                                  .lineWidth = 0.0,
                                  .lineStyle = tables.LineStyleOf(groups.lineType, groups.Has(6), layer)},
      .layer = layer};
}

// Reads the ATTRIB entities that follow an INSERT (there may be none) into
// the list and passes over the SEQEND that must end them.
void ReadAttributes(ImportContext& context, AttributeList& list) {
  DxfReader& reader = context.reader;
  while (!context.status.IsSet() && reader.CurrentKeyword() == Keyword::Attrib) {
    EntityGroups groups;
    if (!ReadEntity(context, groups, {2, 1}, DxfStatus::AttribIncomplete)) return;
    list.Add(groups.tag, groups.text);
  }
  if (context.status.IsSet()) return;
  if (reader.CurrentKeyword() != Keyword::Seqend) {
    context.status.Set(DxfStatus::AttributesWithoutSeqend);
    return;
  }
  reader.SkipItem();
}

}  // namespace

void InsertBuffers::LayBlocks(ConstBytes blocks) {
  if (blocks.size() > AttributeList::kCapacity) std::abort();
  const auto tail = unit_.begin() + static_cast<std::ptrdiff_t>(kInsHeadSize);
  std::copy(blocks.begin(), blocks.end(), tail);
  std::copy(kEndUnit.begin(), kEndUnit.end(), tail + static_cast<std::ptrdiff_t>(blocks.size()));
  length_ = kInsHeadSize + blocks.size() + kEndUnit.size();
}

ConstBytes InsertBuffers::Unit(const AttributeHead& attributes, std::string_view blockName,
                               const AffineMatrix& placement) {
  UnitWriter head(Bytes(unit_).first(kInsHeadSize));
  head.StartInsertion(attributes, kThisDrawing, blockName, placement.Values());
  return ConstBytes(unit_).first(length_);
}

void ConvertInsert(ImportContext& context) {
  EntityGroups groups;
  if (!ReadEntity(context, groups, {8, 2, 10, 20}, DxfStatus::InsertIncomplete)) return;
  InsertBuffers& buffers = context.inserts;
  AttributeList& attributes = buffers.Attributes();
  attributes.Clear();
  if (groups.Int(66) != 0) ReadAttributes(context, attributes);
  if (context.status.IsSet()) return;
  buffers.LayBlocks(attributes.Blocks());

  const double rotation = ReducedRadians(groups[50]);
  const AffineMatrix shape = AffineMatrix::Identity()
                                 .Scale(groups.Has(41) ? groups[41] : 1.0, groups.Has(42) ? groups[42] : 1.0)
                                 .Rotate(rotation);
  // The column vector (spacing, 0) and the row vector (0, spacing), turned
  // by the rotation.
  const double cosine = std::cos(rotation);
  const double sine = std::sin(rotation);
  const double columnSpacing = context.Length(groups[44]);
  const double rowSpacing = context.Length(groups[45]);
  const double columnX = cosine * columnSpacing;
  const double columnY = sine * columnSpacing;
  const double rowX = -sine * rowSpacing;
  const double rowY = cosine * rowSpacing;
  const int columns = groups.Has(70) ? groups.Int(70) : 1;
  const int rows = groups.Has(71) ? groups.Int(71) : 1;
  const double x = context.X(groups[10]);
  const double y = context.Y(groups[20]);
  const AttributeHead head = InsertHead(context, groups);
  for (int row = 0; row < rows && !context.status.IsSet(); ++row) {
    for (int column = 0; column < columns && !context.status.IsSet(); ++column) {
      AffineMatrix placement = shape;
      placement.Translate(x + row * rowX + column * columnX, y + row * rowY + column * columnY);
      context.output.Write(buffers.Unit(head, groups.tag, placement));
    }
  }
}

void ConvertDimension(ImportContext& context) {
  EntityGroups groups;
  if (!ReadEntity(context, groups, {8, 2}, DxfStatus::DimensionIncomplete)) return;
  InsertBuffers& buffers = context.inserts;
  buffers.LayBlocks({});
  // Without groups 12 and 22 the point is the offset itself.
  const AffineMatrix placement = AffineMatrix::Identity().Translate(context.X(groups[12]), context.Y(groups[22]));
  context.output.Write(buffers.Unit(InsertHead(context, groups), groups.tag, placement));
}

}  // namespace kw::dxfk3g
