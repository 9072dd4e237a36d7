// Sweeps, arc parameters, bulges and snapping of the DXF export.
#include "CONVERT/K3GDXF/arc_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kw::k3gdxf {
namespace {

struct SweepCase {
  Point centre, start, end;
  bool counterClockwise;
  double sweep;
};

TEST(ArcSweep, SignGivesTheDirection) {
  const SweepCase cases[] = {
      {{0, 0}, {10, 0}, {0, 10}, true, kPi / 2},
      {{0, 0}, {10, 0}, {0, 10}, false, -3 * kPi / 2},
      {{0, 0}, {0, 10}, {10, 0}, true, 3 * kPi / 2},
      {{0, 0}, {0, 10}, {10, 0}, false, -kPi / 2},
      {{1, 1}, {11, 1}, {-9, 1}, true, kPi},
      {{0, 0}, {10, 0}, {5, 0}, true, 0.0},  // equal angles: no arc
      {{0, 0}, {10, 0}, {5, 0}, false, 0.0},
  };
  for (const SweepCase& c : cases)
    EXPECT_NEAR(ArcSweep(c.centre, c.start, c.end, c.counterClockwise), c.sweep, 1e-15) << c.sweep;
}

struct ParameterCase {
  Point centre, start, end;
  double a;
};

TEST(ArcParameter, CentreOffsetOverTheChord) {
  const ParameterCase cases[] = {
      {{0, 0}, {-5, 0}, {5, 0}, 0.0},      // half circle
      {{0, 0}, {10, 0}, {0, 10}, 0.5},     // quarter circle, slanted chord
      {{0, 0}, {0, 10}, {10, 0}, -0.5},    // the centre right of the chord
      {{0, 0}, {7, 7}, {-7, 7}, 0.5},      // horizontal chord
      {{0, 0}, {3, -4}, {3, 4}, 0.375},    // vertical chord
      {{2, 2}, {1, 1}, {1, 1 + 5e-11}, 0.0},  // no chord
  };
  for (const ParameterCase& c : cases) EXPECT_EQ(ArcParameter(c.centre, c.start, c.end), c.a) << c.a;
  // The same quantity as the plane geometry's ratio, reached another way.
  EXPECT_NEAR(ArcParameter({3.3, -1.7}, {12.25, 4.5}, {-2.75, 9.125}),
              ChordCentreRatio({3.3, -1.7}, {12.25, 4.5}, {-2.75, 9.125}), 1e-15);
}

TEST(Bulge, HalfAndQuarterCircles) {
  EXPECT_EQ(Bulge(0.0, true), 1.0);
  EXPECT_EQ(Bulge(0.0, false), -1.0);
  EXPECT_NEAR(Bulge(0.5, true), std::sqrt(2.0) - 1, 1e-15);     // 90° counter-clockwise
  EXPECT_NEAR(Bulge(0.5, false), -(1 + std::sqrt(2.0)), 1e-15);  // the 270° arc the other way
  EXPECT_NEAR(Bulge(-0.5, true), 1 + std::sqrt(2.0), 1e-15);
}

TEST(SnapToCircle, MovesAlongTheRayFromTheCentre) {
  const CurvePoint outside = SnapToCircle({0, 0}, {10, 0}, {0, 12});
  EXPECT_EQ(outside.point, (Point{0, 10}));
  EXPECT_EQ(outside.parameter, kPi / 2);
  const CurvePoint slanted = SnapToCircle({1, 1}, {4, 5}, {7, 9});
  EXPECT_EQ(slanted.point, (Point{4, 5}));
  EXPECT_EQ(slanted.parameter, std::atan2(8.0, 6.0));
  const CurvePoint centre = SnapToCircle({1, 1}, {4, 5}, {1, 1});
  EXPECT_EQ(centre.point, (Point{6, 1}));
  EXPECT_EQ(centre.parameter, 0.0);
}

TEST(EllipseParameter, ParameterAndPointOnTheEllipse) {
  // Centre (0, 0), A1 = (0, 5) at t = π/2, A2 = (10, 0) at t = 0.
  const CurvePoint onAxis = EllipseParameter({0, 0}, {0, 5}, {10, 0}, {20, 0});
  EXPECT_EQ(onAxis.parameter, 0.0);
  EXPECT_EQ(onAxis.point, (Point{10, 0}));
  const CurvePoint below = EllipseParameter({0, 0}, {0, 5}, {10, 0}, {0, -7});
  EXPECT_NEAR(below.parameter, 3 * kPi / 2, 1e-15);
  EXPECT_NEAR(below.point.x, 0.0, 1e-14);
  EXPECT_NEAR(below.point.y, -5.0, 1e-14);
  // Parallel axes: no ellipse, the point stays where it is.
  const CurvePoint flat = EllipseParameter({0, 0}, {2, 2}, {4, 4}, {3, 1});
  EXPECT_EQ(flat.parameter, 0.0);
  EXPECT_EQ(flat.point, (Point{3, 1}));
}

TEST(EllipseSweep, FrameTurningClockwiseInvertsTheDirection) {
  const SweepCase counterClockwiseFrame[] = {
      {{0, 0}, {10, 0}, {0, 5}, true, kPi / 2},
      {{0, 0}, {10, 0}, {0, 5}, false, -3 * kPi / 2},
      {{0, 0}, {10, 0}, {20, 0}, true, 0.0},
  };
  for (const SweepCase& c : counterClockwiseFrame)
    EXPECT_NEAR(EllipseSweep(c.centre, {0, 5}, {10, 0}, c.start, c.end, c.counterClockwise), c.sweep, 1e-15);
  // A1 = (0, -5): t grows clockwise on the sheet. Counter-clockwise on the
  // sheet from (10, 0) to (0, -5) is three quarters, t falling.
  EXPECT_NEAR(EllipseSweep({0, 0}, {0, -5}, {10, 0}, {10, 0}, {0, -5}, true), -3 * kPi / 2, 1e-15);
  EXPECT_NEAR(EllipseSweep({0, 0}, {0, -5}, {10, 0}, {10, 0}, {0, -5}, false), kPi / 2, 1e-15);
  EXPECT_EQ(EllipseSweep({0, 0}, {2, 2}, {4, 4}, {1, 0}, {0, 1}, true), 0.0);
}

}  // namespace
}  // namespace kw::k3gdxf
