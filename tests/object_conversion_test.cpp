// Drawing objects of the geometric kinds converted into DXF POLYLINE
// entities: every shape with numbers worked out by hand, the attributes the
// entities carry, the derived geometry left in the unit, terminators of
// arrow lines and arcs, and the objects that produce nothing. Units are
// built by the testkit, read by the unit reader and written into a file.
#include "CONVERT/K3GDXF/object_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "CONVERT/K3GDXF/object_geometry.h"
#include "dxf_lines.h"
#include "object_conversion_fixture.h"
#include "testkit/body_builder.h"

namespace kw::k3gdxf {
namespace {

using testkit::ObjectDescription;
using testkit::PointBlock;
using testkit::RealBlock;
using testkit::TwoRealsBlock;
using testkit::WordsBlock;

const double kRoot2 = std::sqrt(2.0);

using test::Conversion;
using test::ExpectVertices;
using test::kPrinted;
using test::Lines;
using test::Polyline;
using test::Polylines;
using test::Vertex;

ObjectDescription Object(std::int16_t type, std::vector<testkit::BlockDescription> blocks, double width = 0.0) {
  ObjectDescription object{"", type, {}, std::move(blocks)};
  object.head.attributes.lineWidth = width;
  return object;
}

std::vector<testkit::BlockDescription> ArcBlocks(Point start, Point end, double sense) {
  return {PointBlock(3, 0.0, 0.0), PointBlock(4, 10.0, 0.0), PointBlock(5, start.x, start.y),
          PointBlock(5, end.x, end.y), RealBlock(101, sense)};
}

std::string VertexText(std::string_view layer, std::string_view color, std::string_view x, std::string_view y) {
  return Lines({"0", "VERTEX", "8", layer, "62", color, "10", x, "20", y});
}

// ---------------------------------------------------------------- text

TEST(ObjectText, CircleOnALayerWithALineStyle) {
  ObjectDescription circle = Object(5, {PointBlock(3, 0.0, 0.0), PointBlock(4, 5.0, 0.0)}, 0.5);
  circle.head.layer = 3;
  circle.head.attributes.lineColor = {255, 0, 0, 0};
  circle.head.attributes.lineStyle = 7;
  EXPECT_EQ(Conversion(circle).Text(),
            Lines({"0", "POLYLINE", "8", "E003", "62", "1", "6", "L07", "66", "1", "40", "0.500000", "41",
                   "0.500000", "70", "1"}) +
                VertexText("E003", "1", "5.000000", "0.000000") + Lines({"42", "1.000000"}) +
                VertexText("E003", "1", "-5.000000", "0.000000") + Lines({"42", "1.000000"}) +
                VertexText("E003", "1", "5.000000", "0.000000") + Lines({"0", "SEQEND"}));
}

TEST(ObjectText, ClockwiseArcIsTheThreeQuarterArc) {
  const ObjectDescription arc = Object(6, ArcBlocks({10.0, 0.0}, {0.0, 10.0}, -1.0));
  EXPECT_EQ(Conversion(arc).Text(),
            Lines({"0", "POLYLINE", "8", "0", "62", "7", "6", "0", "66", "1", "40", "0.000000", "41", "0.000000"}) +
                VertexText("0", "7", "10.000000", "0.000000") + Lines({"42", "-2.414214"}) +
                VertexText("0", "7", "0.000000", "10.000000") + Lines({"0", "SEQEND"}));
}

// Length 10 < 30 · 0.5: the arrow stands outside, turned round, and the line
// starts t · w = 30 · 0.5 = 15 mm before its stored start. The arrow's legs
// are 10 · 0.5 = 5 mm long at 180° ± 10°.
TEST(ObjectText, ShortArrowLineGetsItsArrowOutside) {
  const ObjectDescription arrow =
      Object(20, {PointBlock(1, 0.0, 0.0), PointBlock(2, 10.0, 0.0), WordsBlock(220, {1, 2, 0, 0})}, 0.5);
  const std::string head =
      Lines({"8", "0", "62", "7", "6", "0", "66", "1", "40", "0.500000", "41", "0.500000"});
  EXPECT_EQ(Conversion(arrow).Text(),
            Lines({"0", "POLYLINE"}) + head + Lines({"70", "1"}) + VertexText("0", "7", "0.000000", "0.000000") +
                VertexText("0", "7", "-4.924039", "0.868241") + VertexText("0", "7", "-4.924039", "-0.868241") +
                Lines({"0", "SEQEND", "0", "POLYLINE"}) + head + VertexText("0", "7", "-15.000000", "0.000000") +
                VertexText("0", "7", "10.000000", "0.000000") + Lines({"0", "SEQEND"}));
}

// ---------------------------------------------------------------- shapes

TEST(ObjectShapes, ArcsSectorsAndSegments) {
  // Counter-clockwise from (10, 0) to (0, 10) the quarter arc: bulge
  // tan(90° / 4) = √2 - 1; clockwise the 270° arc: -tan(270° / 4) = -(1 + √2).
  auto arc = Polylines(Conversion(Object(6, ArcBlocks({10.0, 0.0}, {0.0, 10.0}, 1.0))).Text());
  ASSERT_EQ(arc.size(), 1u);
  EXPECT_FALSE(arc[0].closed);
  ExpectVertices(arc[0], {{{10.0, 0.0}, kRoot2 - 1.0}, {{0.0, 10.0}}});

  auto sector = Polylines(Conversion(Object(7, ArcBlocks({10.0, 0.0}, {0.0, 10.0}, 0.0))).Text());
  ASSERT_EQ(sector.size(), 1u);
  EXPECT_TRUE(sector[0].closed);
  ExpectVertices(sector[0], {{{0.0, 0.0}}, {{10.0, 0.0}, kRoot2 - 1.0}, {{0.0, 10.0}}});

  auto segment = Polylines(Conversion(Object(8, ArcBlocks({10.0, 0.0}, {0.0, 10.0}, -0.5))).Text());
  ASSERT_EQ(segment.size(), 1u);
  EXPECT_TRUE(segment[0].closed);
  ExpectVertices(segment[0], {{{10.0, 0.0}, -1.0 - kRoot2}, {{0.0, 10.0}}});
}

// The start (7.2, 9.6) lies 12 mm from the centre, the radius point 10 mm:
// the start moves along its ray to (6, 8). The chord (6, 8) -> (-10, 0) has
// its centre 0.25 chords to its left: bulge √(4 · 0.0625 + 1) - 0.5.
TEST(ObjectShapes, ArcEndsAreMovedOntoTheCircle) {
  const Conversion conversion(Object(6, ArcBlocks({7.2, 9.6}, {-10.0, 0.0}, 1.0)));
  auto arc = Polylines(conversion.Text());
  ASSERT_EQ(arc.size(), 1u);
  ExpectVertices(arc[0], {{{6.0, 8.0}, std::sqrt(1.25) - 0.5}, {{-10.0, 0.0}}});
  // The unit keeps the moved start and the sweep from 53.13° to 180°.
  const Point start = conversion.Unit().Block(arc_blocks::kStart).PointValue();
  EXPECT_NEAR(start.x, 6.0, 1e-12);
  EXPECT_NEAR(start.y, 8.0, 1e-12);
  EXPECT_NEAR(conversion.Unit().Block(arc_blocks::kCache).Real(CacheReal(0)), kPi - std::atan2(8.0, 6.0), 1e-12);
}

TEST(ObjectShapes, LineAndLineSet) {
  auto line = Polylines(Conversion(Object(0, {PointBlock(1, 10.0, 20.0), PointBlock(2, 110.0, 20.0)})).Text());
  ASSERT_EQ(line.size(), 1u);
  EXPECT_FALSE(line[0].closed);
  ExpectVertices(line[0], {{{10.0, 20.0}}, {{110.0, 20.0}}});

  // Each type-2 block is a line of its own from the last type-1 point.
  auto set = Polylines(Conversion(Object(1, {PointBlock(1, 0.0, 0.0), PointBlock(2, 10.0, 0.0),
                                             PointBlock(2, 0.0, 10.0), PointBlock(1, 5.0, 5.0),
                                             PointBlock(2, 6.0, 6.0)}))
                           .Text());
  ASSERT_EQ(set.size(), 3u);
  ExpectVertices(set[0], {{{0.0, 0.0}}, {{10.0, 0.0}}});
  ExpectVertices(set[1], {{{0.0, 0.0}}, {{0.0, 10.0}}});
  ExpectVertices(set[2], {{{5.0, 5.0}}, {{6.0, 6.0}}});
}

TEST(ObjectShapes, ClosedPathGivesOneClosedPolylinePerContour) {
  for (const std::int16_t type : {std::int16_t{13}, std::int16_t{14}}) {
    auto contours = Polylines(Conversion(Object(type, {PointBlock(1, 0.0, 0.0), PointBlock(2, 10.0, 0.0),
                                                       PointBlock(2, 10.0, 10.0), PointBlock(1, 20.0, 0.0),
                                                       PointBlock(2, 30.0, 0.0), PointBlock(2, 30.0, 10.0)}))
                                  .Text());
    ASSERT_EQ(contours.size(), 2u) << type;
    EXPECT_TRUE(contours[0].closed && contours[1].closed);
    ExpectVertices(contours[0], {{{0.0, 0.0}}, {{10.0, 0.0}}, {{10.0, 10.0}}});
    ExpectVertices(contours[1], {{{20.0, 0.0}}, {{30.0, 0.0}}, {{30.0, 10.0}}});
  }
}

// (0, 0), line to (10, 0), arc to (20, 0) with its centre 0.25 chords to the
// left, counter-clockwise (bulge √1.25 - 0.5 on the vertex it starts from),
// then the Bézier piece (20, 0), (25, 5), (30, 5), (35, 0): its polygon's
// perimeter is 2·√50 + 5 + 15, so n = ⌊√(17.07 / 2) + 12.5⌋ = 15 steps;
// x = 20 + 15t and y = 15t(1 - t) there.
TEST(ObjectShapes, PathWithAnArcPieceAndABezierPiece) {
  auto path = Polylines(Conversion(Object(12, {PointBlock(1, 0.0, 0.0), PointBlock(2, 10.0, 0.0),
                                               PointBlock(9, 20.0, 0.0), TwoRealsBlock(102, 1.0, 0.25),
                                               PointBlock(7, 25.0, 5.0), PointBlock(8, 30.0, 5.0),
                                               PointBlock(2, 35.0, 0.0)}))
                            .Text());
  ASSERT_EQ(path.size(), 1u);
  EXPECT_FALSE(path[0].closed);
  const std::vector<Vertex>& vertices = path[0].vertices;
  ASSERT_EQ(vertices.size(), 3u + 15u);
  EXPECT_NEAR(vertices[1].bulge, std::sqrt(1.25) - 0.5, kPrinted);
  EXPECT_EQ(vertices[2].at, (Point{20.0, 0.0}));
  EXPECT_EQ(vertices[2].bulge, 0.0);
  for (std::size_t k = 1; k < 15; ++k) {
    const double t = static_cast<double>(k) / 15.0;
    EXPECT_NEAR(vertices[2 + k].at.x, 20.0 + 15.0 * t, kPrinted) << k;
    EXPECT_NEAR(vertices[2 + k].at.y, 15.0 * t * (1.0 - t), kPrinted) << k;
  }
  EXPECT_EQ(vertices.back().at, (Point{35.0, 0.0}));
}

// A clockwise arc piece: bulge -2a - √(4a² + 1) = -1 for the half circle.
TEST(ObjectShapes, ClosedPathWithAClockwiseHalfCircle) {
  auto path = Polylines(Conversion(Object(14, {PointBlock(1, 0.0, 0.0), PointBlock(9, 10.0, 0.0),
                                               TwoRealsBlock(102, -1.0, 0.0), PointBlock(2, 0.0, 0.0)}))
                            .Text());
  ASSERT_EQ(path.size(), 1u);
  ExpectVertices(path[0], {{{0.0, 0.0}, -1.0}, {{10.0, 0.0}}, {{0.0, 0.0}}});
}

// Semi-axes 10 and 10 at precision 2: ⌊2π·√5 + 16.5⌋ = 30 vertices, the
// first at A2 (t = 0), the sixteenth at t = π; at 0.001 mm the count is
// capped at 360.
TEST(ObjectShapes, EllipseVertexCountFollowsThePrecision) {
  const ObjectDescription ellipse =
      Object(15, {PointBlock(3, 0.0, 0.0), PointBlock(6, 0.0, 10.0), PointBlock(6, 10.0, 0.0)});
  auto coarse = Polylines(Conversion(ellipse, 2.0).Text());
  ASSERT_EQ(coarse.size(), 1u);
  EXPECT_TRUE(coarse[0].closed);
  ASSERT_EQ(coarse[0].vertices.size(), 30u);
  EXPECT_EQ(coarse[0].vertices[0].at, (Point{10.0, 0.0}));
  EXPECT_NEAR(coarse[0].vertices[15].at.x, -10.0, kPrinted);
  EXPECT_NEAR(coarse[0].vertices[15].at.y, 0.0, kPrinted);
  auto fine = Polylines(Conversion(ellipse, 0.001).Text());
  ASSERT_EQ(fine.size(), 1u);
  EXPECT_EQ(fine[0].vertices.size(), 360u);
}

// The ellipse (50, 50) + cos t·(0, 10) + sin t·(20, 0) turns clockwise as t
// grows, so the counter-clockwise arc from (70, 50) (t = π/2) to (50, 60)
// (t = 0) sweeps -π/2 in t: 33 vertices a turn, so 8 steps of 2π/33 fit
// before the end point. The start is moved onto the ellipse first.
TEST(ObjectShapes, EllipticArcsSectorsAndSegments) {
  struct Case {
    std::int16_t type;
    bool closed;
    std::size_t vertices;
  };
  for (const Case c : {Case{16, false, 10}, Case{17, true, 11}, Case{18, true, 10}}) {
    auto arc = Polylines(Conversion(Object(c.type, {PointBlock(3, 50.0, 50.0), PointBlock(6, 70.0, 50.0),
                                                    PointBlock(6, 50.0, 60.0), PointBlock(5, 80.0, 50.0),
                                                    PointBlock(5, 50.0, 60.0), RealBlock(101, 1.0)}))
                             .Text());
    ASSERT_EQ(arc.size(), 1u) << c.type;
    EXPECT_EQ(arc[0].closed, c.closed) << c.type;
    const std::vector<Vertex>& vertices = arc[0].vertices;
    ASSERT_EQ(vertices.size(), c.vertices) << c.type;
    EXPECT_NEAR(vertices[0].at.x, 70.0, kPrinted);
    EXPECT_NEAR(vertices[0].at.y, 50.0, kPrinted);
    // One step on: t = π/2 - 2π/33.
    const double t = kPi / 2.0 - kTwoPi / 33.0;
    EXPECT_NEAR(vertices[1].at.x, 50.0 + 20.0 * std::sin(t), kPrinted);
    EXPECT_NEAR(vertices[1].at.y, 50.0 + 10.0 * std::cos(t), kPrinted);
    EXPECT_NEAR(vertices[9].at.x, 50.0, kPrinted);
    EXPECT_NEAR(vertices[9].at.y, 60.0, kPrinted);
    if (c.type == 17) {
      EXPECT_EQ(vertices[10].at, (Point{50.0, 50.0}));
    }
  }
}

// Width 0 gives zigzags of size 1 every max(2, 2.5) mm: 15 zigzags fit
// into 40 mm, 4 vertices each. The first steps from (1.25, 0) to the right
// of the direction of travel, 15° off the perpendicular.
TEST(ObjectShapes, ZigzagLine) {
  auto zigzag = Polylines(
      Conversion(Object(10, {PointBlock(1, 0.0, 0.0), PointBlock(2, 40.0, 0.0), RealBlock(100, 2.5)})).Text());
  ASSERT_EQ(zigzag.size(), 1u);
  EXPECT_FALSE(zigzag[0].closed);
  const std::vector<Vertex>& vertices = zigzag[0].vertices;
  ASSERT_EQ(vertices.size(), 2u + 15u * 4u);
  EXPECT_EQ(vertices[1].at, (Point{1.25, 0.0}));
  EXPECT_NEAR(vertices[2].at.x, 1.25 + 0.258819, kPrinted);
  EXPECT_NEAR(vertices[2].at.y, -0.965926, kPrinted);
  EXPECT_EQ(vertices.back().at, (Point{40.0, 0.0}));
}

// Three points: two spans of ⌊√(√125 / 2) + 12.5⌋ = 14 steps each, the
// middle point written twice.
TEST(ObjectShapes, CurveThroughItsPoints) {
  auto curve = Polylines(
      Conversion(Object(11, {PointBlock(1, 0.0, 0.0), PointBlock(2, 10.0, 5.0), PointBlock(2, 20.0, 0.0)}))
          .Text());
  ASSERT_EQ(curve.size(), 1u);
  const std::vector<Vertex>& vertices = curve[0].vertices;
  ASSERT_EQ(vertices.size(), 1u + 14u + 1u + 14u + 1u);
  EXPECT_EQ(vertices[0].at, (Point{0.0, 0.0}));
  EXPECT_EQ(vertices[15].at, (Point{10.0, 5.0}));
  EXPECT_EQ(vertices.back().at, (Point{20.0, 0.0}));
}

// ---------------------------------------------------------------- terminators

struct ArrowCase {
  const char* name;
  double length;
  double width;
  std::array<std::int16_t, 4> terminators;
  std::vector<std::vector<Point>> terminatorVertices;
  Point lineStart;
  Point lineEnd;
  friend std::ostream& operator<<(std::ostream& out, const ArrowCase& c) { return out << c.name; }
};

class ArrowLines : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowLines, TerminatorsAndLine) {
  const ArrowCase& c = GetParam();
  auto entities = Polylines(Conversion(Object(20, {PointBlock(1, 0.0, 0.0), PointBlock(2, c.length, 0.0),
                                                   WordsBlock(220, c.terminators)},
                                              c.width))
                                .Text());
  ASSERT_EQ(entities.size(), c.terminatorVertices.size() + 1);
  for (std::size_t i = 0; i < c.terminatorVertices.size(); ++i) {
    ASSERT_EQ(entities[i].vertices.size(), c.terminatorVertices[i].size()) << i;
    for (std::size_t k = 0; k < c.terminatorVertices[i].size(); ++k) {
      EXPECT_NEAR(entities[i].vertices[k].at.x, c.terminatorVertices[i][k].x, kPrinted) << i << " " << k;
      EXPECT_NEAR(entities[i].vertices[k].at.y, c.terminatorVertices[i][k].y, kPrinted) << i << " " << k;
    }
  }
  ExpectVertices(entities.back(), {{c.lineStart}, {c.lineEnd}});
  for (const Polyline& entity : entities) EXPECT_EQ(entity.width, c.width);
}

// cos 10° · 5, sin 10° · 5; cos 30° · 5, sin 30° · 5; 3 · cos 45°.
constexpr double kC10 = 4.92403876506104;
constexpr double kS10 = 0.868240888334652;
constexpr double kC30 = 4.33012701892219;
constexpr double kS30 = 2.5;
constexpr double kR45 = 2.12132034355964;

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowLines,
    ::testing::Values(
        ArrowCase{"ShortLineArrowOutside", 10.0, 0.5, {1, 2, 0, 0},
                  {{{0.0, 0.0}, {-kC10, kS10}, {-kC10, -kS10}}}, {-15.0, 0.0}, {10.0, 0.0}},
        ArrowCase{"LongLineArrowInside", 20.0, 0.5, {1, 2, 0, 0},
                  {{{0.0, 0.0}, {kC10, -kS10}, {kC10, kS10}}}, {0.0, 0.0}, {20.0, 0.0}},
        ArrowCase{"WidthZeroNoTerminators", 10.0, 0.0, {1, 2, 1, 1}, {}, {0.0, 0.0}, {10.0, 0.0}},
        // Open arrow at the start inside, pointing along the line; stroke at
        // the end outside: 5 widths, the line ends 2.5 mm further on.
        ArrowCase{"OpenArrowAndStrokeOutside", 10.0, 0.5, {3, 0, 4, 1},
                  {{{0.0, 0.0}, {kC30, -kS30}}, {{0.0, 0.0}, {kC30, kS30}},
                   {{10.0 - kR45, -kR45}, {10.0 + kR45, kR45}}},
                  {0.0, 0.0}, {12.5, 0.0}},
        // Dots of radius 1.5 and 2.5 widths, written as circles from the
        // point to the right of their centre; an unknown kind draws nothing
        // and does not move its end.
        ArrowCase{"DotsAndUnknownKind", 10.0, 1.0, {5, 1, 6, 0},
                  {{{1.5, 0.0}, {-1.5, 0.0}, {1.5, 0.0}}, {{12.5, 0.0}, {7.5, 0.0}, {12.5, 0.0}}},
                  {-5.0, 0.0}, {10.0, 0.0}},
        ArrowCase{"UnknownKindOutsideKeepsTheEnd", 10.0, 1.0, {9, 1, 0, 1}, {}, {0.0, 0.0}, {10.0, 0.0}}));

