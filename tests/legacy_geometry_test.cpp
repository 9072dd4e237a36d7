// The plane geometry of the legacy object conversion beyond the shared one.
#include <gtest/gtest.h>

#include <array>

#include "CONVERT/legacy/legacy_geometry.h"
#include "unit_blocks.h"

namespace kw::legacy {
namespace {

struct SweepCase {
  Point from, to, probe;
  bool counterClockwise;
  bool inside;
};

// The cases show that both bounds count as inside. They also show that a sweep whose end lies
// before its start wraps through angle 0. For example, counterclockwise from (0, 1) to (1, 0)
// covers three quarters of the turn, so it holds (0, -1) but not (1, 1). Reversing the sense makes
// the same two directions bound the other part of the turn.
TEST(AngleInSweep, BothSensesWithBoundsIncluded) {
  const Point o{0, 0};
  const SweepCase cases[] = {
      {{1, 0}, {0, 1}, {1, 1}, true, true},
      {{1, 0}, {0, 1}, {0, -1}, true, false},
      {{0, 1}, {1, 0}, {0, -1}, true, true},  // the sweep passes angle 0
      {{0, 1}, {1, 0}, {1, 1}, true, false},
      {{1, 0}, {0, 1}, {2, 0}, true, true},   // a bound
      {{1, 0}, {0, 1}, {0, 3}, true, true},   // the other bound
      {{0, 1}, {1, 0}, {1, 1}, false, true},
      {{0, 1}, {1, 0}, {-1, 0}, false, false},
      {{1, 0}, {0, 1}, {-1, 0}, false, true},  // clockwise through angle 0
      {{1, 0}, {0, 1}, {1, 1}, false, false},
  };
  // Each failure prints the probe and the sense, because the cases are not named.
  for (const SweepCase& c : cases)
    EXPECT_EQ(AngleInSweep(o, c.from, c.to, c.probe, c.counterClockwise), c.inside)
        << c.probe.x << ", " << c.probe.y << (c.counterClockwise ? " ccw" : " cw");
}

// The from, to and probe points are taken relative to the first argument. With centre (10, 10),
// the probe (11, 11) points at 45°, inside the quarter from (11, 10) to (10, 11). The probe (9, 9)
// points at 225° and lies outside.
TEST(AngleInSweep, DirectionsAreTakenAboutTheCentre) {
  EXPECT_TRUE(AngleInSweep({10, 10}, {11, 10}, {10, 11}, {11, 11}, true));
  EXPECT_FALSE(AngleInSweep({10, 10}, {11, 10}, {10, 11}, {9, 9}, true));
}

TEST(ParabolaApex, PointAboveTheChordMiddle) {
  // The foot of (2, 1.6) on the chord lies at t = 0.2, and 1.6 / (4 · 0.2 · 0.8) = 2.5 is the
  // expected apex height above the chord middle (5, 0).
  const Point apex = ParabolaApex({0, 0}, {10, 0}, {2, 1.6});  // t = 0.2, offset (0, 1.6)
  EXPECT_EQ(apex.x, 5.0);
  EXPECT_NEAR(apex.y, 2.5, 1e-15);
  // A passed point whose foot is a chord end counts as standing over the middle.
  EXPECT_EQ(ParabolaApex({0, 0}, {10, 0}, {0, 2}), (Point{5, 2}));
  EXPECT_EQ(ParabolaApex({0, 0}, {10, 0}, {10, 2}), (Point{5, 2}));
  // For a chord of length 0, the passed point itself is the apex.
  EXPECT_EQ(ParabolaApex({3, 3}, {3, 3}, {7, 8}), (Point{7, 8}));
}

TEST(MirrorPoint, InTheLineThroughTwoPoints) {
  // The point is mirrored in the x axis, the line through (0, 0) and (1, 0).
  EXPECT_EQ(MirrorPoint({0, 0}, {1, 0}, {1, 1}), (Point{1, -1}));
  EXPECT_EQ(MirrorPoint({0, 0}, {0, 5}, {3, 2}), (Point{-3, 2}));
  // When both line points coincide there is no line, and the point comes back unchanged.
  EXPECT_EQ(MirrorPoint({2, 2}, {2, 2}, {1, 1}), (Point{1, 1}));
}

TEST(LineIntersection, CrossingAndParallelLines) {
  const Intersection axes = LineIntersection({-1, 0}, {1, 0}, {0, -1}, {0, 1});
  EXPECT_TRUE(axes.found);
  EXPECT_EQ(axes.point, (Point{0, 0}));
  const Intersection crossing = LineIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0});
  EXPECT_TRUE(crossing.found);
  EXPECT_EQ(crossing.point, (Point{5, 5}));
  // These two lines are parallel, so no crossing is found.
  const Intersection parallel = LineIntersection({0, 0}, {4, 0}, {0, 2}, {8, 2});
  EXPECT_FALSE(parallel.found);
  // (0 + 4 + 0 + 8) / 4 = 3 and (0 + 0 + 2 + 2) / 4 = 1.
  EXPECT_EQ(parallel.point, (Point{3, 1}));  // the mean of the four points
}

