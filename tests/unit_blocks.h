// Takes units of a drawing body apart for tests: the head and each data
// block, read from the bytes with the file layout and nothing else.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "formats/byte_fields.h"
#include "testkit/drawing_builder.h"

namespace kw::test {

struct UnitBlock {
  testkit::ByteString bytes;  // the whole block, its 4-byte header included

  std::int16_t Type() const { return GetI16(bytes, 2); }
  double X() const { return GetF64(bytes, 4); }
  double Y() const { return GetF64(bytes, 12); }
  double Real(std::size_t offset) const { return GetF64(bytes, offset); }
  std::int16_t Word(std::size_t offset) const { return GetI16(bytes, offset); }
  std::string Text() const { return GetText(bytes, 4, bytes.size() - 4); }
};

struct Unit {
  testkit::ByteString head;
  std::vector<UnitBlock> blocks;  // the terminator block included
  std::size_t length = 0;

  std::uint16_t Kind() const { return GetU16(head, 2); }
  std::int16_t ObjectType() const { return GetI16(head, 30); }
  std::vector<std::int16_t> BlockTypes() const {
    std::vector<std::int16_t> types;
    for (const UnitBlock& block : blocks) types.push_back(block.Type());
    return types;
  }
};

// Reads the unit at `offset` and moves `offset` behind it. An end unit has
// no blocks. A malformed unit fails the calling test through the abort of
// the field helpers.
inline Unit ReadUnit(const testkit::ByteString& bytes, std::size_t& offset) {
  Unit unit;
  const std::size_t start = offset;
  const std::size_t headLength = GetU16(bytes, offset);
  const std::uint16_t kind = GetU16(bytes, offset + 2);
  if (headLength < 4) std::abort();
  unit.head.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                   bytes.begin() + static_cast<std::ptrdiff_t>(offset + headLength));
  offset += headLength;
  if (kind != 999) {
    for (;;) {
      const std::size_t length = GetU16(bytes, offset);
      if (length < 4) std::abort();
      CheckField(bytes.size(), offset, length);
      UnitBlock block{testkit::ByteString(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                                          bytes.begin() + static_cast<std::ptrdiff_t>(offset + length))};
      offset += length;
      const bool last = block.Type() == 999;
      unit.blocks.push_back(std::move(block));
      if (last) break;
    }
  }
  unit.length = offset - start;
  return unit;
}

// Every unit of `bytes` from `offset` to the end.
inline std::vector<Unit> ReadUnits(const testkit::ByteString& bytes, std::size_t offset = 0) {
  std::vector<Unit> units;
  while (offset < bytes.size()) units.push_back(ReadUnit(bytes, offset));
  return units;
}

}  // namespace kw::test