// The quarter arc of radius 10 from (10, 0) to (0, 10), counter-clockwise,
// width 0.5: a dot of radius 0.75 outside at the start lengthens the arc
// there by 5 · 0.5 / 10 = 0.25 rad; an arrow inside at the end reaches back
// into the arc, which leaves (0, 10) backwards heading 0°.
TEST(ObjectShapes, ArrowArcGrowsAtAnEndWithItsTerminatorOutside) {
  auto entities = Polylines(
      Conversion(Object(21, {PointBlock(3, 0.0, 0.0), PointBlock(4, 10.0, 0.0), PointBlock(5, 10.0, 0.0),
                             PointBlock(5, 0.0, 10.0), RealBlock(101, 1.0), WordsBlock(221, {5, 1, 1, 0})},
                        0.5))
          .Text());
  ASSERT_EQ(entities.size(), 3u);
  ExpectVertices(entities[0], {{{10.75, 0.0}, 1.0}, {{9.25, 0.0}, 1.0}, {{10.75, 0.0}}});
  ExpectVertices(entities[1], {{{0.0, 10.0}}, {{kC10, 10.0 - kS10}}, {{kC10, 10.0 + kS10}}});
  const double sweep = kPi / 2.0 + 0.25;
  ExpectVertices(entities[2], {{{10.0 * std::cos(-0.25), 10.0 * std::sin(-0.25)}, std::tan(sweep / 4.0)},
                               {{0.0, 10.0}}});
}

