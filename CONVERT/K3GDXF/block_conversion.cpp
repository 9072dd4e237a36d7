/*
 * Writes BLK units as DXF BLOCK headers with their attribute definitions, and INS units as INSERTs
 * with their attribute values. ConvertBlockHeader fills BlockNames in reading order and
 * ConvertInsertion looks names up there, so a definition must be converted before any insertion
 * naming it. An insertion's placement is split from the six reals in its head.
 */
#include "CONVERT/K3GDXF/block_conversion.h"

#include <array>
#include <limits>

#include "base/number_text.h"
#include "base/plane_geometry.h"
#include "formats/byte_fields.h"
#include "formats/entity_record.h"

namespace kw::k3gdxf {

namespace {

// Attribute blocks: a tag of 32 bytes, then the text.
constexpr std::int16_t kFirstAttributeType = 400;
constexpr std::int16_t kLastAttributeType = 499;
constexpr std::size_t kTagWidth = 32;
constexpr std::size_t kAttributeText = kBlockHeaderSize + kTagWidth;

bool IsAttribute(const MemoryBlock& block) {
  return block.Type() >= kFirstAttributeType && block.Type() <= kLastAttributeType;
}

// Sets the attributes flag of BLOCK and INSERT; a unit without blocks gives false.
bool HasAttributes(const UnitReader& unit) {
  for (std::size_t i = 0; i < unit.BlockCount(); ++i)
    if (IsAttribute(unit.Block(i))) return true;
  return false;
}

std::string_view TagOf(const MemoryBlock& block) { return block.Text(kBlockHeaderSize, kTagWidth); }

// The text runs to its zero or to the block's end.
std::string_view TextOf(const MemoryBlock& block) {
  return block.Text(kAttributeText, std::numeric_limits<std::size_t>::max());
}

// The placement x' = t0·x + t2·y + t4, y' = t1·x + t3·y + t5 as scales, a
// rotation and a base point. The y scale carries the sign of the
// determinant, so a mirrored insertion keeps its mirror.
struct InsertPlacement {
  Point at;
  double xScale;
  double yScale;
  double rotation;
};

InsertPlacement PlacementOf(ConstBytes head) {
  std::array<double, 6> t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = GetF64(head, kInsPlacement + 8 * i);
  const double xScale = Distance({0.0, 0.0}, {t[0], t[1]});
  const double det = t[3] * t[0] - t[2] * t[1];
  // Example of a mirror: t = (1, 0, 0, -1, 5, 5) gives xScale 1 and det -1, so yScale -1 at base
  // (5, 5). With t0 = t1 = 0 the y scale is 0 rather than a division by zero.
  return {{t[4], t[5]}, xScale, xScale == 0.0 ? 0.0 : det / xScale, VectorAngle(t[0], t[1])};
}

}  // namespace

std::string BlockName(int position) {
  const auto digits = number_text::NumberChars::Decimal(position, 5);
  return "B" + std::string(digits.View());
}

int BlockNames::Add(std::string_view name) {
  ++count_;
  // Every definition counts, repeats included, so positions follow BLOCK order, while try_emplace
  // keeps a name's first position: Add("A"), Add("C"), Add("A") return 1, 2, 3 and Find("A") stays
  // 1.
  first_.try_emplace(std::string(name), count_);
  return count_;
}

int BlockNames::Find(std::string_view name) const {
  const auto match = first_.find(std::string(name));
  // Positions start at 1, so 0 cannot be taken for one.
  return match == first_.end() ? 0 : match->second;
}

void ConvertBlockHeader(const UnitReader& unit, BlockNames& names, DxfWriter& writer) {
  const int position = names.Add(TextIn(unit.Head(), kBlkName, kBlkNameSize));
  writer.DxfBeginBlock(BlockName(position), HasAttributes(unit));
  for (std::size_t i = 0; i < unit.BlockCount(); ++i) {
    const MemoryBlock block = unit.Block(i);
    if (IsAttribute(block)) writer.DxfAttdef(TagOf(block), TextOf(block));
  }
}

void ConvertInsertion(const UnitReader& unit, const BlockNames& names, int enclosingBlock, DxfWriter& writer) {
  const ConstBytes head = unit.Head();
  if (TextIn(head, kInsSource, kInsNameSize) != "*") return;
  const int position = names.Find(TextIn(head, kInsName, kInsNameSize));
  // Skips unknown names and an insertion of the very block it sits in.
  if (position == 0 || position == enclosingBlock) return;
  const bool attributes = HasAttributes(unit);
  const InsertPlacement placement = PlacementOf(head);
  writer.DxfBeginInsert(attributes, placement.at, placement.xScale, placement.yScale, placement.rotation,
                        BlockName(position));
  for (std::size_t i = 0; i < unit.BlockCount(); ++i) {
    const MemoryBlock block = unit.Block(i);
    if (IsAttribute(block)) writer.DxfAttrib(TagOf(block), TextOf(block));
  }
  writer.DxfEndInsert();
}

}  // namespace kw::k3gdxf
