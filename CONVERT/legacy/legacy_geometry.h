// Plane geometry of the legacy object conversion, beyond the shared one of
// base/plane_geometry.h: whether a direction lies in a sweep, the apex and
// the polyline of a parabola, the mirror image of a point and the
// intersection of two lines.
//
// Every routine computes in the order its comment gives; the results end up
// in files byte for byte, so the order of the floating-point operations is
// part of the result.
#pragma once

#include <cstddef>

#include "base/plane_geometry.h"
#include "formats/legacy_file.h"
#include "formats/unit_writer.h"

namespace kw::legacy {

// The point (x, y) of slot k of a legacy object.
inline Point SlotPoint(const LegacyObject& record, std::size_t k) { return {record.SlotX(k), record.SlotY(k)}; }

// Whether the direction of p3 - c lies in the sweep from the direction of
// p1 - c to that of p2 - c, bounds included, going counter-clockwise or
// clockwise.
bool AngleInSweep(Point c, Point p1, Point p2, Point p3, bool counterClockwise);

// The parabola with the chord p0 -> p1, its axis perpendicular to the chord,
// passing through p2: its point above the chord's midpoint. A p2 whose foot
// lies on a chord end is moved to the middle with the same offset; a chord
// of length 0 gives p2.
Point ParabolaApex(Point p0, Point p1, Point p2);

// p mirrored in the line through q1 and q2 (p itself when q1 = q2).
Point MirrorPoint(Point q1, Point q2, Point p);

// Writes the polyline of the parabola from p0 through its apex m to p1 as
// point blocks (the first of type 1, the others type 2), about one point per
// millimetre and at most 721 points, and makes the unit a Path. Returns the
// bytes of the blocks written.
std::size_t ParabolaPoints(UnitWriter& writer, Point p0, Point m, Point p1);

struct Intersection {
  Point point;
  bool found = false;
};

// The intersection of the line through a1, a2 with the line through b1, b2;
// for parallel lines the mean of the four points, not found.
Intersection LineIntersection(Point a1, Point a2, Point b1, Point b2);

}  // namespace kw::legacy