// Clockwise, both ends outside with arrows: each end grows by 30 · 0.5 / 10
// = 1.5 rad against its direction of travel.
TEST(ObjectShapes, ClockwiseArrowArcGrowsAtBothEnds) {
  auto entities = Polylines(
      Conversion(Object(21, {PointBlock(3, 0.0, 0.0), PointBlock(4, 10.0, 0.0), PointBlock(5, 0.0, 10.0),
                             PointBlock(5, 10.0, 0.0), RealBlock(101, -1.0), WordsBlock(221, {2, 1, 2, 1})},
                        0.5))
          .Text());
  ASSERT_EQ(entities.size(), 3u);
  // The start arrow at (0, 10): the arc leaves it heading 0°, so the arrow
  // turned round points along 180°.
  ExpectVertices(entities[0], {{{0.0, 10.0}}, {{-kC10, 10.0 + kS10}}, {{-kC10, 10.0 - kS10}}});
  const double start = kPi / 2.0 + 1.5;
  const double end = -1.5;
  const double sweep = -kPi / 2.0 - 3.0;
  ExpectVertices(entities[2], {{{10.0 * std::cos(start), 10.0 * std::sin(start)}, -std::tan(-sweep / 4.0)},
                               {{10.0 * std::cos(end), 10.0 * std::sin(end)}}});
}

