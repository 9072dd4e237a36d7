// Plane geometry shared by the converters: points in millimetres of the
// drawing sheet, distances, directions, the arc parameter that release 2
// stores for arc pieces, and the parameter angle of a point on an ellipse.
//
// Every routine computes in the order its comment gives; the results end up
// in files byte for byte, so the order of the floating-point operations is
// part of the result.
#pragma once

#include <cmath>

namespace kw {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;

// A point of the drawing plane, in millimetres.
struct Point {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const Point&) const = default;
};

// |b - a|: the square root of dx·dx + dy·dy with d = b - a.
double Distance(Point a, Point b);

// The direction of (x, y) in [0, 2π): atan2(y, x), with 2π added to a
// negative angle; 0 for the zero vector.
double VectorAngle(double x, double y);

// The direction from `from` to `to`: VectorAngle(to.x - from.x, to.y - from.y).
double DirectionAngle(Point from, Point to);

// For an arc piece from q1 to q2 about c: the distance of c from the chord
// divided by the chord length, positive when c lies left of q1 -> q2;
// 0 for a chord of length 0. With d = q2 - q1 and e = c - q1 it is
// (d.x·e.y - d.y·e.x) / (d.x·d.x + d.y·d.y).
double ChordCentreRatio(Point c, Point q1, Point q2);

// An ellipse c + cos t · cosineAxis + sin t · sineAxis. Drawings give it by
// its centre and two axis ends A1, A2: the sine axis is A1 - c, the cosine
// axis A2 - c, so t = 0 lies at A2 and t = π/2 at A1. The axes need not be
// perpendicular.
struct Ellipse {
  Point centre;
  Point sineAxis;
  Point cosineAxis;

  // The point at parameter t: AtCosineSine(cos t, sin t).
  Point At(double t) const { return AtCosineSine(std::cos(t), std::sin(t)); }

  // The point c + cosine · cosineAxis + sine · sineAxis, for walkers that
  // turn (cos t, sin t) by a recurrence instead of calling cos and sin, or
  // that keep them for several ellipses.
  Point AtCosineSine(double cosine, double sine) const {
    return {centre.x + cosine * cosineAxis.x + sine * sineAxis.x, centre.y + cosine * cosineAxis.y + sine * sineAxis.y};
  }

  // The cross product cosineAxis × sineAxis: positive when the points run
  // counter-clockwise as t grows, negative when clockwise, 0 when the two
  // axes are parallel and the ellipse has no area.
  double Turn() const;

  // The parameter t of a point q on the ellipse, in [0, 2π): q - c solved
  // for (cos t, sin t) in the frame of the two axes by Cramer's rule, then
  // VectorAngle(cos t, sin t). 0 when the two axes are parallel.
  double ParameterOf(Point q) const;
};

}  // namespace kw
