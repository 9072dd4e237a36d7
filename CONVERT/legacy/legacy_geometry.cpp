/*
 * Computes the geometry helpers of the header: a direction test against an angle sweep, the apex
 * of a parabola over a chord, the reflection of a point in a line, the intersection of two lines,
 * and a parabola's polyline. ParabolaPoints is the only routine that writes output; it sends point
 * blocks to the UnitWriter and returns their byte count. The other routines are pure functions of
 * their points and work by projecting points onto a chord or line and using the foot and offset.
 */
#include "CONVERT/legacy/legacy_geometry.h"

#include <cmath>

namespace kw::legacy {

namespace {

// The number of steps of each half of a parabola polyline is capped here.
constexpr double kMaxParabolaSteps = 360.0;
constexpr double kNearZero = 1e-10;

}  // namespace

bool AngleInSweep(Point c, Point p1, Point p2, Point p3, bool counterClockwise) {
  const double a1 = DirectionAngle(c, p1);
  const double a2 = DirectionAngle(c, p2);
  const double a3 = DirectionAngle(c, p3);
  if (counterClockwise) {
    // With a2 ≥ a1 the counter-clockwise sweep stays between the bounds, so p3 must lie between
    // them.
    if (a2 >= a1) return a1 <= a3 && a3 <= a2;
    return a3 <= a2 || a3 >= a1;  // the sweep passes angle 0
  }
  // Clockwise the sweep runs from a1 down to a2; when a2 > a1 it wraps past angle 0.
  if (a2 <= a1) return a2 <= a3 && a3 <= a1;
  return a3 <= a1 || a3 >= a2;
}

Point ParabolaApex(Point p0, Point p1, Point p2) {
  const double dx = p1.x - p0.x;
  const double dy = p1.y - p0.y;
  const double length2 = dx * dx + dy * dy;
  if (std::sqrt(length2) == 0.0) return p2;
  const double ex = p2.x - p0.x;
  const double ey = p2.y - p0.y;
  double t = (dx * ex + dy * ey) / length2;  // chord parameter of p2's foot
  const double px = ex - t * dx;             // p2's offset from the chord
  const double py = ey - t * dy;
  // A foot on a chord end would make scale zero. For t = 0.25, scale is 0.75, so the apex lies
  // 1/0.75 times p2's offset above the midpoint.
  if (t == 0.0 || t == 1.0) t = 0.5;
  const double scale = 4.0 * t * (1.0 - t);
  return {p0.x + 0.5 * dx + px / scale, p0.y + 0.5 * dy + py / scale};
}

Point MirrorPoint(Point q1, Point q2, Point p) {
  const double dx = q2.x - q1.x;
  const double dy = q2.y - q1.y;
  const double length2 = dx * dx + dy * dy;
  if (length2 == 0.0) return p;
  const double t = ((p.x - q1.x) * dx + (p.y - q1.y) * dy) / length2;
  const double fx = q1.x + t * dx;  // foot of p on the line
  const double fy = q1.y + t * dy;
  // The reflection lies as far past the foot as p lies before it.
  return {2.0 * fx - p.x, 2.0 * fy - p.y};
}

std::size_t ParabolaPoints(UnitWriter& writer, Point p0, Point m, Point p1) {
  writer.SetObjectType(ObjectType::Path);
  std::size_t blocks = 0;
  const auto write = [&](Point point) {
    writer.AddPoint(blocks == 0 ? block::kFirstPoint : block::kLineTo, point.x, point.y);
    ++blocks;
  };

  // About one point per millimetre of the two halves, counted once for both.
  const double steps = 0.5 * (Distance(p0, m) + Distance(m, p1)) + 0.5;
  // With the cap of 360 the loops below write at most 2·360 + 1 = 721 points. Halves of 100 and 60
  // mm give steps 80.5, so n = 80 and 161 points.
  const int n = steps < kMaxParabolaSteps ? static_cast<int>(steps) : static_cast<int>(kMaxParabolaSteps);

  const double dx = p1.x - p0.x;
  const double dy = p1.y - p0.y;
  const double length2 = dx * dx + dy * dy;
  // For a chord of nearly zero length only p0 and m are written.
  if (std::fabs(length2) <= kNearZero) {
    write(p0);
    write(m);
    return block::kPointSize * blocks;
  }
  const double length = std::sqrt(length2);
  const double t = ((m.x - p0.x) * dx + (m.y - p0.y) * dy) / length2;
  const double q = t * (1.0 - t) * length2;
  // q is zero when m's foot lies on a chord end (t = 0 or 1); kx and ky would divide by it.
  if (q == 0.0) {
    write(p0);
    write(m);
    return block::kPointSize * blocks;
  }
  const double kx = ((m.x - p0.x) - t * dx) / q;
  const double ky = ((m.y - p0.y) - t * dy) / q;
  // The curve point at chord distance w: through p0 (w = 0), m (w = t·L) and p1 (w = L).
  const auto curve = [&](double w) {
    return Point{p0.x + (w / length) * dx + w * (length - w) * kx, p0.y + (w / length) * dy + w * (length - w) * ky};
  };

  // j = 0 gives p0 itself. m and p1 are written as given, not computed, so the polyline meets them
  // exactly.
  for (int j = 0; j < n; ++j) write(curve(j * t * length / n));
  write(m);
  for (int j = 1; j < n; ++j) write(curve(t * length + j * (1.0 - t) * length / n));
  write(p1);
  return block::kPointSize * blocks;
}

Intersection LineIntersection(Point a1, Point a2, Point b1, Point b2) {
  const double d1x = a2.x - a1.x;
  const double d1y = a2.y - a1.y;
  const double d2x = b2.x - b1.x;
  const double d2y = b2.y - b1.y;
  const double den = d2x * d1y - d2y * d1x;
  // den is the cross product of the two directions, so near zero means parallel lines. s is the
  // parameter along b1 → b2.
  if (std::fabs(den) > kNearZero) {
    const double s = (d1y * (a1.x - b1.x) - d1x * (a1.y - b1.y)) / den;
    return {{b1.x + s * d2x, b1.y + s * d2y}, true};
  }
  return {{0.25 * (a1.x + a2.x + b1.x + b2.x), 0.25 * (a1.y + a2.y + b1.y + b2.y)}, false};
}

}  // namespace kw::legacy
