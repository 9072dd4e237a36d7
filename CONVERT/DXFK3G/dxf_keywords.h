// The words of a group 0 or 2 value that the import acts on: section,
// table and entity names. Each has its fixed number; a value is compared
// with them exactly, letter case included.
#pragma once

#include <cstdint>
#include <string_view>

namespace kw::dxfk3g {

enum class Keyword : std::int16_t {
  None = -1,  // the value is no keyword
  Section = 0,
  Endsec = 1,
  Header = 2,
  Tables = 3,
  Table = 4,
  Endtab = 5,
  Vport = 6,
  Ltype = 7,
  Layer = 8,
  Style = 9,
  View = 10,
  Ucs = 11,
  Dwgmgr = 12,
  Blocks = 13,
  Block = 14,
  Endblk = 15,
  Attdef = 16,
  Entities = 17,
  Line = 18,
  Circle = 19,
  Arc = 20,
  Solid = 21,
  Text = 22,
  Shape = 23,
  Insert = 24,
  Attrib = 25,
  Seqend = 26,
  Polyline = 27,
  Vertex = 28,
  Trace = 29,
  Dimension = 30,
  Face3d = 31,  // 3DFACE
  Point = 32,
  Empty = 33,  // an empty value: matches an empty line and starts nothing
  Eof = 34,
  Line3d = 35,  // 3DLINE
};

// The keyword `value` is, or Keyword::None.
Keyword LookUpKeyword(std::string_view value);

}  // namespace kw::dxfk3g
