// Angles, sweeps and snapping of circular and elliptic arcs as the DXF
// export computes them, and the bulge a DXF vertex carries for an arc.
// Directions come from VectorAngle and DirectionAngle (base/plane_geometry.h),
// in [0, 2π). Every routine computes in the order its comment gives: the
// results end up in the DXF text.
#pragma once

#include "base/plane_geometry.h"

namespace kw::k3gdxf {

// A point moved onto a curve, with its angle about a circle's centre or its
// parameter on an ellipse.
struct CurvePoint {
  Point point;
  double parameter = 0.0;
};

// The signed sweep from the angle a1 to the angle a2 (both in [0, 2π)):
// 0 when they are equal; counter-clockwise a2 - a1, plus 2π unless a2 > a1;
// clockwise a2 - a1, minus 2π when a2 > a1. Its magnitude lies in (0, 2π).
double SweepBetween(double a1, double a2, bool counterClockwise);

// The sweep of the arc about `centre` from the direction of `start` to
// that of `end`.
double ArcSweep(Point centre, Point start, Point end, bool counterClockwise);

// The distance of `centre` from the chord start -> end divided by the chord
// length, positive when the centre lies left of the chord; 0 for a chord
// shorter than 1e-10 in both coordinates. The same quantity as
// ChordCentreRatio, computed as the exporter always did, through the foot of
// the centre on the chord; the two differ in the last bits.
double ArcParameter(Point centre, Point start, Point end);

// The bulge of a DXF vertex for the arc of parameter a from it to the next
// vertex: sqrt(4a² + 1) - 2a counter-clockwise, -2a - sqrt(4a² + 1)
// clockwise. A half circle (a = 0) gets 1 or -1.
double Bulge(double arcParameter, bool counterClockwise);

// `point` moved along its ray from `centre` onto the circle through
// `radiusPoint`, or to (centre.x + r, centre.y) when it is the centre, and
// its angle about the centre.
CurvePoint SnapToCircle(Point centre, Point radiusPoint, Point point);

// The ellipse of centre C and axis ends A1, A2: C + cos t · (A2 - C) +
// sin t · (A1 - C).
Ellipse EllipseOf(Point centre, Point a1, Point a2);

// The parameter t of `point` on the ellipse (C, A1, A2) and the ellipse's
// point at t. An ellipse without area gives t = 0 and the point unmoved.
CurvePoint EllipseParameter(Point centre, Point a1, Point a2, Point point);

// The signed sweep in the ellipse parameter from `start` to `end`. The
// direction flag is that of the drawing; on an ellipse whose frame turns
// clockwise it is inverted, since t then runs the other way. 0 for an
// ellipse without area or equal parameters.
double EllipseSweep(Point centre, Point a1, Point a2, Point start, Point end, bool counterClockwise);

}  // namespace kw::k3gdxf
