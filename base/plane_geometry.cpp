/*
 * Computes the plane routines the converters share: distances, directions in [0, 2π), the chord
 * ratio of arc pieces, and an ellipse's turn and the parameter of a point on it.
 */
#include "base/plane_geometry.h"

#include <cmath>

namespace kw {

double Distance(Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

double VectorAngle(double x, double y) {
  // Caught first, because atan2 of a zero vector gives 0 or π depending on the signs of the zeros.
  if (x == 0.0 && y == 0.0) return 0.0;
  double angle = std::atan2(y, x);
  if (angle < 0.0) angle = angle + kTwoPi;
  return angle;
}

double DirectionAngle(Point from, Point to) { return VectorAngle(to.x - from.x, to.y - from.y); }

double ChordCentreRatio(Point c, Point q1, Point q2) {
  const double dx = q2.x - q1.x;
  const double dy = q2.y - q1.y;
  const double ex = c.x - q1.x;
  const double ey = c.y - q1.y;
  if (dx == 0.0 && dy == 0.0) return 0.0;
  return (dx * ey - dy * ex) / (dx * dx + dy * dy);
}

double Ellipse::Turn() const { return cosineAxis.x * sineAxis.y - cosineAxis.y * sineAxis.x; }

double Ellipse::ParameterOf(Point q) const {
  const Point& a = sineAxis;
  const Point& b = cosineAxis;
  const double px = q.x - centre.x;
  const double py = q.y - centre.y;
  const double det = a.x * b.y - a.y * b.x;
  if (det == 0.0) return 0.0;
  // Example: sine axis (0, 1), cosine axis (1, 0) and q - c = (0, 2) give det -1, sine 2 and
  // cosine 0, so t = π/2.
  const double sine = (px * b.y - py * b.x) / det;
  const double cosine = (py * a.x - px * a.y) / det;
  return VectorAngle(cosine, sine);
}

}  // namespace kw
