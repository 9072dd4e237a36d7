// Dimensions (types 25..29) converted by ConvertObject: the extension lines,
// terminators and dimension lines or arcs written as POLYLINE entities, and
// the position and angle of the main text left in the unit for the text
// pass. Every coordinate is worked out by hand from the construction of the
// dimension; h = 3.5 throughout, so a text on the line sits 1.4 mm off it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "CONVERT/K3GDXF/text_object_blocks.h"
#include "object_conversion_fixture.h"
#include "testkit/body_builder.h"

namespace kw::k3gdxf {
namespace {

using test::Conversion;
using test::ExpectVertices;
using test::Polylines;
using test::Vertex;
using testkit::BlockDescription;
using testkit::DimensionStyle;
using testkit::ObjectDescription;

const double kRoot2 = std::sqrt(2.0);
const double kRoot50 = std::sqrt(50.0);
const double kHalfRoot2 = 1.0 / std::sqrt(2.0);
// cos 10° · 5, sin 10° · 5 (the legs of an arrow of width 0.5); 3 · cos 45°.
constexpr double kC10 = 4.92403876506104;
constexpr double kS10 = 0.868240888334652;
constexpr double kR45 = 2.12132034355964;

BlockDescription At(std::int16_t type, Point point) { return testkit::PointBlock(type, point.x, point.y); }

void AddTextsAndStyle(std::vector<BlockDescription>& blocks, DimensionStyle style, std::int16_t styleType) {
  for (const char* piece : {"R", "100", " mm", "", ""}) blocks.push_back(testkit::TextBlock(piece));
  style.type = styleType;
  blocks.push_back(testkit::DimensionStyleBlock(style));
}

ObjectDescription WithHead(std::int16_t type, std::vector<BlockDescription> blocks, double width) {
  ObjectDescription object{"", type, {}, std::move(blocks)};
  object.head.attributes.lineWidth = width;
  return object;
}

// Linear dimensions 25..27: P1, P2, direction point B, line point D, end F
// of a partial line, text position T0 and (type 25) text direction point K.
struct LinearPoints {
  Point p1{0.0, 0.0};
  Point p2{100.0, 0.0};
  Point direction{50.0, 0.0};
  Point line{30.0, 20.0};
  Point partialEnd{60.0, 0.0};
  Point text{40.0, 25.0};
  Point textDirection{0.0, 0.0};
};

ObjectDescription Linear(std::int16_t type, const LinearPoints& p, const DimensionStyle& style, double width = 0.0) {
  std::vector<BlockDescription> blocks = {At(1, p.p1),   At(2, p.p2),         At(0, p.direction),
                                          At(0, p.line), At(0, p.partialEnd), At(0, p.text)};
  if (type == 25) blocks.push_back(At(0, p.textDirection));
  AddTextsAndStyle(blocks, style, 225);
  return WithHead(type, std::move(blocks), width);
}

// Type 28: legs P0 -> P1 and P2 -> P3, arc point D, T0, K. By default the
// legs (0, 0) -> (10, 0) and (0, 0) -> (0, 10).
struct LegPoints {
  Point p0{0.0, 0.0};
  Point p1{10.0, 0.0};
  Point p2{0.0, 0.0};
  Point p3{0.0, 10.0};
  Point arc{5.0, 5.0};
  Point text{9.0, 9.0};
  Point textDirection{0.0, 0.0};
};

ObjectDescription Legs(const LegPoints& p, const DimensionStyle& style, double width = 0.0) {
  std::vector<BlockDescription> blocks = {At(1, p.p0),  At(2, p.p1),   At(1, p.p2),           At(2, p.p3),
                                          At(0, p.arc), At(0, p.text), At(0, p.textDirection)};
  AddTextsAndStyle(blocks, style, 228);
  return WithHead(28, std::move(blocks), width);
}

// Type 29 about (0, 0) through (10, 0), from (12, 0) (10 mm once moved onto
// the circle) to (0, 10): arc point D, T0, K.
struct CirclePoints {
  double sense = 1.0;
  Point arc;
  Point text{20.0, 0.0};
  Point textDirection{0.0, 0.0};
};

ObjectDescription OnCircle(const CirclePoints& p, const DimensionStyle& style, double width = 0.0) {
  std::vector<BlockDescription> blocks = {At(3, {0.0, 0.0}),  At(4, {10.0, 0.0}), At(5, {12.0, 0.0}),
                                          At(5, {0.0, 10.0}), testkit::RealBlock(101, p.sense),
                                          At(0, p.arc),       At(0, p.text),      At(0, p.textDirection)};
  AddTextsAndStyle(blocks, style, 229);
  return WithHead(29, std::move(blocks), width);
}

struct DimensionCase {
  const char* name;
  ObjectDescription object;
  std::vector<std::vector<Vertex>> polylines;  // in the order written
  Point textPosition;
  double textAngle;
  friend std::ostream& operator<<(std::ostream& out, const DimensionCase& c) { return out << c.name; }
};

class Dimensions : public ::testing::TestWithParam<DimensionCase> {};

TEST_P(Dimensions, LinesAndTextPlacement) {
  const DimensionCase& c = GetParam();
  const Conversion conversion(c.object);
  const auto polylines = Polylines(conversion.Text());
  ASSERT_EQ(polylines.size(), c.polylines.size());
  for (std::size_t i = 0; i < polylines.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectVertices(polylines[i], c.polylines[i]);
    EXPECT_EQ(polylines[i].width, c.object.head.attributes.lineWidth);
  }
  const TextPlacement text = StoredTextPlacement(conversion.Unit());
  EXPECT_NEAR(text.position.x, c.textPosition.x, 1e-9);
  EXPECT_NEAR(text.position.y, c.textPosition.y, 1e-9);
  EXPECT_NEAR(text.angle, c.textAngle, 1e-9);
}

// Styles: extension lines, dimension line and arrows (placement 0, inside)
// on; line mode 1, distance mode 0 unless a case says otherwise.
DimensionStyle Style(std::int16_t lineMode = 1, std::int16_t distanceMode = 0, double distance = 10.0) {
  DimensionStyle style;
  style.lineMode = lineMode;
  style.distanceMode = distanceMode;
  style.distance = distance;
  return style;
}

DimensionStyle Switched(DimensionStyle style, bool centred, bool onLine, bool alongDirectionPoint,
                        bool dimensionLine = true) {
  style.directionSwitch = centred ? 1 : 0;
  style.textOnLine = onLine ? 1 : 0;
  style.directionFromPoint = alongDirectionPoint ? 1 : 0;
  style.dimensionLine = dimensionLine ? 1 : 0;
  return style;
}

DimensionStyle Measuring(DimensionStyle style, std::int16_t mode) {
  style.measuringMode = mode;
  return style;
}

// Kind and placement at either end.
DimensionStyle Terminators(DimensionStyle style, std::array<std::int16_t, 2> start, std::array<std::int16_t, 2> end) {
  style.startTerminator = start;
  style.endTerminator = end;
  return style;
}

DimensionStyle WithoutExtensionLines(DimensionStyle style) {
  style.firstExtensionLine = 0;
  style.secondExtensionLine = 0;
  return style;
}

// The ends of an extension line from `foot` that reaches 1 mm past `end`.
std::vector<Vertex> Extension(Point foot, Point end) {
  const double length = std::hypot(end.x - foot.x, end.y - foot.y);
  return {{foot}, {{end.x + (end.x - foot.x) / length, end.y + (end.y - foot.y) / length}}};
}

// D = (30, 20) seen from P1 = (0, 0): the unit vector (3, 2) / √13.
const double kToD = 1.0 / std::sqrt(13.0);

std::vector<DimensionCase> LinearCases() {
  LinearPoints slanted;
  slanted.p2 = {30.0, 40.0};
  slanted.line = {-16.0, 12.0};
  slanted.text = {0.0, 30.0};
  LinearPoints alongB;
  alongB.p2 = {100.0, 50.0};
  LinearPoints reversed;
  reversed.p1 = {100.0, 0.0};
  reversed.p2 = {0.0, 0.0};
  LinearPoints centred;
  centred.text = {10.0, 30.0};
  centred.textDirection = {50.0, 11.4};
  LinearPoints shortLine;
  shortLine.p2 = {10.0, 0.0};
  shortLine.line = {5.0, 20.0};
  LinearPoints onMeasured;
  onMeasured.line = {30.0, 0.0};
  LinearPoints zero;
  zero.p2 = {0.0, 0.0};
  zero.line = {0.0, 20.0};
  LinearPoints upward;
  upward.textDirection = {30.0, 35.0};
  return {
      // Mode 1: the first extension line runs from P1 through D, the line
      // through D parallel to P1 P2 starts there.
      {"TowardsTheLinePoint", Linear(25, {}, Style()),
       {{{{0.0, 0.0}}, {{30.0 + 3.0 * kToD, 20.0 + 2.0 * kToD}}},
        {{{100.0, 0.0}}, {{130.0 + 3.0 * kToD, 20.0 + 2.0 * kToD}}},
        {{{30.0, 20.0}}, {{130.0, 20.0}}}},
       {40.0, 25.0}, 0.0},
      {"FixedDistance", Linear(26, {}, Style(0, 1, 10.0)),
       {Extension({0.0, 0.0}, {0.0, 10.0}), Extension({100.0, 0.0}, {100.0, 10.0}), {{{0.0, 10.0}}, {{100.0, 10.0}}}},
       {40.0, 25.0}, 0.0},
      // 20 mm drawn, steps of 6: ⌊20 / 6 + 0.5⌋ = 3 steps.
      {"DistanceRoundedToTheStep", Linear(26, {}, Style(0, 2, 6.0)),
       {Extension({0.0, 0.0}, {0.0, 18.0}), Extension({100.0, 0.0}, {100.0, 18.0}), {{{0.0, 18.0}}, {{100.0, 18.0}}}},
       {40.0, 25.0}, 0.0},
      // A step of 0 puts the line onto the measured points: the extension
      // lines would have no length and are left out.
      {"StepZeroOnTheMeasuredLine", Linear(26, {}, Style(0, 2, 0.0)), {{{{0.0, 0.0}}, {{100.0, 0.0}}}},
       {40.0, 25.0}, 0.0},
      // Measured from right to left: the line runs at 180°, the text turns
      // round to 0° and sits on the line, 1.4 mm above it. Line mode and
      // distance mode 3 are neither of the special ones.
      {"ReversedTextOnTheLine", Linear(26, reversed, Switched(Style(3, 3), false, true, false)),
       {Extension({100.0, 0.0}, {100.0, 20.0}), Extension({0.0, 0.0}, {0.0, 20.0}), {{{100.0, 20.0}}, {{0.0, 20.0}}}},
       {40.0, 21.4}, 0.0},
      // Mode 2: from the foot of P1 to the foot of F, an arrow at the start
      // only, no extension lines.
      {"PartialLine", Linear(26, {}, Style(2), 0.5),
       {{{{0.0, 20.0}}, {{kC10, 20.0 - kS10}}, {{kC10, 20.0 + kS10}}}, {{{0.0, 20.0}}, {{60.0, 20.0}}}},
       {40.0, 25.0}, 0.0},
      // Measured along P1 -> B (the x axis): P2 = (100, 50) counts as its
      // foot (100, 0).
      {"MeasuredAlongTheDirectionPoint", Linear(26, alongB, Measuring(Style(0), 3)),
       {Extension({0.0, 0.0}, {0.0, 20.0}), Extension({100.0, 0.0}, {100.0, 20.0}), {{{0.0, 20.0}}, {{100.0, 20.0}}}},
       {40.0, 25.0}, 0.0},
      // Measuring mode 4 measures P1 -> P2 = (30, 40) itself. D = (-16, 12)
      // lies 20 mm left of it; at 10 mm the line passes (-8, 6) and runs to
      // (22, 46). The text moves onto the perpendicular through the middle
      // (7, 26): T0 - middle = (-7, 4), its share along (-40, 30) is 0.16.
      {"SlantedTextCentred", Linear(27, slanted, Switched(Measuring(Style(0, 1, 10.0), 4), true, false, false)),
       {{{{0.0, 0.0}}, {{-8.8, 6.6}}}, {{{30.0, 40.0}}, {{21.2, 46.6}}}, {{{-8.0, 6.0}}, {{22.0, 46.0}}}},
       {0.6, 30.8}, std::atan2(4.0, 3.0)},
      // Centred on x = 50, onto the line and 1.4 above; then the angle of
      // (50, 11.4) - T = 270°, turned round for reading.
      {"CentredOnTheLineAlongTheDirectionPoint", Linear(25, centred, Switched(Style(0), true, true, true)),
       {Extension({0.0, 0.0}, {0.0, 20.0}), Extension({100.0, 0.0}, {100.0, 20.0}), {{{0.0, 20.0}}, {{100.0, 20.0}}}},
       {50.0, 21.4}, kPi / 2.0},
      // 10 mm < 30 widths: both arrows outside, turned round, and the line
      // 15 mm longer at either end.
      {"ShortLineTerminatorsOutside", Linear(26, shortLine, Terminators(Style(0), {1, 2}, {1, 2}), 0.5),
       {Extension({0.0, 0.0}, {0.0, 20.0}),
        Extension({10.0, 0.0}, {10.0, 20.0}),
        {{{0.0, 20.0}}, {{-kC10, 20.0 + kS10}}, {{-kC10, 20.0 - kS10}}},
        {{{10.0, 20.0}}, {{10.0 + kC10, 20.0 - kS10}}, {{10.0 + kC10, 20.0 + kS10}}},
        {{{-15.0, 20.0}}, {{25.0, 20.0}}}},
       {40.0, 25.0}, 0.0},
      // Mode 1 with D on the measured line: the line P1 D does not cross the
      // dimension line, which then starts at the foot of P1, P1 itself.
      {"LinePointOnTheMeasuredLine", Linear(26, onMeasured, Style(1)), {{{{0.0, 0.0}}, {{100.0, 0.0}}}},
       {40.0, 25.0}, 0.0},
      // P1 = P2: the dimension line shrinks to D, without terminators.
      {"ZeroLength", Linear(26, zero, Terminators(Style(0), {1, 1}, {1, 1}), 0.5),
       {Extension({0.0, 0.0}, {0.0, 20.0}), Extension({0.0, 0.0}, {0.0, 20.0}), {{{0.0, 20.0}}, {{0.0, 20.0}}}},
       {40.0, 25.0}, 0.0},
      {"LineOff", Linear(26, {}, Switched(Style(), true, true, false, false)), {}, {40.0, 25.0}, 0.0},
      // (30, 35) - T0 points at 135°, turned round to -45°.
      {"LineOffAngleFromTheDirectionPoint", Linear(25, upward, Switched(Style(), false, false, true, false)), {},
       {40.0, 25.0}, -kPi / 4.0},
  };
}

std::vector<DimensionCase> AngularCases() {
  LegPoints clockwise;
  clockwise.arc = {-5.0, -5.0};
  clockwise.text = {-9.0, -9.0};
  LegPoints parallel;
  parallel.p2 = {10.0, 5.0};
  parallel.p3 = {0.0, 5.0};
  parallel.arc = {5.0, 10.0};
  parallel.text = {5.0, 12.0};
  LegPoints bisected;
  bisected.p1 = {20.0, 0.0};
  bisected.arc = {0.0, 5.0};
  bisected.text = {2.0, 10.0};
  LegPoints atCentre;
  atCentre.arc = {0.0, 0.0};
  const double lifted = 18.4 * kHalfRoot2;  // 17 + 1.4 mm out along 45°
  const double grown = 15.0 / kRoot50;     // 30 widths of 0.5 on the radius √50
  return {
      // Centre (0, 0), r = √50, counter-clockwise through (5, 5); the text at
      // 45° runs along the tangent, -45°.
      {"LegsCounterClockwise", Legs({}, Style()),
       {Extension({10.0, 0.0}, {kRoot50, 0.0}), Extension({0.0, 10.0}, {0.0, kRoot50}),
        {{{kRoot50, 0.0}, kRoot2 - 1.0}, {{0.0, kRoot50}}}},
       {9.0, 9.0}, 7.0 * kPi / 4.0},
      // Through (-5, -5): the 270° arc, clockwise. The text at 225° would
      // read at 135°, so it is turned to -45°, its left side facing the
      // centre: on the arc at (-5, -5), then 1.4 mm towards the centre.
      {"LegsClockwiseTextOnTheArc", Legs(clockwise, Switched(Style(), false, true, false)),
       {Extension({10.0, 0.0}, {kRoot50, 0.0}), Extension({0.0, 10.0}, {0.0, kRoot50}),
        {{{kRoot50, 0.0}, -1.0 - kRoot2}, {{0.0, kRoot50}}}},
       {-5.0 + 1.4 * kHalfRoot2, -5.0 + 1.4 * kHalfRoot2}, -kPi / 4.0},
      // Parallel legs: centre = the mean (5, 2.5) of their points; r = 7.5;
      // the half circle through (5, 10). The two ends' directions cancel:
      // no bisector to centre the text on.
      {"ParallelLegsMeanCentre", Legs(parallel, Switched(Style(), true, false, false)),
       {Extension({10.0, 0.0}, {12.5, 2.5}), Extension({0.0, 5.0}, {-2.5, 2.5}),
        {{{12.5, 2.5}, 1.0}, {{-2.5, 2.5}}}},
       {5.0, 12.0}, 0.0},
      // Legs drawn the same way: both ends at (12.5, 2.5), a zero sweep.
      // Zero is shorter than 30 widths, so both arrows stand outside and the
      // arc grows by 15 / 7.5 = 2 rad at either end.
      {"ZeroSweepTerminatorsOutside",
       Legs({.p2 = {0.0, 5.0}, .p3 = {10.0, 5.0}, .arc = {5.0, 10.0}, .text = {5.0, 12.0}},
            Terminators(Style(), {1, 2}, {1, 2}), 0.5),
       {Extension({10.0, 0.0}, {12.5, 2.5}),
        Extension({10.0, 5.0}, {12.5, 2.5}),
        {{{12.5, 2.5}}, {{12.5 - kS10, 2.5 - kC10}}, {{12.5 + kS10, 2.5 - kC10}}},
        {{{12.5, 2.5}}, {{12.5 + kS10, 2.5 + kC10}}, {{12.5 - kS10, 2.5 + kC10}}},
        {{{5.0 + 7.5 * std::cos(2.0), 2.5 - 7.5 * std::sin(2.0)}, std::tan(1.0)},
         {{5.0 + 7.5 * std::cos(2.0), 2.5 + 7.5 * std::sin(2.0)}}}},
       {5.0, 12.0}, 0.0},
      // 3 mm inside the circle through P1 = (20, 0), the leg end farther
      // from the centre: r = 17. D on the second leg's ray still counts as
      // on the counter-clockwise way. The text moves to (6, 6) on the
      // bisector, onto the arc and 1.4 mm out.
      {"FixedDistanceTextCentredOnTheArc", Legs(bisected, Switched(Style(1, 1, 3.0), true, true, false)),
       {Extension({20.0, 0.0}, {17.0, 0.0}), Extension({0.0, 10.0}, {0.0, 17.0}),
        {{{17.0, 0.0}, kRoot2 - 1.0}, {{0.0, 17.0}}}},
       {lifted, lifted}, 7.0 * kPi / 4.0},
      // Start arrow outside, heading 90° + 180° at (√50, 0); the arc grows
      // there by 15 / √50. The stroke at the end stays, at 45° through
      // (0, √50).
      {"TerminatorsOutsideGrowTheArc", Legs({}, Terminators(Style(), {1, 1}, {4, 0}), 0.5),
       {Extension({10.0, 0.0}, {kRoot50, 0.0}),
        Extension({0.0, 10.0}, {0.0, kRoot50}),
        {{{kRoot50, 0.0}}, {{kRoot50 - kS10, -kC10}}, {{kRoot50 + kS10, -kC10}}},
        {{{-kR45, kRoot50 - kR45}}, {{kR45, kRoot50 + kR45}}},
        {{{kRoot50 * std::cos(grown), -kRoot50 * std::sin(grown)}, std::tan((kPi / 2.0 + grown) / 4.0)},
         {{0.0, kRoot50}}}},
       {9.0, 9.0}, 7.0 * kPi / 4.0},
      // D at the centre: r = 0, a zero arc there, no terminators; the
      // extension lines end 1 mm past the centre.
      {"ZeroRadius", Legs(atCentre, Switched(Terminators(Style(), {1, 1}, {1, 1}), true, false, false), 0.5),
       {Extension({10.0, 0.0}, {0.0, 0.0}), Extension({0.0, 10.0}, {0.0, 0.0}), {{{0.0, 0.0}, 1.0}, {{0.0, 0.0}}}},
       {9.0, 9.0}, 7.0 * kPi / 4.0},
      {"LegsLineOff", Legs({}, Switched(Style(), true, true, false, false)), {}, {9.0, 9.0}, 0.0},
  };
}

// Type 29 about (0, 0), r0 = 10, between (10, 0) and (0, 10): the extension
// lines run along (1, 1) from there. At r = 15 the line from (10, 0) passes
// the centre at (5, -5), √50 off, and meets the circle √(225 - 50) = √175
// further along.
const double kAlong = std::sqrt(175.0) * kHalfRoot2;
const Point kOuterStart{5.0 + kAlong, -5.0 + kAlong};
const Point kOuterEnd{-5.0 + kAlong, 5.0 + kAlong};
const double kOuterSweep = std::atan2(kOuterEnd.y, kOuterEnd.x) - std::atan2(kOuterStart.y, kOuterStart.x);

std::vector<DimensionCase> CircleCases() {
  const DimensionStyle fiveOff = Style(1, 1, 5.0);
  return {
      // D outside the circle: r = 10 + 5. The text moves to (10, 10) on the
      // bisector.
      {"ArcFiveOutside", OnCircle({1.0, {10.0, 10.0}}, Switched(fiveOff, true, false, false)),
       {Extension({10.0, 0.0}, kOuterStart), Extension({0.0, 10.0}, kOuterEnd),
        {{kOuterStart, std::tan(kOuterSweep / 4.0)}, {kOuterEnd}}},
       {10.0, 10.0}, 7.0 * kPi / 4.0},
      // D inside: r = 10 - 5. The lines along (1, 1) pass the circle by, so
      // its ends lie on the radii. The text at 0° reads at 270°, turned to
      // 90°.
      {"ArcFiveInside", OnCircle({1.0, {5.0, 5.0}}, fiveOff),
       {Extension({10.0, 0.0}, {5.0, 0.0}), Extension({0.0, 10.0}, {0.0, 5.0}),
        {{{5.0, 0.0}, kRoot2 - 1.0}, {{0.0, 5.0}}}},
       {20.0, 0.0}, kPi / 2.0},
      // r = 7.068: the lines along (1, 1) pass the centre √50 off, within
      // 0.2 % of r² outside the circle, and touch it at (5, -5) and
      // (-5, 5). The arc between them is the half circle.
      {"ArcLinesTouchingTheCircle", OnCircle({1.0, {0.0, -7.068}}, Style()),
       {Extension({10.0, 0.0}, {5.0, -5.0}), Extension({0.0, 10.0}, {-5.0, 5.0}),
        {{{7.068 * kHalfRoot2, -7.068 * kHalfRoot2}, 1.0}, {{-7.068 * kHalfRoot2, 7.068 * kHalfRoot2}}}},
       {20.0, 0.0}, kPi / 2.0},
      // D on the circle: r stays 10 and the arc's ends are the arc's own.
      {"ArcOnTheCircle", OnCircle({1.0, {0.0, -10.0}}, WithoutExtensionLines(fiveOff)),
       {{{{10.0, 0.0}, kRoot2 - 1.0}, {{0.0, 10.0}}}}, {20.0, 0.0}, kPi / 2.0},
      // Clockwise the long way round at r = 15. T0 straight below the
      // centre: the tangent reads at 180°, turned to 0°; on the arc at
      // (0, -15) and 1.4 up. Then the angle of (-10, -10): 225°, turned to
      // 45°.
      {"ArcClockwiseTextBelow",
       OnCircle({-1.0, {-15.0, 0.0}, {0.0, -20.0}, {-10.0, -23.6}}, Switched(Style(), false, true, true)),
       {Extension({10.0, 0.0}, kOuterStart), Extension({0.0, 10.0}, kOuterEnd),
        {{kOuterStart, -std::tan((kTwoPi - kOuterSweep) / 4.0)}, {kOuterEnd}}},
       {0.0, -13.6}, kPi / 4.0},
  };
}

std::string CaseName(const ::testing::TestParamInfo<DimensionCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Linear, Dimensions, ::testing::ValuesIn(LinearCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Angular, Dimensions, ::testing::ValuesIn(AngularCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(OnCircle, Dimensions, ::testing::ValuesIn(CircleCases()), CaseName);

TEST(DimensionGeometry, ArcDimensionMovesItsEndsOntoTheCircle) {
  const Conversion conversion(OnCircle({1.0, {10.0, 10.0}}, Style()));
  EXPECT_EQ(conversion.Unit().Block(2).PointValue(), (Point{10.0, 0.0}));
  EXPECT_EQ(conversion.Unit().Block(3).PointValue(), (Point{0.0, 10.0}));
}

// The lines are drawn with the unit head's layer, colour and line style, not
// with the text attributes of the style block.
TEST(DimensionGeometry, LinesTakeTheUnitHeadsAttributes) {
  ObjectDescription dimension = Linear(26, {}, Style(), 0.25);
  dimension.head.layer = 3;
  dimension.head.attributes.lineColor = {255, 0, 0, 0};
  dimension.head.attributes.lineStyle = 7;
  const auto polylines = Polylines(Conversion(dimension).Text());
  ASSERT_EQ(polylines.size(), 5u);  // two extension lines, two arrows, the dimension line
  for (const test::Polyline& polyline : polylines) {
    EXPECT_EQ(polyline.layer, "E003");
    EXPECT_EQ(polyline.color, "1");
    EXPECT_EQ(polyline.lineType, "L07");
  }
}

}  // namespace
}  // namespace kw::k3gdxf
