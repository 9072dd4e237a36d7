// The first pass over an OBJ unit of a geometric type or a dimension: what
// its DXF entities need beyond the stored blocks is computed into the
// unit's cache block, and the ends of circular and elliptic arcs are moved
// onto their curves in place.
//
// Blocks of the unit in memory, counted from 0 with the cache block:
//   6..8 Arc, Sector, Segment      0 centre, 1 radius point, 2 start, 3 end,
//                                  4 sense, 5 cache: sweep
//   16..18 elliptic arcs           0 centre, 1 A1, 2 A2, 3 start, 4 end,
//                                  5 sense, 6 cache: start parameter, sweep
//   20 ArrowLine                   0 start, 1 end, 2 terminators, 3 cache:
//                                  direction start -> end, direction end -> start
//   21 ArrowArc                    0 centre, 1 radius point, 2 start, 3 end,
//                                  4 sense, 5 terminators, 6 cache: sweep,
//                                  start angle, end angle, start direction,
//                                  end direction
// A sense >= 0 is counter-clockwise. Cache reals lie 8 bytes apart from the
// payload's start.
#pragma once

#include <cstddef>
#include <cstdint>

#include "formats/unit_reader.h"

namespace kw::k3gdxf {

namespace arc_blocks {
inline constexpr std::size_t kCentre = 0;
inline constexpr std::size_t kRadiusPoint = 1;
inline constexpr std::size_t kStart = 2;
inline constexpr std::size_t kEnd = 3;
inline constexpr std::size_t kSense = 4;
inline constexpr std::size_t kCache = 5;
inline constexpr std::size_t kArrowTerminators = 5;
inline constexpr std::size_t kArrowCache = 6;
}  // namespace arc_blocks

namespace elliptic_arc_blocks {
inline constexpr std::size_t kCentre = 0;
inline constexpr std::size_t kFirstAxis = 1;
inline constexpr std::size_t kSecondAxis = 2;
inline constexpr std::size_t kStart = 3;
inline constexpr std::size_t kEnd = 4;
inline constexpr std::size_t kSense = 5;
inline constexpr std::size_t kCache = 6;
}  // namespace elliptic_arc_blocks

namespace arrow_line_blocks {
inline constexpr std::size_t kStart = 0;
inline constexpr std::size_t kEnd = 1;
inline constexpr std::size_t kTerminators = 2;
inline constexpr std::size_t kCache = 3;
}  // namespace arrow_line_blocks

// Offset in a block's Fields() of the cache real `index` (from 0).
constexpr std::size_t CacheReal(std::size_t index) { return block::kReal + 8 * index; }

// A point kept in the cache reals `index` (x) and `index` + 1 (y).
inline Point CachedPoint(const MemoryBlock& cache, std::size_t index) {
  return {cache.Real(CacheReal(index)), cache.Real(CacheReal(index + 1))};
}
inline void CachePoint(const MemoryBlock& cache, std::size_t index, Point point) {
  cache.SetReal(CacheReal(index), point.x);
  cache.SetReal(CacheReal(index + 1), point.y);
}

// The blocks an object of this type must have, caches included and the
// terminator block not counted, for its conversion to find them in their
// places; 0 for the types that take any number.
std::size_t RequiredBlocks(std::int16_t objectType);

// The first pass for the types 6..8, 16..18, 20, 21 and the dimensions
// 25..29 (linear_dimension.h, angular_dimension.h); other types need
// nothing. The unit has at least RequiredBlocks of its type.
void ComputeDerivedGeometry(const UnitReader& unit);

}  // namespace kw::k3gdxf
