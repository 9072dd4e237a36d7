// Legacy objects that release 2 cannot hold as they are, written as paths:
// regular polygons, rings, ring sectors, elliptic rings and ring sectors,
// parabolas; and the two slot-list paths, Bezier and contour paths. Each
// writes its data blocks (not the terminator block) and sets the unit's type.
#pragma once

#include <cstddef>

#include "CONVERT/legacy/ellipse_walks.h"
#include "formats/legacy_file.h"
#include "formats/unit_writer.h"

namespace kw::legacy {

// Slots of a regular polygon: centre, direction of the first corner and the
// polygon slot holding the corner count (the point at corner distance is
// always slot 1).
struct PolygonSlots {
  std::size_t centre;
  std::size_t direction;
  std::size_t polygon;
};
inline constexpr PolygonSlots kPolygonSlots{0, 2, 3};        // legacy type 7
inline constexpr PolygonSlots kSecondPolygonSlots{4, 3, 5};  // legacy type 8

// A closed path through the corners. False (nothing to write) for a negative
// corner count; a count of 0 gives a path without points.
bool WriteRegularPolygon(const LegacyObject& record, UnitWriter& writer, PolygonSlots slots);
void WriteRing(const LegacyObject& record, UnitWriter& writer);
void WriteRingSector(const LegacyObject& record, UnitWriter& writer);
// The elliptic ones take the cosines and sines of their parameters from
// `walks`.
void WriteEllipticRing(const LegacyObject& record, UnitWriter& writer, EllipseWalks& walks);
void WriteEllipticRingSector(const LegacyObject& record, UnitWriter& writer, EllipseWalks& walks);
void WriteSymmetricParabola(const LegacyObject& record, UnitWriter& writer);
void WriteThreePointParabola(const LegacyObject& record, UnitWriter& writer);
void WriteBezierPath(const LegacyObject& record, UnitWriter& writer);
void WriteContourPath(const LegacyObject& record, UnitWriter& writer);

}  // namespace kw::legacy