// ---------------------------------------------------------------- attributes

TEST(ObjectAttributes, PenReplacesTheHeadAndAnEmptyLayerIsTheDefault) {
  ObjectDescription line = Object(0, {PointBlock(1, 0.0, 0.0), PointBlock(2, 1.0, 0.0)}, 0.25);
  line.head.pen = 5;
  line.head.layer = 12;
  auto entities = Polylines(Conversion(line).Text());
  ASSERT_EQ(entities.size(), 1u);
  EXPECT_EQ(entities[0].layer, "0");
  EXPECT_EQ(entities[0].color, "-1");  // pen 5's red line colour, hidden
  EXPECT_EQ(entities[0].lineType, "L07");
  EXPECT_EQ(entities[0].width, 0.7);
}

TEST(ObjectAttributes, LineStyleWithoutATableEntryIsSolid) {
  ObjectDescription line = Object(0, {PointBlock(1, 0.0, 0.0), PointBlock(2, 1.0, 0.0)});
  line.head.attributes.lineStyle = 8;
  auto entities = Polylines(Conversion(line).Text());
  ASSERT_EQ(entities.size(), 1u);
  EXPECT_EQ(entities[0].lineType, "0");
}

// ---------------------------------------------------------------- nothing

// Of the catalogue, the geometric types, dimensions, labels and texts make
// entities; points and the uninterpreted types make none.
TEST(ObjectDispatch, OnlyTypesWithGeometryOrTextsWriteEntities) {
  const std::vector<std::int16_t> writing = {0,  1,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17,
                                             18, 20, 21, 25, 26, 27, 28, 29, 30, 31, 32, 35};
  for (const ObjectDescription& object : testkit::CatalogueObjects()) {
    const bool writes = std::find(writing.begin(), writing.end(), object.type) != writing.end();
    EXPECT_EQ(Conversion(object).Text().empty(), !writes) << object.name;
  }
}

