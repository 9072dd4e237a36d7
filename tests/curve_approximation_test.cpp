// The vertices of ellipses, elliptic arcs, Bézier pieces, smooth curves and
// break lines, and the vertex counts at a precision.
#include "CONVERT/K3GDXF/curve_approximation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace kw::k3gdxf {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kDefaultBuffer = 64 * 1024;

std::vector<Point> Copy(std::span<const Point> points) { return {points.begin(), points.end()}; }

void ExpectNear(Point actual, Point expected, double tolerance, int index) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "point " << index;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "point " << index;
}

TEST(VertexCount, GrowsWithTheRootOfSizeOverPrecisionUpToItsCap) {
  struct Case {
    double x, precision;
    std::size_t ellipse, curve;
  };
  const Case cases[] = {
      {10, 2.0, 30, 14},        // ⌊2π·√5 + 16.5⌋ = 30, ⌊√5 + 12.5⌋ = 14
      {-10, 2.0, 30, 14},       // the size counts without its sign
      {0, 2.0, 16, 12},         // a Bézier piece of perimeter 0 still gets 12 steps
      {10, 0.001, 360, 100},
      {50, 2.0, 47, 17},
      {kNaN, 2.0, 360, 100},    // no number: the cap
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EllipseVertexCount(c.x, c.precision), c.ellipse) << c.x << " at " << c.precision;
    EXPECT_EQ(CurveVertexCount(c.x, c.precision), c.curve) << c.x << " at " << c.precision;
  }
}

TEST(FillEllipse, ThirtyVerticesForRadiusTenAtPrecisionTwo) {
  PointBuffer buffer(kDefaultBuffer, 2.0);
  const std::vector<Point> points = Copy(buffer.FillEllipse({3, 4}, {3, 14}, {13, 4}));
  ASSERT_EQ(points.size(), 30u);
  EXPECT_EQ(points[0], (Point{13, 4}));  // t = 0 lies at A2
  for (int k = 0; k < 30; ++k)
    ExpectNear(points[k], {3 + 10 * std::cos(kTwoPi * k / 30), 4 + 10 * std::sin(kTwoPi * k / 30)}, 1e-12, k);
}

TEST(FillEllipse, SkewedAxesAndTheCapBeyondTheBuffersRoom) {
  // Room for 10 points only: the ellipse takes its 360 all the same.
  PointBuffer buffer(160, 0.001);
  ASSERT_EQ(buffer.Capacity(), 10u);
  const std::vector<Point> points = Copy(buffer.FillEllipse({0, 0}, {2, 6}, {8, 1}));
  ASSERT_EQ(points.size(), 360u);
  EXPECT_EQ(points[0], (Point{8, 1}));
  ExpectNear(points[90], {2, 6}, 1e-12, 90);
  ExpectNear(points[180], {-8, -1}, 1e-12, 180);
}

TEST(FillEllipticArc, StepsWhileMoreThanATolerance) {
  PointBuffer buffer(kDefaultBuffer, 2.0);  // radius 10: 30 steps of 12° a turn
  struct Case {
    double t0, sweep;
    std::vector<double> innerDegrees;
  };
  const Case cases[] = {
      {0.0, kPi / 2, {12, 24, 36, 48, 60, 72, 84}},
      {0.0, -kPi / 2, {-12, -24, -36, -48, -60, -72, -84}},
      {kPi / 6, kTwoPi * 6 / 30, {42, 54, 66, 78, 90}},  // ends on a step: no point doubles the end
      {0.0, 0.0, {}},
      {0.0, kNaN, {}},
  };
  for (const Case& c : cases) {
    const Point start = {10 * std::cos(c.t0), 10 * std::sin(c.t0)};
    const Point end = {10 * std::cos(c.t0 + c.sweep), 10 * std::sin(c.t0 + c.sweep)};
    const std::vector<Point> points = Copy(buffer.FillEllipticArc(start, end, {0, 0}, {0, 10}, {10, 0}, c.t0, c.sweep));
    ASSERT_EQ(points.size(), c.innerDegrees.size() + 2) << c.sweep;
    EXPECT_EQ(points.front(), start);
    EXPECT_TRUE(points.back() == end || std::isnan(c.sweep));
    for (std::size_t k = 0; k < c.innerDegrees.size(); ++k) {
      const double t = c.innerDegrees[k] * kPi / 180;
      ExpectNear(points[k + 1], {10 * std::cos(t), 10 * std::sin(t)}, 1e-12, static_cast<int>(k + 1));
    }
  }
}

