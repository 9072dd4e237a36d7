// Linear dimensions (types 25, 26, 27): the dimension line with its ends,
// its extension lines and terminators, and where the text goes. A drawing
// stores only the measured points and a few construction points; the lines
// are derived from them in the first pass and drawn in the geometric pass.
//
// Points of the unit, counted from 0:
//   0 P1, 1 P2     the measured points
//   2 B            direction point: measuring modes 1..3 measure along P1 -> B
//   3 D            the point the dimension line was drawn through
//   4 F            end of a partial dimension line (line mode 2)
//   5 T0           the text position as stored
//   6 K            text direction point (type 25 only)
//
// First pass:
//   P2' = P2, or its foot on the line P1 B in measuring modes 1..3; the
//   measured vector is v = P2' - P1. D' = DimensionLinePoint from the foot
//   of D on the measured line. The dimension line runs through D' along v
//   from S to E: line mode 1 starts it where the line P1 D crosses it (the
//   foot of P1 when the two do not cross) and E = S + v; mode 2 runs from
//   the foot of P1 to the foot of F; other modes from the foot of P1 to
//   that plus v.
//   Text: T0 at angle 0 when the dimension line is off. When it is on, the
//   angle of S -> E turned for reading; a centred text moves to its foot on
//   the perpendicular through the middle of S..E, a text on the line moves
//   to its foot on the line and then 0.4 text heights to the left of its
//   direction. Type 25 can take its angle from K - T instead, either way.
//
// Geometric pass, only with the dimension line on: the extension lines
// P1 -> 1 mm past S and P2' -> 1 mm past E (not for a partial line, nor
// where they would have no length), then the dimension line S -> E with its
// terminators by the rules of arrow lines; a partial line has no end
// terminator.
#pragma once

#include <cstddef>

#include "CONVERT/K3GDXF/dxf_writer.h"
#include "CONVERT/K3GDXF/polyline_shapes.h"
#include "formats/unit_reader.h"

namespace kw::k3gdxf {

namespace linear_dimension_blocks {
inline constexpr std::size_t kFirstPoint = 0;
inline constexpr std::size_t kSecondPoint = 1;
inline constexpr std::size_t kDirectionPoint = 2;
inline constexpr std::size_t kLinePoint = 3;
inline constexpr std::size_t kPartialEnd = 4;
inline constexpr std::size_t kTextPosition = 5;
inline constexpr std::size_t kTextDirectionPoint = 6;
}  // namespace linear_dimension_blocks

// The first pass: the text placement (text_object_blocks.h) and the line's
// geometry into the unit's dimension cache.
void LinearDimensionGeometry(const UnitReader& unit);

// The geometric pass, from what the first pass left in the cache.
void WriteLinearDimension(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit);

}  // namespace kw::k3gdxf
