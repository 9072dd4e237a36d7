/*
 * Plane helpers for points on the sheet: the direction between two points and the distance between
 * them.
 */
#include "CONVERT/VEKMPG/sheet_points.h"

#include <cmath>

namespace kw::vekmpg {

// Gives a direction in radians in [0, 2π). Two coincident points give 0 instead of atan2's result.
double DirectionAngle(SheetPoint from, SheetPoint to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  if (dx == 0.0 && dy == 0.0) return 0.0;
  const double angle = std::atan2(dy, dx);
  // atan2 returns a value in (-π, π], so adding 2π lifts negative angles. For example, straight
  // down, -π/2, becomes 3π/2.
  return angle < 0.0 ? angle + 6.283185307179586 : angle;
}

double Distance(SheetPoint a, SheetPoint b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace kw::vekmpg
