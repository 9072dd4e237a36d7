// Plane constructions the dimensions are built with: feet of points on
// lines, intersections, unit vectors, where a dimension line is placed by
// its distance mode, extension lines reaching past the dimension line and
// the reading direction of dimension texts. Points double as vectors. None
// of them gives a value that is no number for degenerate input: each says
// what it returns then.
#pragma once

#include <cstdint>
#include <optional>

#include "base/plane_geometry.h"

namespace kw::k3gdxf {

// v / |v|; the zero vector for the zero vector.
Point UnitVector(Point v);

// The foot of `point` on the line through `through` in `direction`;
// `through` itself when the direction is the zero vector.
Point FootOnLine(Point point, Point through, Point direction);

// The intersection of the line through `a` along `alongA` with the line
// through `b` along `alongB`; none when the cross product of the two
// directions is not above 1e-10 in magnitude (parallel lines, or a line
// without direction).
std::optional<Point> LineIntersection(Point a, Point alongA, Point b, Point alongB);

// unit(a - centre) + unit(b - centre), the direction halving the angle
// between the two rays; the zero vector when either point is the centre.
Point Bisector(Point centre, Point a, Point b);

// Where a dimension line passes, from the point `drawn` the user put it
// through and `base`, its foot on the measured line (or its point on the
// measured circle). Distance mode 1 puts it at `distance` from the base on
// the drawn point's side (at the drawn point when that is the base); mode
// 2 rounds the drawn distance to a multiple of the step `distance` (the
// base when the step or the drawn distance is 0); other modes keep the
// drawn point.
Point DimensionLinePoint(Point base, Point drawn, std::int16_t distanceMode, double distance);

// to + (to - from) / |to - from|: 1 mm beyond `to` on the way from
// `from`, where an extension line ends. Callers leave out an extension
// line whose two points coincide.
Point OneBeyond(Point from, Point to);

// A text angle turned so that the text does not stand upside down: an
// angle in (π/2, 3π/2] is reduced by π.
double ReadingAngle(double angle);

}  // namespace kw::k3gdxf
