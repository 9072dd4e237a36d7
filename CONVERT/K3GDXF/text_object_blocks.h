// Where dimensions (types 25..29) and labels (30..32) keep their pieces in
// memory, counted from 0 with the cache block, and where the first pass
// leaves the position and angle of a dimension's text for the text pass.
//
//   type     points     text pieces   text style   cache
//   25       0..6       7..11         12           13
//   26, 27   0..5       6..10         11           12
//   28       0..6       7..11         12           13
//   29       0..7 (*)   8..12         13           14
//   30       0..2       3..9          10           11
//   31, 32   0..2 (**)  3..7          8            9
// (*) centre, radius point, start, end, sense, arc point, text position,
//     text direction point; (**) text position, direction point, a real.
#pragma once

#include <cstddef>
#include <cstdint>

#include "CONVERT/K3GDXF/object_geometry.h"
#include "base/plane_geometry.h"
#include "formats/unit_reader.h"

namespace kw::k3gdxf {

// The text style block of an object of type 25..32; its cache block is the
// next one. 0 for other types.
constexpr std::size_t TextStyleBlockOf(std::int16_t objectType) {
  switch (objectType) {
    case 25:
    case 28: return 12;
    case 26:
    case 27: return 11;
    case 29: return 13;
    case 30: return 10;
    case 31:
    case 32: return 8;
    default: return 0;
  }
}

// The first text piece of an object of type 25..32.
constexpr std::size_t FirstTextPieceOf(std::int16_t objectType) {
  switch (objectType) {
    case 25:
    case 28: return 7;
    case 26:
    case 27: return 6;
    case 29: return 8;
    default: return 3;
  }
}

// Position and angle (radians) of a dimension's main text.
struct TextPlacement {
  Point position;
  double angle = 0.0;
};

// The dimension cache holds the text's position at its reals 0 and 1 and
// its angle at real 2; the reals from 3 on belong to the dimension geometry.
namespace dimension_cache {
inline constexpr std::size_t kTextX = 0;
inline constexpr std::size_t kTextY = 1;
inline constexpr std::size_t kTextAngle = 2;
inline constexpr std::size_t kFirstGeometryReal = 3;
}  // namespace dimension_cache

inline MemoryBlock DimensionCache(const UnitReader& unit) {
  return unit.Block(TextStyleBlockOf(unit.ObjectTypeNumber()) + 1);
}

inline TextPlacement StoredTextPlacement(const UnitReader& unit) {
  namespace c = dimension_cache;
  const MemoryBlock cache = DimensionCache(unit);
  return {{cache.Real(CacheReal(c::kTextX)), cache.Real(CacheReal(c::kTextY))}, cache.Real(CacheReal(c::kTextAngle))};
}

inline void StoreTextPlacement(const UnitReader& unit, TextPlacement placement) {
  namespace c = dimension_cache;
  const MemoryBlock cache = DimensionCache(unit);
  cache.SetReal(CacheReal(c::kTextX), placement.position.x);
  cache.SetReal(CacheReal(c::kTextY), placement.position.y);
  cache.SetReal(CacheReal(c::kTextAngle), placement.angle);
}

}  // namespace kw::k3gdxf
