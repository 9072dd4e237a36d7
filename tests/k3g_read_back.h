// Reads a release-3 drawing back for tests: its tables and every unit of
// its body with the head, object type, attribute head, point blocks, block
// types and attribute values the writer put there.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "formats/drawing_body_reader.h"
#include "formats/k3g_reader.h"

namespace kw::test {

struct ReadUnit {
  BodyItem item;
  std::int16_t type;  // object type, -1 for other units
  AttributeHead attributes;  // OBJ and INS units
  std::vector<std::pair<std::int16_t, Point>> points;  // point blocks
  std::vector<std::int16_t> blockTypes;
  std::vector<std::uint8_t> head;  // at the kind's fixed size
  std::vector<std::pair<std::string, std::string>> attributeValues;  // tag and text of each type-400 block
};

struct ReadBack {
  K3gTables tables;
  std::vector<ReadUnit> units;
  bool complete = false;
};

inline ReadBack ReadDrawing(const std::string& path) {
  ReadBack result;
  BinaryFile file = BinaryFile::OpenForReading(path, ReadPattern::Records);
  EXPECT_EQ(LoadK3gTables(file, result.tables).kind, K3gTablesFaultKind::None);
  DrawingBodyReader body(file);
  for (BodyItem item = body.Next(); item != BodyItem::Fault; item = body.Next()) {
    const UnitReader& unit = body.Units();
    const ConstBytes head = unit.Head();
    ReadUnit read{item, -1, {}, {}, {}, {head.begin(), head.end()}, {}};
    if (unit.Kind() == UnitKind::Obj) read.type = unit.ObjectTypeNumber();
    if (unit.Kind() == UnitKind::Obj || unit.Kind() == UnitKind::Ins) read.attributes = unit.Attributes();
    for (std::size_t i = 0; i < unit.BlockCount(); ++i) {
      const MemoryBlock block = unit.Block(i);
      // The reader's own cache blocks (negative types) and the terminator
      // are not the writer's blocks.
      if (block.Type() < 0 || block.Type() == kTerminatorType) continue;
      read.blockTypes.push_back(block.Type());
      if (block.Type() == 400)
        read.attributeValues.emplace_back(block.Text(4, 32), block.Text(36, std::numeric_limits<std::size_t>::max()));
      if (block.Length() == block::kPointSize + kBlockLinkSize)
        read.points.emplace_back(block.Type(), block.PointValue());
    }
    result.units.push_back(read);
    if (item == BodyItem::End) {
      result.complete = true;
      break;
    }
  }
  return result;
}

}  // namespace kw::test