TEST(FillBezier, EvenStepsInTAndTheExactEnd) {
  PointBuffer buffer(kDefaultBuffer, 2.0);
  // A straight piece with evenly spaced control points moves evenly:
  // perimeter 60, n = ⌊√15 + 12.5⌋ = 16.
  const std::vector<Point> straight = Copy(buffer.FillBezier({0, 0}, {10, 0}, {20, 0}, {30, 0}));
  ASSERT_EQ(straight.size(), 17u);
  for (int k = 0; k <= 16; ++k) ExpectNear(straight[k], {30.0 * k / 16, 0}, 1e-12, k);
  EXPECT_EQ(straight.back(), (Point{30, 0}));

  // Perimeter 80: n = ⌊√20 + 12.5⌋ = 16 again.
  const std::vector<Point> curved = Copy(buffer.FillBezier({0, 0}, {0, 20}, {20, 20}, {20, 0}));
  ASSERT_EQ(curved.size(), 17u);
  ExpectNear(curved[8], {10, 15}, 1e-12, 8);  // B(½) = (P0 + 3P1 + 3P2 + P3) / 8
  EXPECT_EQ(curved.back(), (Point{20, 0}));

  const std::vector<Point> dot = Copy(buffer.FillBezier({3, 4}, {3, 4}, {3, 4}, {3, 4}));
  EXPECT_EQ(dot, std::vector<Point>(13, Point{3, 4}));  // perimeter 0: still 12 steps
}

TEST(FillCurve, HermiteSpansWithTheirEndsWrittenTwice) {
  PointBuffer buffer(kDefaultBuffer, 2.0);
  // Chords of 10 (14 steps) and √200 (15 steps).
  const std::vector<Point> q = {{0, 0}, {10, 0}, {20, 10}};
  const std::vector<Point> points = Copy(buffer.FillCurve(q));
  ASSERT_EQ(points.size(), 1u + 14 + 1 + 15 + 1);
  EXPECT_EQ(points[0], q[0]);
  ExpectNear(points[14], q[1], 1e-12, 14);
  EXPECT_EQ(points[15], q[1]);
  ExpectNear(points[30], q[2], 1e-12, 30);
  EXPECT_EQ(points[31], q[2]);
  // Halfway along the first span and a third along the last, by the
  // Hermite basis with the start, inner and end tangents worked out by hand:
  // T0 = (1.06066, -0.146447), T1 = (0.878680, 0.292893), T2 = (0.621320, 0.914214).
  ExpectNear(points[7], {5.22747564417433, -0.5491747852752233}, 1e-12, 7);
  ExpectNear(points[16 + 4], {13.782667939109785, 2.2485436340242497}, 1e-12, 20);

  // Evenly spaced points on a line: every tangent is the unit direction and
  // the curve is the line itself, walked evenly.
  const std::vector<Point> line = Copy(buffer.FillCurve(std::vector<Point>{{0, 0}, {10, 0}, {20, 0}, {30, 0}}));
  ASSERT_EQ(line.size(), 1u + 3 * (14 + 1));
  for (int span = 0; span < 3; ++span) {
    for (int j = 1; j <= 14; ++j) ExpectNear(line[span * 15 + j], {10 * span + 10.0 * j / 14, 0}, 1e-12, j);
  }
}

