// Builders of symbol libraries (release 2 and 3) and of the units inside
// them, including the faulty shapes a reader must refuse.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "testkit/drawing_builder.h"

namespace kw::testkit {

struct LibraryDataBlock {
  std::int16_t type = 300;
  ByteString payload;
};

struct LibrarySymbol {
  std::string name;
  std::vector<ByteString> units;  // its content, each unit with its blocks
};

struct Library {
  bool release3 = false;
  DocumentInfo info;
  double value1 = 0.2;
  double value2 = 1.4;
  std::vector<LibraryDataBlock> data;
  std::vector<LibrarySymbol> symbols;
  // Bytes after the block section's end unit (readers ignore them).
  ByteString trailing;
};

ByteString BuildLibrary(const Library& library);

// One data block: its length, type and payload.
ByteString DataBlock(std::int16_t type, const ByteString& payload);
// A unit of any kind with a head of `headLength` bytes (zeros after the
// 4-byte header) and the given data blocks, ended by the terminator block.
ByteString RawUnit(std::uint16_t kind, std::uint16_t headLength, const std::vector<ByteString>& blocks = {});
// A BLK unit naming a symbol.
ByteString BlkUnit(const std::string& name);
// An OBJ unit holding a line.
ByteString LineUnit(double x1, double y1, double x2, double y2);
// An INS unit inserting the block `name` of this file.
ByteString InsUnit(const std::string& name);
// The 4 bytes of an end unit (and of a terminator block).
ByteString EndUnit();

// A library of `count` symbols "Symbol n" holding a line and an insertion each.
Library SymbolLibrary(int count, bool release3);

}  // namespace kw::testkit