// A text is written by the text pass with its style's attributes, not the
// head's: the head's layer 3 and pen 5 do not show.
TEST(ObjectDispatch, TextObjectWritesItsText) {
  ObjectDescription text = Object(35, {testkit::TextBlock("Maß 50%"), testkit::TextStyleBlock({})});
  text.head.layer = 3;
  text.head.pen = 5;
  EXPECT_EQ(Conversion(text).Text(),
            Lines({"0", "TEXT", "8", "0", "62", "7", "6", "0", "10", "10.000000", "20", "20.000000", "11",
                   "10.000000", "21", "20.000000", "40", "5.000000", "41", "0.666667", "1", "Ma\xE1 50%%%", "50",
                   "0.000000", "51", "0.000000", "71", "0", "72", "0"}));
}

TEST(ObjectDispatch, PointObjectWritesNothing) {
  EXPECT_EQ(Conversion(Object(41, {PointBlock(10, 5.0, 5.0)})).Text(), "");
}

TEST(ObjectDispatch, ObjectWithAValueThatIsNoNumberIsLeftOut) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Conversion(Object(0, {PointBlock(1, 0.0, 0.0), PointBlock(2, nan, 0.0)})).Text(), "");
  EXPECT_EQ(Conversion(Object(6, {PointBlock(3, 0.0, 0.0), PointBlock(4, 10.0, 0.0), PointBlock(5, 10.0, 0.0),
                                  PointBlock(5, 0.0, 10.0), RealBlock(101, std::numeric_limits<double>::infinity())}))
                .Text(),
            "");
  EXPECT_EQ(Conversion(Object(5, {PointBlock(3, 0.0, 0.0), PointBlock(4, 5.0, 0.0)}, nan)).Text(), "");
}

// An arc without its sense block has no cache block either: left out, and
// nothing is read beyond its blocks.
TEST(ObjectDispatch, ObjectMissingBlocksIsLeftOut) {
  EXPECT_EQ(Conversion(Object(6, {PointBlock(3, 0.0, 0.0), PointBlock(4, 10.0, 0.0)})).Text(), "");
  EXPECT_EQ(Conversion(Object(0, {PointBlock(1, 0.0, 0.0)})).Text(), "");
  EXPECT_EQ(Conversion(Object(20, {PointBlock(1, 0.0, 0.0), PointBlock(2, 10.0, 0.0)})).Text(), "");
  EXPECT_EQ(Conversion(Object(35, {testkit::TextBlock("Text")})).Text(), "");
}

}  // namespace
}  // namespace kw::k3gdxf
