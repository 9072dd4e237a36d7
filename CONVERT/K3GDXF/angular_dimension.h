// Angular dimensions: type 28 measures the angle between two legs, type 29
// runs along a circular arc. A drawing stores the measured geometry and a
// few construction points; the dimension arc, its extension lines and
// terminators are derived from them in the first pass and drawn in the
// geometric pass.
//
// Points of the unit, counted from 0:
//   28  0 P0, 1 P1 the first leg; 2 P2, 3 P3 the second leg; 4 D a point
//       on the dimension arc; 5 T0 the text position; 6 K the text
//       direction point
//   29  0 C the centre, 1 R the radius point, 2 start, 3 end, 4 the sense
//       (a real, >= 0 counter-clockwise); 5 D; 6 T0; 7 K
//
// First pass, type 28: the centre C is where the lines of the legs cross,
// the mean of the four points for parallel legs. The arc passes through
// D' = DimensionLinePoint from the point on the ray C -> D of the circle
// through whichever of P1, P3 lies farther from C. Its ends lie on the
// rays from C in the directions the legs were drawn in (P0 -> P1, P2 ->
// P3); it runs counter-clockwise when the stored D lies on the
// counter-clockwise way from its first end to its second (ends included).
// The extension lines start at P1 and P3.
// Type 29: start and end are moved onto the circle through R in the unit;
// they are where the extension lines start, and these run parallel to the
// bisector u of the two radii. D' as for type 28 on the circle through R.
// Each end of the arc is where the line from its extension line's start
// along u crosses the arc's circle, farther along u; a line passing within
// 0.2 % of r² (squared) outside the circle touches it at its point nearest
// the centre, and one passing farther off, or without direction, is
// replaced by the ray from the centre. The stored sense gives the direction.
// Both: the terminators point along the arc into it. The text stays at T0
// at angle 0 when the dimension line is off. When it is on, a centred text
// moves to its foot on the bisector (not for a zero bisector); its angle is
// that of the tangent at T, T - C turned by -π/2, turned for reading; a
// text on the arc moves onto it and then 0.4 text heights outwards along
// the left normal of its direction. The angle can come from K - T instead,
// either way.
//
// Geometric pass, only with the dimension line on: the extension lines to
// 1 mm past the arc's ends (where they have length), the terminators (not
// on an arc of radius 0 nor with width 0) by the rules of arrow arcs, which
// lengthen the arc at an end whose terminator is outside, and the arc.
#pragma once

#include <cstddef>

#include "CONVERT/K3GDXF/dxf_writer.h"
#include "CONVERT/K3GDXF/polyline_shapes.h"
#include "formats/unit_reader.h"

namespace kw::k3gdxf {

namespace angular_dimension_blocks {
inline constexpr std::size_t kFirstLegStart = 0;
inline constexpr std::size_t kFirstLegEnd = 1;
inline constexpr std::size_t kSecondLegStart = 2;
inline constexpr std::size_t kSecondLegEnd = 3;
inline constexpr std::size_t kArcPoint = 4;
inline constexpr std::size_t kTextPosition = 5;
inline constexpr std::size_t kTextDirectionPoint = 6;
}  // namespace angular_dimension_blocks

namespace arc_dimension_blocks {
inline constexpr std::size_t kCentre = 0;
inline constexpr std::size_t kRadiusPoint = 1;
inline constexpr std::size_t kStart = 2;
inline constexpr std::size_t kEnd = 3;
inline constexpr std::size_t kSense = 4;
inline constexpr std::size_t kArcPoint = 5;
inline constexpr std::size_t kTextPosition = 6;
inline constexpr std::size_t kTextDirectionPoint = 7;
}  // namespace arc_dimension_blocks

// The first pass of types 28 and 29: the text placement
// (text_object_blocks.h) and the arc's geometry into the unit's dimension
// cache; type 29 also moves its start and end onto its circle.
void AngularDimensionGeometry(const UnitReader& unit);

// The geometric pass, from what the first pass left in the cache.
void WriteAngularDimension(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit);

}  // namespace kw::k3gdxf
