// INSERT with the ATTRIB entities and the SEQEND that may follow it, and
// DIMENSION: references to a block of this drawing, each written as INS
// units (library "*", the block's name and a placement).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "CONVERT/DXFK3G/affine_matrix.h"
#include "CONVERT/DXFK3G/attribute_list.h"
#include "CONVERT/DXFK3G/import_context.h"
#include "formats/entity_record.h"

namespace kw::dxfk3g {

// What the INS units of one import are built in, made once per import: the
// attribute list of the current INSERT, and one unit laid out in place as
// head, attribute blocks and end block. The blocks are laid once per
// INSERT; each copy of an array rewrites only the head, so an array of any
// size costs no more memory than one unit.
class InsertBuffers {
 public:
  AttributeList& Attributes() { return attributes_; }
  // Lays `blocks` (attribute blocks, at most an attribute list's capacity)
  // and the end block behind the head.
  void LayBlocks(ConstBytes blocks);
  // The whole unit with this head, the blocks laid last.
  ConstBytes Unit(const AttributeHead& attributes, std::string_view blockName, const AffineMatrix& placement);

 private:
  AttributeList attributes_;
  std::array<std::uint8_t, kInsHeadSize + AttributeList::kCapacity + kEndUnit.size()> unit_;
  std::size_t length_ = 0;
};

// The current INSERT: one INS unit per copy of its array, each carrying the
// attribute blocks of the ATTRIB entities that follow when its group 66 is
// not 0. Leaves the item after the INSERT (after its SEQEND) current.
void ConvertInsert(ImportContext& context);
// The current DIMENSION: one INS unit of the dimension's picture block.
void ConvertDimension(ImportContext& context);

}  // namespace kw::dxfk3g