// Runs ParabolaPoints in a fresh unit and takes the unit apart.
struct Parabola {
  // The byte count that ParabolaPoints returned for the point blocks it wrote.
  std::size_t bytes = 0;
  test::Unit unit;
};

Parabola ParabolaOf(Point p0, Point m, Point p1) {
  // The buffer is far larger than any parabola here needs; 721 points take 14420 bytes.
  std::array<std::uint8_t, 65024> buffer{};
  UnitWriter writer(buffer);
  // Points are written into an open object, so a head must come first.
  writer.StartObject(ObjectHead{});
  Parabola parabola;
  parabola.bytes = ParabolaPoints(writer, p0, m, p1);
  // Ending the unit appends the terminator block that is dropped below.
  writer.End();
  const testkit::ByteString unit(writer.Unit().begin(), writer.Unit().end());
  std::size_t offset = 0;
  // The parsed unit gives the object type and each block's type and coordinates.
  parabola.unit = test::ReadUnit(unit, offset);
  parabola.unit.blocks.pop_back();  // the terminator block
  return parabola;
}

TEST(ParabolaPoints, ThirteenPointsThroughTheApex) {
  const Parabola parabola = ParabolaOf({0, 0}, {5, 2.5}, {10, 0});
  EXPECT_EQ(parabola.unit.ObjectType(), 12);
  // The arc length of each half is about 5.59, which gives 6 steps a half and 2 · 6 + 1 points.
  ASSERT_EQ(parabola.unit.blocks.size(), 13u);  // n = 6: half lengths of 5.59 each
  // Each point block takes 20 bytes.
  EXPECT_EQ(parabola.bytes, 13 * 20u);
  EXPECT_EQ(parabola.unit.blocks[0].Type(), 1);
  for (std::size_t i = 1; i < 13; ++i) EXPECT_EQ(parabola.unit.blocks[i].Type(), 2);
  EXPECT_EQ(parabola.unit.blocks[0].X(), 0.0);
  EXPECT_EQ(parabola.unit.blocks[6].X(), 5.0);  // the apex exactly
  EXPECT_EQ(parabola.unit.blocks[6].Y(), 2.5);
  EXPECT_EQ(parabola.unit.blocks[12].X(), 10.0);  // the end exactly
  EXPECT_EQ(parabola.unit.blocks[12].Y(), 0.0);
  // Every point lies on y = 2.5 - 0.1 (x - 5)², the half steps evenly spaced.
  for (std::size_t i = 0; i < 13; ++i) {
    const double x = parabola.unit.blocks[i].X();
    // x advances by 5/6 a step from 0 to 10, so the steps are even in x, not in arc length.
    EXPECT_NEAR(x, 5.0 * static_cast<double>(i) / 6.0, 1e-12);
    EXPECT_NEAR(parabola.unit.blocks[i].Y(), 2.5 - 0.1 * (x - 5) * (x - 5), 1e-12);
  }
}

// Each of these shapes gives exactly one start block and one line block, 40 bytes in all. The
// table shows which two of the three points each shape keeps.
TEST(ParabolaPoints, DegenerateShapesGiveTwoPoints) {
  struct Case {
    const char* name;
    Point p0, m, p1;
    Point first, second;
  };
  const Case cases[] = {
      {"chord of length 0", {1, 1}, {4, 5}, {1, 1}, {1, 1}, {4, 5}},
      {"apex over a chord end", {0, 0}, {0, 5}, {10, 0}, {0, 0}, {0, 5}},
      {"no step", {0, 0}, {0.2, 0.1}, {0.4, 0}, {0.2, 0.1}, {0.4, 0}},
  };
  for (const Case& c : cases) {
    const Parabola parabola = ParabolaOf(c.p0, c.m, c.p1);
    // The case name labels each failure.
    EXPECT_EQ(parabola.bytes, 40u) << c.name;
    ASSERT_EQ(parabola.unit.BlockTypes(), (std::vector<std::int16_t>{1, 2})) << c.name;
    EXPECT_EQ((Point{parabola.unit.blocks[0].X(), parabola.unit.blocks[0].Y()}), c.first) << c.name;
    EXPECT_EQ((Point{parabola.unit.blocks[1].X(), parabola.unit.blocks[1].Y()}), c.second) << c.name;
  }
}

// 721 = 2 · 360 + 1: each half stops at 360 steps, and block 360 is the apex (1000, 3000).
TEST(ParabolaPoints, LongParabolasStopAt721Points) {
  const Parabola parabola = ParabolaOf({0, 0}, {1000, 3000}, {2000, 0});
  EXPECT_EQ(parabola.unit.blocks.size(), 721u);
  EXPECT_EQ(parabola.unit.blocks[360].Y(), 3000.0);
}

}  // namespace
}  // namespace kw::legacy
