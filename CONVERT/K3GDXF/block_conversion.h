// Block definitions and insertions of a drawing as DXF BLOCKs and INSERTs.
// A block is written under the name "B%05d" of its position in the BLOCK
// section (the first is 1); an insertion names its block by the name stored
// in the drawing and is matched, case-sensitively, with the first
// definition of that name read so far. Attribute definitions of a block
// become ATTDEFs, attribute values of an insertion ATTRIBs.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "CONVERT/K3GDXF/dxf_writer.h"
#include "formats/unit_reader.h"

namespace kw::k3gdxf {

// "B%05d" of a block's position.
std::string BlockName(int position);

// The names of the block definitions read so far.
class BlockNames {
 public:
  // Records the next definition's name; returns its position.
  int Add(std::string_view name);
  // The position of the first definition of `name`, or 0 when none.
  int Find(std::string_view name) const;
  int Count() const { return count_; }

 private:
  std::unordered_map<std::string, int> first_;
  int count_ = 0;
};

// A BLK unit: its name joins `names`, then BLOCK and an ATTDEF per
// attribute definition. The members and ENDBLK follow from the caller.
void ConvertBlockHeader(const UnitReader& unit, BlockNames& names, DxfWriter& writer);

// An INS unit: INSERT of the block it names, with an ATTRIB per attribute
// value and SEQEND after them. Nothing is written for a block from outside
// the drawing, one not defined before, or, for a member of a block
// definition (`enclosingBlock` its position, 0 outside the BLOCK section),
// that very block.
void ConvertInsertion(const UnitReader& unit, const BlockNames& names, int enclosingBlock, DxfWriter& writer);

}  // namespace kw::k3gdxf
