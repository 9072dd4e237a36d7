// The plane geometry the converters share.
#include <gtest/gtest.h>

#include <cmath>

#include "base/plane_geometry.h"

namespace kw {
namespace {

struct AngleCase {
  double x, y, angle;
};

TEST(VectorAngle, LiesInZeroToTwoPi) {
  for (const AngleCase& c : {AngleCase{0, 0, 0.0}, AngleCase{1, 0, 0.0}, AngleCase{0, 1, kPi / 2},
                             AngleCase{-1, 0, kPi}, AngleCase{0, -1, 4.71238898038469}, AngleCase{1, -1, 7 * kPi / 4}})
    EXPECT_NEAR(VectorAngle(c.x, c.y), c.angle, 1e-14) << c.x << ", " << c.y;
}

// VEKMPG computed its angles as the arc tangent of the difference of two
// sheet points, plus 2π when negative; the legacy conversion as the
// VectorAngle of that difference. Both must keep every bit.
double SheetDirection(Point from, Point to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  if (dx == 0.0 && dy == 0.0) return 0.0;
  const double angle = std::atan2(dy, dx);
  return angle < 0.0 ? angle + 6.283185307179586 : angle;
}

TEST(DirectionAngle, BitForBitTheAngleOfTheDifference) {
  const Point points[] = {{0, 0},          {-105, 148.5},       {-55.0423728813559, 98.4576271186441},
                          {1e-300, -1e-300}, {12.3456789, -0.1}, {-3.3, -7.7},
                          {148.5, -105},   {0.1, 0.2},          {-0.30000000000000004, 0.1}};
  for (const Point& from : points) {
    for (const Point& to : points) {
      const double angle = DirectionAngle(from, to);
      EXPECT_EQ(angle, SheetDirection(from, to)) << from.x << ", " << from.y << " -> " << to.x << ", " << to.y;
      EXPECT_EQ(angle, VectorAngle(to.x - from.x, to.y - from.y));
      EXPECT_GE(angle, 0.0);
      EXPECT_LT(angle, kTwoPi);
    }
  }
}

TEST(Distance, LengthOfTheDifference) {
  EXPECT_EQ(Distance({1, 2}, {4, 6}), 5.0);
  EXPECT_EQ(Distance({4, 6}, {1, 2}), 5.0);
  EXPECT_EQ(Distance({-7.5, 3}, {-7.5, 3}), 0.0);
  EXPECT_EQ(Distance({0, 0}, {0, -2.5}), 2.5);
}

struct ChordCase {
  Point c, q1, q2;
  double ratio;
};

TEST(ChordCentreRatio, DistanceOfTheCentreOverTheChord) {
  const ChordCase cases[] = {
      {{0, 0}, {1, 0}, {-1, 0}, 0.0},                  // half circle: the centre is on the chord
      {{0, 0}, {10, 0}, {0, 10}, 0.5},                 // quarter circle
      {{0, 0}, {7.071, 7.071}, {-7.071, 7.071}, 0.5},  // horizontal chord, no special case
      {{0, 0}, {0, 10}, {10, 0}, -0.5},                // the centre right of the chord
      {{3, 4}, {1, 1}, {1, 1}, 0.0},                   // a chord of length 0
  };
  for (const ChordCase& c : cases) EXPECT_NEAR(ChordCentreRatio(c.c, c.q1, c.q2), c.ratio, 1e-4);
}

TEST(Ellipse, AxisEndsLieAtZeroAndAQuarterTurn) {
  const Ellipse ellipse{{5, -2}, {1, 3}, {4, 1}};
  EXPECT_EQ(ellipse.At(0.0), (Point{9, -1}));  // the end of the cosine axis
  EXPECT_NEAR(ellipse.At(kPi / 2).x, 6.0, 1e-15);
  EXPECT_NEAR(ellipse.At(kPi / 2).y, 1.0, 1e-15);
  EXPECT_EQ(ellipse.ParameterOf({9, -1}), 0.0);
  EXPECT_NEAR(ellipse.ParameterOf({6, 1}), kPi / 2, 1e-15);
}

TEST(Ellipse, ParameterOfAPointGivesItsParameterBack) {
  // Skewed axes, in both turning senses of the frame.
  for (const Ellipse& ellipse : {Ellipse{{5, -2}, {1, 3}, {4, 1}}, Ellipse{{5, -2}, {4, 1}, {1, 3}}}) {
    for (int k = 0; k < 24; ++k) {
      const double t = kTwoPi * k / 24 + 0.01;
      EXPECT_NEAR(ellipse.ParameterOf(ellipse.At(t)), t, 1e-12) << k;
    }
  }
}

TEST(Ellipse, PointsOffTheCurveTakeTheParameterOfTheirRay) {
  const Ellipse ellipse{{0, 0}, {0, 10}, {20, 0}};
  EXPECT_NEAR(ellipse.ParameterOf({40, 20}), kPi / 4, 1e-15);  // on the ray through (20, 10)·(cos, sin) of 45°
  EXPECT_NEAR(ellipse.ParameterOf({-1, 0}), kPi, 1e-15);
  EXPECT_EQ(ellipse.ParameterOf({0, 0}), 0.0);  // the centre itself
}

TEST(Ellipse, PointFromCosineAndSineAndTheTurnOfTheFrame) {
  const Ellipse ellipse{{5, -2}, {1, 3}, {4, 1}};
  for (const double t : {0.0, 0.3, 2.0, 4.5}) EXPECT_EQ(ellipse.AtCosineSine(std::cos(t), std::sin(t)), ellipse.At(t));
  EXPECT_EQ(ellipse.Turn(), 11.0);  // (4, 1) × (1, 3)
  EXPECT_EQ((Ellipse{{5, -2}, {4, 1}, {1, 3}}.Turn()), -11.0);
  EXPECT_EQ((Ellipse{{1, 1}, {2, 2}, {-3, -3}}.Turn()), 0.0);
}

TEST(Ellipse, ParallelAxesGiveParameterZero) {
  const Ellipse flat{{1, 1}, {2, 2}, {-3, -3}};
  EXPECT_EQ(flat.ParameterOf({4, 5}), 0.0);
}

}  // namespace
}  // namespace kw
