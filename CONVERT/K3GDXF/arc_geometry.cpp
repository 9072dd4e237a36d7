/*
 * Computes the sweeps, chord ratios and bulges the DXF writer needs for circular and elliptic
 * arcs, and snaps points onto circles and ellipses. ArcSweep and EllipseSweep both reduce to
 * SweepBetween once directions or ellipse parameters are known, and ArcParameter feeds Bulge.
 */
#include "CONVERT/K3GDXF/arc_geometry.h"

#include <cmath>

namespace kw::k3gdxf {

namespace {

// Chords shorter than this in a coordinate count as having none.
constexpr double kDegenerateChord = 1e-10;

}  // namespace

double SweepBetween(double a1, double a2, bool counterClockwise) {
  // Equal angles give 0, never a full turn. Example: a1 = 3π/2, a2 = π/2 counter-clockwise gives
  // π/2 - 3π/2 + 2π = π; clockwise it gives -π.
  if (a1 == a2) return 0.0;
  if (counterClockwise) return a2 > a1 ? a2 - a1 : a2 - a1 + kTwoPi;
  return a2 > a1 ? a2 - a1 - kTwoPi : a2 - a1;
}

double ArcSweep(Point centre, Point start, Point end, bool counterClockwise) {
  return SweepBetween(DirectionAngle(centre, start), DirectionAngle(centre, end), counterClockwise);
}

double ArcParameter(Point centre, Point start, Point end) {
  const double mx = end.x - start.x;
  const double my = end.y - start.y;
  const double ox = centre.x - start.x;
  const double oy = centre.y - start.y;
  if (std::fabs(mx) > kDegenerateChord && std::fabs(my) > kDegenerateChord) {
    // λ: where the foot of the centre lies along the chord.
    const double lambda = (my * oy + ox * mx) / (my * my + mx * mx);
    // The offset o - λ·m is perpendicular to the chord, so it equals k·(-my, mx); each quotient
    // yields k, and their mean is taken. Example: start (0,0), end (2,2), centre (0,2): λ = 0.5,
    // offset (-1,1), both quotients 0.5.
    return 0.5 * ((oy - lambda * my) / mx - (ox - lambda * mx) / my);
  }
  // A chord along an axis uses the one quotient with a divisor: start (0,0), end (2,0), centre
  // (1,1) gives 1/2 = 0.5.
  if (std::fabs(mx) > kDegenerateChord) return oy / mx;
  if (std::fabs(my) > kDegenerateChord) return -ox / my;
  return 0.0;
}

double Bulge(double arcParameter, bool counterClockwise) {
  const double root = std::sqrt(4.0 * arcParameter * arcParameter + 1.0);
  // Example: a = 0.5 counter-clockwise gives sqrt(2) - 1 ≈ 0.414.
  return counterClockwise ? root - 2.0 * arcParameter : -2.0 * arcParameter - root;
}

CurvePoint SnapToCircle(Point centre, Point radiusPoint, Point point) {
  const double r = Distance(centre, radiusPoint);
  const double d = Distance(centre, point);
  CurvePoint snapped;
  snapped.parameter = DirectionAngle(centre, point);
  if (d == 0.0) {
    // The centre has no direction, so it goes to angle 0 on the circle.
    snapped.point = {centre.x + r, centre.y};
  } else {
    snapped.point = {centre.x + (point.x - centre.x) * r / d, centre.y + (point.y - centre.y) * r / d};
  }
  return snapped;
}

Ellipse EllipseOf(Point centre, Point a1, Point a2) {
  return Ellipse{centre, {a1.x - centre.x, a1.y - centre.y}, {a2.x - centre.x, a2.y - centre.y}};
}

CurvePoint EllipseParameter(Point centre, Point a1, Point a2, Point point) {
  const Ellipse ellipse = EllipseOf(centre, a1, a2);
  if (ellipse.Turn() == 0.0) return {point, 0.0};
  const double t = ellipse.ParameterOf(point);
  return {ellipse.At(t), t};
}

double EllipseSweep(Point centre, Point a1, Point a2, Point start, Point end, bool counterClockwise) {
  const Ellipse ellipse = EllipseOf(centre, a1, a2);
  const double turn = ellipse.Turn();
  if (turn == 0.0) return 0.0;
  if (turn < 0.0) counterClockwise = !counterClockwise;
  return SweepBetween(ellipse.ParameterOf(start), ellipse.ParameterOf(end), counterClockwise);
}

}  // namespace kw::k3gdxf