TEST(FillCurve, RepeatedPointsBreakTheCurveIntoStraightPieces) {
  PointBuffer buffer(kDefaultBuffer, 2.0);
  const Point q0{0, 0}, q1{10, 0}, q2{20, 10}, q4{30, 0};
  struct Case {
    std::vector<Point> through;
    std::vector<int> shape;  // the index of each point written; -1 for a span's computed point
  };
  const std::vector<int> span14(14, -1), span15(15, -1);
  auto join = [](std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const std::vector<int>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const Case cases[] = {
      {{q0, q1}, {0, 1}},
      {{q0, q0}, {0, 1}},
      {{q0, q1, q1, q4}, {0, 1, 2, 3}},
      {{q0, q0, q0, q4}, {0, 1, 2, 3}},
      // A repeated inner point ends the smooth run before its chord: the
      // chord q1 -> q2 and the one after are straight.
      {{q0, q1, q2, q2, q4}, join({{0}, span14, {1, 3, 4}})},
      // A repeated first point: straight to it, then a fresh run.
      {{q0, q0, q1, q2}, join({{0, 1}, span14, {2}, span15, {3}})},
  };
  for (const Case& c : cases) {
    const std::vector<Point> points = Copy(buffer.FillCurve(c.through));
    ASSERT_EQ(points.size(), c.shape.size()) << c.through.size();
    for (std::size_t k = 0; k < points.size(); ++k) {
      if (c.shape[k] >= 0) {
        EXPECT_EQ(points[k], c.through[c.shape[k]]) << "point " << k;
      }
    }
  }
}

TEST(FillCurve, TakesItsPointsFromThePreviousFill) {
  PointBuffer buffer(kDefaultBuffer, 2.0);
  const std::vector<Point> bezier = Copy(buffer.FillBezier({0, 0}, {0, 10}, {10, 10}, {10, 0}));
  const std::vector<Point> fromCopy = Copy(buffer.FillCurve(bezier));
  EXPECT_EQ(Copy(buffer.FillCurve(buffer.FillBezier({0, 0}, {0, 10}, {10, 10}, {10, 0}))), fromCopy);
}

TEST(FillBreakLine, ZigzagsAlongTheLine) {
  PointBuffer buffer(kDefaultBuffer, 2.0);
  constexpr double s = 0.2588190451025, c = 0.9659258262891;
  // Width 0.1: zigzag size 1, every 8 mm as the step asks.
  const std::vector<Point> one = Copy(buffer.FillBreakLine({0, 0}, {10, 0}, 8.0, 0.1));
  const std::vector<Point> expected = {{0, 0}, {4, 0}, {4 + s, -c}, {4 + s + 2 * s, -c + 2 * c}, {4 + 4 * s, 0}, {10, 0}};
  ASSERT_EQ(one.size(), expected.size());
  for (std::size_t k = 0; k < one.size(); ++k) ExpectNear(one[k], expected[k], 1e-14, static_cast<int>(k));

  struct Case {
    Point start, end;
    double step, width;
    std::size_t count;
  };
  const Case cases[] = {
      {{0, 0}, {20, 0}, 8.0, 0.1, 10},   // two zigzags, 4 mm left over
      {{0, 0}, {16, 0}, 8.0, 0.1, 6},    // 8 mm left: not more than the distance
      {{0, 0}, {1.5, 0}, 0.0, 0.1, 2},   // shorter than the distance of 2·size: straight
      {{5, 5}, {5, 5}, 0.0, 0.1, 2},     // no length
      {{0, 0}, {0, 39}, 0.0, 1.0, 6},    // width 1: size 10, distance 20
      {{0, 0}, {0, 41}, 0.0, 1.0, 10},
  };
  for (const Case& k : cases)
    EXPECT_EQ(buffer.FillBreakLine(k.start, k.end, k.step, k.width).size(), k.count) << k.end.x << ", " << k.end.y;
}

TEST(FillBreakLine, LeftOutWhenItDoesNotFitTheBuffer) {
  PointBuffer six(6 * 16, 2.0);
  EXPECT_EQ(six.FillBreakLine({0, 0}, {10, 0}, 8.0, 0.1).size(), 6u);
  EXPECT_TRUE(six.FillBreakLine({0, 0}, {20, 0}, 8.0, 0.1).empty());
  PointBuffer room(kDefaultBuffer, 2.0);
  EXPECT_TRUE(room.FillBreakLine({0, 0}, {std::numeric_limits<double>::infinity(), 0}, 0.0, 0.1).empty());
}

}  // namespace
}  // namespace kw::k3gdxf
