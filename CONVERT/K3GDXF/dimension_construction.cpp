/*
 * Plane helpers for placing dimensions, with Point serving as both position and vector.
 * UnitVector, FootOnLine, LineIntersection, Bisector and DimensionLinePoint each test their
 * degenerate input before dividing and return a fixed fallback instead.
 */
#include "CONVERT/K3GDXF/dimension_construction.h"

#include <cmath>

namespace kw::k3gdxf {

namespace {

// Directions whose cross product is no larger than this are parallel.
constexpr double kParallel = 1e-10;

double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

Point Difference(Point to, Point from) { return {to.x - from.x, to.y - from.y}; }

}  // namespace

Point UnitVector(Point v) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y);
  if (length == 0.0) return {};
  return {v.x / length, v.y / length};
}

Point FootOnLine(Point point, Point through, Point direction) {
  const double squared = direction.x * direction.x + direction.y * direction.y;
  if (squared == 0.0) return through;
  // t is (point − through)·direction / |direction|². For point (3,4), through (0,0) and direction
  // (2,0), t = 6/4 = 1.5 and the foot is (3,0).
  const double t = ((point.x - through.x) * direction.x + (point.y - through.y) * direction.y) / squared;
  return {through.x + direction.x * t, through.y + direction.y * t};
}

std::optional<Point> LineIntersection(Point a, Point alongA, Point b, Point alongB) {
  const double cross = Cross(alongA, alongB);
  if (std::fabs(cross) <= kParallel) return std::nullopt;
  // Solving a + alongA·t = b + alongB·s and crossing with alongB removes s. For a (0,0) along
  // (1,0) and b (2,−1) along (0,1), cross is 1, t is 2 and the point is (2,0).
  const double t = Cross(Difference(b, a), alongB) / cross;
  return Point{a.x + alongA.x * t, a.y + alongA.y * t};
}

Point Bisector(Point centre, Point a, Point b) {
  if (a == centre || b == centre) return {};
  const Point first = UnitVector(Difference(a, centre));
  const Point second = UnitVector(Difference(b, centre));
  return {first.x + second.x, first.y + second.y};
}

Point DimensionLinePoint(Point base, Point drawn, std::int16_t distanceMode, double distance) {
  const Point offset = Difference(drawn, base);
  const double drawnDistance = Distance(base, drawn);
  double factor = 0.0;
  switch (distanceMode) {
    case 1:
      if (drawnDistance == 0.0) return drawn;
      factor = distance / drawnDistance;
      break;
    case 2:
      if (distance == 0.0 || drawnDistance == 0.0) return base;
      // For a drawn distance of 7.3 and a step of 2, floor(3.65 + 0.5) gives 4 steps and a factor
      // of 8/7.3, so the line lies 8 out on the same ray. A drawn distance under half a step
      // rounds to 0, which is the base.
      factor = std::floor(drawnDistance / distance + 0.5) * distance / drawnDistance;
      break;
    default: return drawn;
  }
  return {base.x + offset.x * factor, base.y + offset.y * factor};
}

Point OneBeyond(Point from, Point to) {
  const double length = Distance(from, to);
  return {to.x + (to.x - from.x) / length, to.y + (to.y - from.y) / length};
}

double ReadingAngle(double angle) {
  const double quarter = kPi / 2.0;
  // An angle of 2.0 lies in (π/2, 3π/2] and becomes about −1.14. Angles up to π/2, or above 3π/2,
  // are kept.
  if (angle > quarter && angle <= 3.0 * quarter) return angle - kPi;
  return angle;
}

}  // namespace kw::k3gdxf
