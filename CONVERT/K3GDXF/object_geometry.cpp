/*
 * Computes the first pass for objects whose DXF entities need values not stored in their blocks.
 * Each helper reads fixed blocks of the unit and writes its results as cache reals. For circular
 * and elliptic arcs it also rewrites the end blocks in place. MemoryBlock's setters can be called
 * through the const unit, so the helpers change the unit's memory. RequiredBlocks gives the block
 * count each type's fixed indices need, and ConvertObject checks it before ComputeDerivedGeometry
 * dispatches here.
 */
#include "CONVERT/K3GDXF/object_geometry.h"

#include <cmath>

#include "CONVERT/K3GDXF/angular_dimension.h"
#include "CONVERT/K3GDXF/arc_geometry.h"
#include "CONVERT/K3GDXF/linear_dimension.h"
#include "CONVERT/K3GDXF/text_object_blocks.h"

namespace kw::k3gdxf {

namespace {

// A sense of exactly 0 counts as counter-clockwise; only a negative real makes the arc clockwise.
bool CounterClockwise(const MemoryBlock& sense) { return sense.Real(block::kReal) >= 0.0; }

// Arc, Sector, Segment: the sweep from the stored ends, then both ends
// moved onto the circle through the radius point.
void CircularArcGeometry(const UnitReader& unit) {
  namespace b = arc_blocks;
  const Point centre = unit.Block(b::kCentre).PointValue();
  const Point radiusPoint = unit.Block(b::kRadiusPoint).PointValue();
  const MemoryBlock start = unit.Block(b::kStart);
  const MemoryBlock end = unit.Block(b::kEnd);
  // The sweep comes from the ends as stored, before SnapToCircle overwrites them. Swapping these
  // steps would measure it from the snapped points.
  const double sweep =
      ArcSweep(centre, start.PointValue(), end.PointValue(), CounterClockwise(unit.Block(b::kSense)));
  unit.Block(b::kCache).SetReal(CacheReal(0), sweep);
  start.SetPointValue(SnapToCircle(centre, radiusPoint, start.PointValue()).point);
  end.SetPointValue(SnapToCircle(centre, radiusPoint, end.PointValue()).point);
}

// Elliptic arcs: the start parameter and the sweep in the parameter, then
// both ends replaced by the ellipse's points at their parameters.
void EllipticArcGeometry(const UnitReader& unit) {
  namespace b = elliptic_arc_blocks;
  const Point centre = unit.Block(b::kCentre).PointValue();
  const Point a1 = unit.Block(b::kFirstAxis).PointValue();
  const Point a2 = unit.Block(b::kSecondAxis).PointValue();
  const MemoryBlock start = unit.Block(b::kStart);
  const MemoryBlock end = unit.Block(b::kEnd);
  // Both parameters and the sweep are taken from the stored points before the end blocks are
  // replaced. Only the start parameter is cached; the end's parameter is not kept.
  const CurvePoint onStart = EllipseParameter(centre, a1, a2, start.PointValue());
  const CurvePoint onEnd = EllipseParameter(centre, a1, a2, end.PointValue());
  const double sweep = EllipseSweep(centre, a1, a2, start.PointValue(), end.PointValue(),
                                    CounterClockwise(unit.Block(b::kSense)));
  const MemoryBlock cache = unit.Block(b::kCache);
  cache.SetReal(CacheReal(0), onStart.parameter);
  cache.SetReal(CacheReal(1), sweep);
  start.SetPointValue(onStart.point);
  end.SetPointValue(onEnd.point);
}

void ArrowLineGeometry(const UnitReader& unit) {
  namespace b = arrow_line_blocks;
  const Point start = unit.Block(b::kStart).PointValue();
  const Point end = unit.Block(b::kEnd).PointValue();
  const MemoryBlock cache = unit.Block(b::kCache);
  // The two angles point in opposite directions along the line: slot 0 from start towards end,
  // slot 1 from end towards start.
  cache.SetReal(CacheReal(0), DirectionAngle(start, end));
  cache.SetReal(CacheReal(1), DirectionAngle(end, start));
}

// ArrowArc: its ends stay where they are; the directions at them are the
// tangents pointing into the arc.
void ArrowArcGeometry(const UnitReader& unit) {
  namespace b = arc_blocks;
  const Point centre = unit.Block(b::kCentre).PointValue();
  const Point start = unit.Block(b::kStart).PointValue();
  const Point end = unit.Block(b::kEnd).PointValue();
  const bool counterClockwise = CounterClockwise(unit.Block(b::kSense));
  const double a1 = DirectionAngle(centre, start);
  const double a2 = DirectionAngle(centre, end);
  const double quarter = kPi / 2.0;
  const MemoryBlock cache = unit.Block(b::kArrowCache);
  cache.SetReal(CacheReal(0), ArcSweep(centre, start, end, counterClockwise));
  cache.SetReal(CacheReal(1), a1);
  cache.SetReal(CacheReal(2), a2);
  // Counter-clockwise, the tangent leaves the start at a1 + 90 degrees and arrives at the end
  // heading a2 + 90, so the direction back into the arc there is a2 - 90. Example: centre at the
  // origin, start on the positive x axis, counter-clockwise gives a start direction of 90 degrees,
  // straight up along the arc.
  cache.SetReal(CacheReal(3), counterClockwise ? a1 + quarter : a1 - quarter);
  cache.SetReal(CacheReal(4), counterClockwise ? a2 - quarter : a2 + quarter);
}

}  // namespace

// Each count is the highest fixed index the type reads, plus one. For example, ArrowArc reads up
// to its cache at 6, so it returns 7. Line sets, curves and paths find their blocks by type and
// not by index, so they get 0.
std::size_t RequiredBlocks(std::int16_t objectType) {
  switch (objectType) {
    case 0:
    case 5: return 2;
    case 10:
    case 15: return 3;
    case 20: return arrow_line_blocks::kCache + 1;
    case 6:
    case 7:
    case 8: return arc_blocks::kCache + 1;
    case 16:
    case 17:
    case 18: return elliptic_arc_blocks::kCache + 1;
    case 21: return arc_blocks::kArrowCache + 1;
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32: return TextStyleBlockOf(objectType) + 2;
    case 35: return 2;  // the text, its style
    default: return 0;
  }
}

// Only these types write a cache; every other type leaves the unit untouched.
void ComputeDerivedGeometry(const UnitReader& unit) {
  switch (unit.ObjectTypeNumber()) {
    case 6:
    case 7:
    case 8: CircularArcGeometry(unit); break;
    case 16:
    case 17:
    case 18: EllipticArcGeometry(unit); break;
    case 20: ArrowLineGeometry(unit); break;
    case 21: ArrowArcGeometry(unit); break;
    case 25:
    case 26:
    case 27: LinearDimensionGeometry(unit); break;
    case 28:
    case 29: AngularDimensionGeometry(unit); break;
    default: break;
  }
}

}  // namespace kw::k3gdxf
