// The conversion of single legacy objects into OBJ units.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CONVERT/legacy/legacy_annotation.h"
#include "CONVERT/legacy/legacy_object_conversion.h"
#include "base/plane_geometry.h"
#include "formats/unit_framing.h"
#include "testkit/legacy_builder.h"
#include "testkit/library_builder.h"
#include "unit_blocks.h"

namespace kw {
namespace {

using legacy::BuildLegacyUnit;
using legacy::DimensionTextPosition;
using legacy::LegacyObjectHead;
using legacy::MapTerminator;
using legacy::Terminator;

using testkit::ByteString;
using testkit::LegacyObject;
using testkit::PointSlot;
using testkit::TextSlot;

// bytes and unit are filled only when the object converted and the unit fits the buffer. Otherwise
// only the two flags tell what happened.
struct Converted {
  bool converted = false;
  bool fits = false;
  ByteString bytes;
  test::Unit unit;
};

// The record is built from the testkit object and converted into a fresh buffer of kUnitBufferSize
// bytes. Each call gets its own EllipseWalks, so no ellipse state passes from one call to the
// next.
Converted Convert(const LegacyObject& object) {
  const ByteString record = testkit::BuildLegacyObject(object);
  std::vector<std::uint8_t> buffer(kUnitBufferSize);
  UnitWriter writer(buffer);
  legacy::EllipseWalks walks;
  Converted result;
  result.converted = BuildLegacyUnit(legacy::LegacyObject(record), writer, walks);
  result.fits = writer.Fits();
  if (!result.converted || !result.fits) return result;
  result.bytes.assign(writer.Unit().begin(), writer.Unit().end());
  std::size_t offset = 0;
  result.unit = test::ReadUnit(result.bytes, offset);
  // The written bytes must parse as exactly one unit.
  EXPECT_EQ(offset, result.bytes.size()) << "one unit, nothing behind it";
  return result;
}

LegacyObject Object(std::uint16_t type, std::vector<testkit::LegacySlot> slots) {
  LegacyObject object;
  object.type = type;
  object.slots = std::move(slots);
  return object;
}

// The object of that type among the testkit's objects of every type.
LegacyObject Find(std::uint16_t type) {
  // The testkit's list holds one object for each converted legacy type.
  for (const LegacyObject& object : testkit::EveryLegacyObjectType())
    if (object.type == type) return object;
  // A missing type fails the test but still returns an empty object, so the caller can go on.
  ADD_FAILURE() << "no object of type " << type;
  return {};
}

// This turns a braced list into the vector type that BlockTypes returns.
std::vector<std::int16_t> Types(std::initializer_list<std::int16_t> types) { return types; }

// The default tolerance of 0 asks for exact coordinates.
void ExpectPoint(const test::UnitBlock& block, std::int16_t type, double x, double y, double tolerance = 0.0) {
  EXPECT_EQ(block.Type(), type);
  EXPECT_NEAR(block.X(), x, tolerance);
  EXPECT_NEAR(block.Y(), y, tolerance);
}

// --- the unit head ---------------------------------------------------------

TEST(LegacyLineUnit, Is76BytesOfHeadTwoPointsAndTheEnd) {
  // Legacy layer 4 becomes 5 at offset 28 and legacy style 5 stays 5 at offset 26. The width 35
  // becomes 0.35. The fill colour goes to 10 and the line colour to 14. The second colour leaves
  // no trace in a line unit.
  LegacyObject line = testkit::LegacyLine(10, 20, 30, 40);
  line.lineColor = {1, 2, 3, 0};
  line.fillColor = {7, 8, 9, 0x80};
  line.secondColor = {4, 5, 6, 0};
  line.fillMode = 1;
  line.lineStyle = 5;
  line.lineWidth = 35;
  line.layer = 4;

  // A 32-byte head and two 20-byte point blocks; the end adds 4 bytes, for 76 in all.
  ByteString expected = testkit::RawUnit(0, 32, {testkit::DataBlock(1, ByteString(16)), testkit::DataBlock(2, ByteString(16))});
  SetI16(expected, 8, 1);
  for (std::size_t i = 0; i < 4; ++i) expected[10 + i] = ByteString{7, 8, 9, 0x80}[i];
  for (std::size_t i = 0; i < 4; ++i) expected[14 + i] = ByteString{1, 2, 3, 0}[i];
  SetF64(expected, 18, 35 * 0.01);
  SetI16(expected, 26, 5);
  SetI16(expected, 28, 5);
  // The first point block starts at 32, so its x and y lie at 36 and 44. The second point block
  // starts at 52, so its x and y lie at 56 and 64.
  SetF64(expected, 36, 10);
  SetF64(expected, 44, 20);
  SetF64(expected, 56, 30);
  SetF64(expected, 64, 40);

  const Converted converted = Convert(line);
  ASSERT_TRUE(converted.converted);
  EXPECT_EQ(converted.bytes.size(), 76u);
  EXPECT_EQ(converted.bytes, expected);
}

struct StyleCase {
  std::uint16_t legacyStyle;
  std::int16_t lineStyle;
  // The line width carries over only where the style is known.
  double lineWidth;  // from a legacy width of 50
};

// Legacy styles 1 and 2 become 0, 3 to 8 keep their number, 9 becomes 1 and 10 becomes 2. Style 0
// and any style above 10 become style 0 with width 0. Otherwise the width is the legacy width
// times 0.01, so 50 becomes 0.5.
TEST(LegacyObjectHead, LineStylesBecomeTheNamedLineTypes) {
  const StyleCase cases[] = {{1, 0, 0.5}, {2, 0, 0.5}, {3, 3, 0.5}, {4, 4, 0.5},  {5, 5, 0.5},   {6, 6, 0.5},
                             {7, 7, 0.5}, {8, 8, 0.5}, {9, 1, 0.5}, {10, 2, 0.5}, {0, 0, 0.0},   {11, 0, 0.0},
                             {65535, 0, 0.0}};
  for (const StyleCase& c : cases) {
    LegacyObject line = testkit::LegacyLine(0, 0, 1, 1);
    line.lineStyle = c.legacyStyle;
    line.lineWidth = 50;
    const ObjectHead head = LegacyObjectHead(legacy::LegacyObject(testkit::BuildLegacyObject(line)));
    EXPECT_EQ(head.attributes.attributes.lineStyle, c.lineStyle) << c.legacyStyle;
    EXPECT_EQ(head.attributes.attributes.lineWidth, c.lineWidth) << c.legacyStyle;
  }
}

// The layer is the legacy layer plus one, so 299 becomes 300. Fill modes above 2 become 0. The
// flags and the pen are 0 in every case.
TEST(LegacyObjectHead, LayersCountFromOneAndFillModesOneAndTwoStay) {
  struct Case {
    std::uint16_t layer, fillMode;
    std::int16_t expectedLayer, expectedFill;
  };
  for (const Case& c : {Case{0, 0, 1, 0}, Case{5, 1, 6, 1}, Case{255, 2, 256, 2}, Case{299, 3, 300, 0},
                        Case{7, 65535, 8, 0}}) {
    LegacyObject line = testkit::LegacyLine(0, 0, 1, 1);
    line.layer = c.layer;
    line.fillMode = c.fillMode;
    const ObjectHead head = LegacyObjectHead(legacy::LegacyObject(testkit::BuildLegacyObject(line)));
    EXPECT_EQ(head.attributes.layer, c.expectedLayer);
    EXPECT_EQ(head.attributes.attributes.fillMode, c.expectedFill);
    EXPECT_EQ(head.attributes.flags, 0);
    EXPECT_EQ(head.attributes.pen, 0);
  }
}

// Types 50 to 56 and 60 take their line colour as their fill colour. All other types keep their
// own fill colour.
TEST(LegacyObjectHead, AnnotationsFillWithTheirLineColour) {
  for (const LegacyObject& object : testkit::EveryLegacyObjectType()) {
    const ObjectHead head = LegacyObjectHead(legacy::LegacyObject(testkit::BuildLegacyObject(object)));
    const bool annotation = (object.type >= 50 && object.type <= 56) || object.type == 60;
    EXPECT_EQ(head.attributes.attributes.fillColor, annotation ? object.lineColor : object.fillColor) << object.type;
    EXPECT_EQ(head.attributes.attributes.lineColor, object.lineColor) << object.type;
  }
}

// --- the conversion table --------------------------------------------------

struct TableCase {
  std::uint16_t legacyType;
  std::int16_t objectType;
  std::vector<std::int16_t> blocks;
};

// Every legacy type in the testkit's list must give its object type and its exact sequence of
// block types. 999 ends each unit. The with helper puts a run of text blocks of type 110 between a
// head and a tail: five for the dimensions and labels, seven for type 55.
TEST(LegacyConversionTable, EveryTypeGivesItsObjectTypeAndBlocks) {
  const std::vector<std::int16_t> five(5, 110);
  const auto with = [](std::vector<std::int16_t> head, const std::vector<std::int16_t>& texts,
                       std::vector<std::int16_t> tail) {
    head.insert(head.end(), texts.begin(), texts.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const TableCase cases[] = {
      {1, 0, Types({1, 2, 999})},
      {2, 10, Types({1, 2, 100, 999})},
      {3, 1, Types({1, 2, 1, 2, 999})},
      {4, 12, Types({1, 2, 2, 2, 999})},
      {5, 13, Types({1, 2, 2, 999})},
      {6, 13, Types({1, 2, 2, 2, 999})},
      {7, 13, Types({1, 2, 2, 2, 2, 2, 999})},
      {8, 13, Types({1, 2, 2, 2, 2, 999})},
      {10, 5, Types({3, 4, 999})},
      {11, 5, Types({3, 4, 999})},
      {12, 6, Types({3, 4, 5, 5, 101, 999})},
      {13, 6, Types({3, 4, 5, 5, 101, 999})},
      {14, 7, Types({3, 4, 5, 5, 101, 999})},
      {15, 13, Types({1, 9, 102, 9, 102, 1, 9, 102, 9, 102, 999})},
      {16, 13, Types({1, 9, 102, 2, 9, 102, 999})},
      {20, 15, Types({3, 6, 6, 999})},
      {21, 16, Types({3, 6, 6, 5, 5, 101, 999})},
      {22, 17, Types({3, 6, 6, 5, 5, 101, 999})},
      {30, 12, Types({1, 7, 8, 2, 7, 8, 2, 999})},
      {31, 11, Types({1, 2, 2, 999})},
      {32, 13, Types({1, 2, 7, 8, 2, 1, 2, 999})},
      {40, 41, Types({10, 10, 10, 999})},
      {50, 20, Types({1, 2, 220, 999})},
      {51, 21, Types({3, 4, 5, 5, 101, 221, 999})},
      {52, 25, with({1, 2, 0, 0, 0, 0, 0}, five, {225, 999})},
      {53, 28, with({1, 2, 1, 2, 0, 0, 0}, five, {228, 999})},
      {54, 29, with({3, 4, 5, 5, 101, 0, 0, 0}, five, {229, 999})},
      {55, 30, with({0, 0, 0}, std::vector<std::int16_t>(7, 110), {230, 999})},
      {56, 31, with({0, 0, 100}, five, {231, 999})},
      {60, 35, Types({110, 235, 999})},
  };
  for (const TableCase& c : cases) {
    const Converted converted = Convert(Find(c.legacyType));
    ASSERT_TRUE(converted.converted) << c.legacyType;
    EXPECT_EQ(converted.unit.Kind(), 0) << c.legacyType;
    EXPECT_EQ(converted.unit.ObjectType(), c.objectType) << c.legacyType;
    EXPECT_EQ(converted.unit.BlockTypes(), c.blocks) << c.legacyType;
  }
}

// Types 23 to 26 produce point paths whose length depends on their size. Types 23 and 24 become
// object type 13 and types 25 and 26 type 12.
TEST(LegacyConversionTable, CurvedShapesBecomePaths) {
  for (const LegacyObject& object : testkit::EveryLegacyObjectType()) {
    if (object.type < 23 || object.type > 26) continue;
    const Converted converted = Convert(object);
    ASSERT_TRUE(converted.converted);
    EXPECT_EQ(converted.unit.ObjectType(), object.type <= 24 ? 13 : 12) << object.type;
    const std::vector<std::int16_t> types = converted.unit.BlockTypes();
    EXPECT_EQ(types.front(), 1) << object.type;
    EXPECT_EQ(types.back(), 999) << object.type;
    EXPECT_GT(types.size(), 10u) << object.type;
  }
}

TEST(LegacyConversionTable, TypesWithoutConversionWriteNothing) {
  // These types lie between and around the converted ones, and each returns false.
  for (int type : {0, 9, 17, 19, 27, 29, 33, 39, 41, 45, 49, 57, 59, 61, 100, 65535}) {
    const Converted converted = Convert(Object(static_cast<std::uint16_t>(type), {PointSlot(0, 0), PointSlot(1, 1)}));
    EXPECT_FALSE(converted.converted) << type;
  }
}

TEST(LegacyConversionTable, FixedUnitLengths) {
  struct Case {
    std::uint16_t type;
    std::size_t length;
  };
  // These types have a fixed count of blocks, so their unit lengths never vary.
  for (const Case& c : {Case{1, 76}, Case{15, 236}, Case{16, 156}, Case{50, 88}, Case{51, 140}})
    EXPECT_EQ(Convert(Find(c.type)).bytes.size(), c.length) << c.type;
}

// Units are built straight in the target's write buffer, over whatever it
// held before: every byte of a unit must be written, whatever lay there.
TEST(LegacyConversionTable, UnitsDoNotDependOnWhatTheBufferHeld) {
  for (const LegacyObject& object : testkit::EveryLegacyObjectType()) {
    const ByteString record = testkit::BuildLegacyObject(object);
    std::vector<ByteString> units;
    // The same record is built over zeros, over 0xA5 and over all ones.
    for (const int fill : {0x00, 0xA5, 0xFF}) {
      std::vector<std::uint8_t> buffer(kUnitBufferSize, static_cast<std::uint8_t>(fill));
      UnitWriter writer(buffer);
      legacy::EllipseWalks walks;
      BuildLegacyUnit(legacy::LegacyObject(record), writer, walks);
      units.emplace_back(writer.Unit().begin(), writer.Unit().end());
    }
    EXPECT_EQ(units[1], units[0]) << object.type;
    EXPECT_EQ(units[2], units[0]) << object.type;
  }
}

// --- simple shapes ---------------------------------------------------------

TEST(LegacySimpleShapes, PointsComeFromTheirSlots) {
  // For the zigzag, the third slot's x, 2.5, goes as a real into block 100, and its y is ignored.
  const Converted zigzag = Convert(Object(2, {PointSlot(1, 2), PointSlot(3, 4), PointSlot(2.5, 99)}));
  ExpectPoint(zigzag.unit.blocks[0], 1, 1, 2);
  ExpectPoint(zigzag.unit.blocks[1], 2, 3, 4);
  EXPECT_EQ(zigzag.unit.blocks[2].Real(4), 2.5);

  // For type 11, the fourth slot is the centre and the second slot is the point on the circle. The
  // first and third slots are ignored.
  const Converted circle = Convert(Object(11, {PointSlot(10, 0), PointSlot(0, 10), PointSlot(-10, 0), PointSlot(0, 0)}));
  ExpectPoint(circle.unit.blocks[0], 3, 0, 0);
  ExpectPoint(circle.unit.blocks[1], 4, 0, 10);

  // The four slots come out in their own order, followed by a sense value of 1.
  const Converted arc = Convert(Object(12, {PointSlot(1, 1), PointSlot(2, 1), PointSlot(3, 1), PointSlot(4, 1)}));
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(arc.unit.blocks[i].X(), 1.0 + static_cast<double>(i));
  EXPECT_EQ(arc.unit.blocks[4].Real(4), 1.0);

  const Converted pairs = Convert(Object(3, {PointSlot(0, 0), PointSlot(1, 0), PointSlot(2, 0), PointSlot(3, 0)}));
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(pairs.unit.blocks[i].X(), static_cast<double>(i));
}

TEST(LegacySimpleShapes, TriangleAlwaysHasThreeCorners) {
  // The second slot is marked last, but a triangle still reads all three slots.
  LegacyObject triangle = Object(5, {PointSlot(0, 0), PointSlot(1, 0, testkit::kLastSlot), PointSlot(0, 1)});
  triangle.markLastSlot = false;
  EXPECT_EQ(Convert(triangle).unit.BlockTypes(), Types({1, 2, 2, 999}));
}

TEST(LegacySimpleShapes, ThreePointArcRunsThroughItsPassedPoint) {
  // Slot 4 is the centre, slot 3 the passed point, and slots 1 and 2 the bounds. The sense is +1
  // when the passed point lies in the counterclockwise sweep from slot 1 to slot 2, and −1
  // otherwise.
  const auto sense = [](double passedX, double passedY) {
    const Converted arc =
        Convert(Object(13, {PointSlot(10, 0), PointSlot(0, 10), PointSlot(passedX, passedY), PointSlot(0, 0)}));
    ExpectPoint(arc.unit.blocks[0], 3, 0, 0);
    ExpectPoint(arc.unit.blocks[1], 4, passedX, passedY);
    ExpectPoint(arc.unit.blocks[2], 5, 10, 0);
    ExpectPoint(arc.unit.blocks[3], 5, 0, 10);
    return arc.unit.blocks[4].Real(4);
  };
  // The point at 45° lies inside the counterclockwise quarter from (10, 0) to (0, 10).
  EXPECT_EQ(sense(7.071, 7.071), 1.0);
  EXPECT_EQ(sense(-7.071, -7.071), -1.0);
  EXPECT_EQ(sense(10, 0), 1.0);  // a bound counts as inside
}

TEST(LegacySimpleShapes, EllipticArcSenseFollowsTheAxes) {
  const auto sense = [](double bx, double by) {
    // The sense sits as a real in block 5. A third slot at (0, 10) gives −1, at (0, −10) gives +1,
    // and a third slot parallel to the first axis gives +1.
    return Convert(Object(21, {PointSlot(0, 0), PointSlot(20, 0), PointSlot(bx, by), PointSlot(20, 0), PointSlot(0, 10)}))
        .unit.blocks[5]
        .Real(4);
  };
  EXPECT_EQ(sense(0, 10), -1.0);
  EXPECT_EQ(sense(0, -10), 1.0);
  EXPECT_EQ(sense(40, 0), 1.0);  // parallel axes
}

TEST(LegacySlotLists, EndAtTheRecordEvenWithoutLastSlot) {
  // Without a mark on any slot, the list ends where the record ends.
  LegacyObject polyline = Object(4, {PointSlot(0, 0), PointSlot(1, 0), PointSlot(2, 0)});
  polyline.markLastSlot = false;
  EXPECT_EQ(Convert(polyline).unit.BlockTypes(), Types({1, 2, 2, 999}));
  // For type 40, the mark on the second slot ends the list, so the third slot gives no point.
  LegacyObject points = Object(40, {PointSlot(0, 0), PointSlot(1, 0, testkit::kLastSlot), PointSlot(2, 0)});
  points.markLastSlot = false;
  EXPECT_EQ(Convert(points).unit.BlockTypes(), Types({10, 10, 999}));
}

TEST(LegacySlotLists, SlotsBeyondTheRecordReadAsZero) {
  // A line record with only its first slot: the end point is not taken from
  // whatever lies behind the record.
  const Converted line = Convert(Object(1, {PointSlot(5, 6)}));
  ExpectPoint(line.unit.blocks[0], 1, 5, 6);
  ExpectPoint(line.unit.blocks[1], 2, 0, 0);
  // A text object without a text slot gives an empty text.
  const Converted text = Convert(Object(60, {PointSlot(1, 1)}));
  EXPECT_EQ(text.unit.blocks[0].Text(), "");
}

// --- regular polygons --------------------------------------------------------

TEST(LegacyRegularPolygon, FourCornersFromTheDirectionPoint) {
  // The radius 10 is the distance of slot 2 from the centre. The first corner lies along the
  // direction of slot 3, straight up, and the corners follow counterclockwise in 90° steps. Four
  // corner blocks of 20 bytes follow the 36 bytes of head and end.
  const Converted square = Convert(Object(7, {PointSlot(0, 0), PointSlot(10, 0), PointSlot(0, 5), testkit::PolygonSlot(4)}));
  ASSERT_EQ(square.unit.BlockTypes(), Types({1, 2, 2, 2, 999}));
  ExpectPoint(square.unit.blocks[0], 1, 0, 10, 1e-12);
  ExpectPoint(square.unit.blocks[1], 2, -10, 0, 1e-12);
  ExpectPoint(square.unit.blocks[2], 2, 0, -10, 1e-12);
  ExpectPoint(square.unit.blocks[3], 2, 10, 0, 1e-12);
  EXPECT_EQ(square.bytes.size(), 36u + 20u * 4u);
}

TEST(LegacyRegularPolygon, SecondFormTakesCentreFourAndDirectionThree) {
  // Slots 1 and 3 are ignored. The centre (10, 10) comes from slot 5, and the radius 2 from slot 2
  // at (12, 10). Slot 4 points straight up, so the first corner is (10, 12). The next corner, 120°
  // on, is (10 − 2 sin 120°, 10 + 2 cos 120°) = (10 − √3, 9).
  const Converted triangle = Convert(Object(8, {PointSlot(99, 99), PointSlot(12, 10), PointSlot(99, 99),
                                               PointSlot(10, 20), PointSlot(10, 10), testkit::PolygonSlot(3)}));
  ASSERT_EQ(triangle.unit.BlockTypes(), Types({1, 2, 2, 999}));
  ExpectPoint(triangle.unit.blocks[0], 1, 10, 12, 1e-12);
  ExpectPoint(triangle.unit.blocks[1], 2, 10 - std::sqrt(3.0), 9, 1e-12);
}

TEST(LegacyRegularPolygon, DirectionPointOnTheCentreStartsAlongX) {
  // The radius is 3, from (1, 4). The direction point lies on the centre, so the first corner is
  // (4, 1), and the second, half a turn on, is (−2, 1).
  const Converted polygon = Convert(Object(7, {PointSlot(1, 1), PointSlot(1, 4), PointSlot(1, 1), testkit::PolygonSlot(2)}));
  ExpectPoint(polygon.unit.blocks[0], 1, 4, 1, 1e-12);
  ExpectPoint(polygon.unit.blocks[1], 2, -2, 1, 1e-12);
}

TEST(LegacyRegularPolygon, CornerCountsBelowOne) {
  const auto polygon = [](std::int16_t corners) {
    return Convert(Object(7, {PointSlot(0, 0), PointSlot(10, 0), PointSlot(0, 5), testkit::PolygonSlot(corners)}));
  };
  // Zero corners still make a unit, holding only its end.
  const Converted none = polygon(0);
  EXPECT_TRUE(none.converted);
  EXPECT_EQ(none.bytes.size(), 36u);
  EXPECT_EQ(none.unit.BlockTypes(), Types({999}));
  // Negative corner counts are refused.
  EXPECT_FALSE(polygon(-1).converted);
  EXPECT_FALSE(polygon(-32768).converted);
}

TEST(LegacyRegularPolygon, MoreCornersThanTheOutputBufferHoldsDoNotFit) {
  const auto polygon = [](std::int16_t corners) {
    return Convert(Object(7, {PointSlot(0, 0), PointSlot(10, 0), PointSlot(0, 5), testkit::PolygonSlot(corners)}));
  };
  // The unit is built even when it does not fit. Only Fits tells the two apart, so callers must
  // check it.
  const Converted largest = polygon(3249);  // 36 + 20 · 3249 = 65016 bytes
  EXPECT_TRUE(largest.fits);
  EXPECT_EQ(largest.bytes.size(), 65016u);
  const Converted tooLarge = polygon(3250);
  EXPECT_TRUE(tooLarge.converted);
  EXPECT_FALSE(tooLarge.fits);
  EXPECT_FALSE(polygon(32767).fits);
}

// --- rings -------------------------------------------------------------------

TEST(LegacyRing, EachCircleIsTwoHalfCircles) {
  // The radii 5 and 10 are the distances of slots 2 and 3 from the centre. Each contour starts at
  // (r, 0), goes by arc block 9 to (−r, 0) with sense block 102 (1, 0), and returns to (r, 0). 36
  // + 10 · 20 gives 236 bytes.
  const Converted ring = Convert(Object(15, {PointSlot(0, 0), PointSlot(5, 0), PointSlot(10, 0)}));
  ASSERT_EQ(ring.bytes.size(), 236u);
  const auto& b = ring.unit.blocks;
  for (std::size_t contour = 0; contour < 2; ++contour) {
    const double r = contour == 0 ? 5 : 10;
    const std::size_t at = 5 * contour;
    ExpectPoint(b[at], 1, r, 0);
    ExpectPoint(b[at + 1], 9, -r, 0);
    ExpectPoint(b[at + 2], 102, 1, 0);
    ExpectPoint(b[at + 3], 9, r, 0);
    ExpectPoint(b[at + 4], 102, 1, 0);
  }
}

TEST(LegacyRingSector, OuterArcOutInnerArcBack) {
  const Converted sector =
      Convert(Object(16, {PointSlot(0, 0), PointSlot(10, 0), PointSlot(0, 5), PointSlot(3, 0), PointSlot(0, 0.5)}));
  ASSERT_EQ(sector.bytes.size(), 156u);
  const auto& b = sector.unit.blocks;
  ExpectPoint(b[0], 1, 10, 0);
  ExpectPoint(b[1], 9, 0, 10);
  ExpectPoint(b[2], 102, 1, 0.5);
  ExpectPoint(b[3], 2, 0, 5);
  ExpectPoint(b[4], 9, 5, 0);
  ExpectPoint(b[5], 102, -1, -0.5);
}

TEST(LegacyRingSector, DirectionsOnTheCentreGivePointsOnTheCentre) {
  // Every direction slot lies on the centre (2, 3), so all four points lie on it too. The first
  // sense block's second value is then 0.
  const Converted sector =
      Convert(Object(16, {PointSlot(2, 3), PointSlot(10, 0), PointSlot(0, 5), PointSlot(2, 3), PointSlot(2, 3)}));
  for (std::size_t i : {0, 1, 3, 4}) ExpectPoint(sector.unit.blocks[i], sector.unit.blocks[i].Type(), 2, 3);
  EXPECT_EQ(sector.unit.blocks[2].Y(), 0.0);
}

// --- elliptic rings ----------------------------------------------------------

// Whether (x, y) lies on c + cos t · cosineAxis + sin t · sineAxis for axes
// along x (cosine) and y (sine).
bool OnEllipse(const test::UnitBlock& block, double cosineRadius, double sineRadius) {
  // Only ellipses centred on the origin are checked, with their axes along x and y.
  const double u = block.X() / cosineRadius;
  const double v = block.Y() / sineRadius;
  return std::fabs(u * u + v * v - 1.0) < 1e-9;
}

TEST(LegacyEllipticRing, TwoContoursOfAboutOnePointPerMillimetre) {
  // The cosine axis is 20 along x and the sine axis 10 along y. The inner ellipse is half that
  // size.
  const Converted ring = Convert(Object(23, {PointSlot(0, 0), PointSlot(0, 10), PointSlot(20, 0), PointSlot(0, 5), PointSlot(10, 0)}));
  const auto& b = ring.unit.blocks;
  // Outer: N = 2π · 30 + 4 = 192.5 steps, 192 points written; inner: N = 2π · 15 + 4, 98 points.
  ASSERT_EQ(b.size(), 192u + 98u + 1u);
  ExpectPoint(b[0], 1, 20, 0, 1e-12);
  ExpectPoint(b[192], 1, 10, 0, 1e-12);
  for (std::size_t i = 0; i < 192; ++i) EXPECT_TRUE(OnEllipse(b[i], 20, 10)) << i;
  for (std::size_t i = 192; i < 290; ++i) EXPECT_TRUE(OnEllipse(b[i], 10, 5)) << i;
  // Only the first point of each contour has type 1; every other point has type 2.
  for (std::size_t i : {std::size_t{1}, std::size_t{191}, std::size_t{193}, std::size_t{289}}) EXPECT_EQ(b[i].Type(), 2);
  // Going round clockwise: below the x axis first, the last point just above it.
  EXPECT_LT(b[1].Y(), 0.0);
  EXPECT_GT(b[191].Y(), 0.0);
}

TEST(LegacyEllipticRing, AtMost360StepsToTheTurn) {
  const Converted ring =
      Convert(Object(23, {PointSlot(0, 0), PointSlot(0, 100), PointSlot(200, 0), PointSlot(0, 50), PointSlot(100, 0)}));
  // 360 steps: t falls to one step after 359 of them, where rounding leaves
  // it a little above the step, so that point is still written.
  EXPECT_EQ(ring.unit.blocks.size(), 360u + 360u + 1u);
}

TEST(LegacyEllipticRingSector, OuterArcThenInnerArcBackwards) {
  // Both arcs stay in the first quadrant, from the x axis to the y axis. The last point before the
  // end block is the inner arc's end, (10, 0).
  const Converted sector = Convert(Object(24, {PointSlot(0, 0), PointSlot(0, 10), PointSlot(20, 0), PointSlot(0, 5),
                                               PointSlot(10, 0), PointSlot(20, 0), PointSlot(0, 10), PointSlot(10, 0),
                                               PointSlot(0, 5)}));
  const auto& b = sector.unit.blocks;
  ExpectPoint(b.front(), 1, 20, 0, 1e-12);
  ExpectPoint(b[b.size() - 2], 2, 10, 0, 1e-12);
  std::size_t innerStart = 0;
  for (std::size_t i = 1; i + 1 < b.size(); ++i) {
    EXPECT_EQ(b[i].Type(), 2);
    EXPECT_GE(b[i].X(), -1e-12);
    EXPECT_GE(b[i].Y(), -1e-12);
    // This finds the first block that leaves the outer ellipse, which is where the inner arc
    // begins.
    if (innerStart == 0 && !OnEllipse(b[i], 20, 10)) innerStart = i;
  }
  // The quarter of the outer ellipse, 2π · 30 + 4 steps to the turn.
  ASSERT_EQ(innerStart, 50u);
  ExpectPoint(b[innerStart - 1], 2, 0, 10, 1e-12);
  ExpectPoint(b[innerStart], 2, 0, 5, 1e-12);
  for (std::size_t i = innerStart; i + 1 < b.size(); ++i) EXPECT_TRUE(OnEllipse(b[i], 10, 5)) << i;
}

TEST(LegacyEllipticRingSector, ParallelAxesGiveAngleZero) {
  // With parallel axes the sector spans no angle, so each arc gives only its end points.
  const Converted sector = Convert(Object(24, {PointSlot(0, 0), PointSlot(10, 0), PointSlot(20, 0), PointSlot(5, 0),
                                               PointSlot(10, 0), PointSlot(3, 3), PointSlot(4, 4), PointSlot(5, 5),
                                               PointSlot(6, 6)}));
  EXPECT_EQ(sector.unit.BlockTypes(), Types({1, 2, 2, 2, 999}));
  ExpectPoint(sector.unit.blocks[0], 1, 20, 0);
  ExpectPoint(sector.unit.blocks[3], 2, 10, 0);
}

// --- parabolas ---------------------------------------------------------------

TEST(LegacyParabola, ThroughThreePointsFindsTheApex) {
  // This uses the same chord and passed point as the ParabolaApex test. It gives 13 points and the
  // end, with the apex (5, 2.5) at block 6.
  const Converted parabola = Convert(Object(26, {PointSlot(0, 0), PointSlot(10, 0), PointSlot(2, 1.6)}));
  ASSERT_EQ(parabola.unit.blocks.size(), 14u);
  EXPECT_EQ(parabola.unit.ObjectType(), 12);
  ExpectPoint(parabola.unit.blocks[0], 1, 0, 0);
  ExpectPoint(parabola.unit.blocks[6], 2, 5, 2.5, 1e-15);
  ExpectPoint(parabola.unit.blocks[12], 2, 10, 0);
}

TEST(LegacyParabola, SymmetricFromItsApexAxisAndOneEnd) {
  // Slot 1 is the apex, slot 2 the axis direction and slot 3 one end. The other end, (−10, 10), is
  // the first end mirrored in the axis. Every point lies on y = 0.1 x².
  const Converted parabola = Convert(Object(25, {PointSlot(0, 0), PointSlot(0, 10), PointSlot(10, 10)}));
  const auto& b = parabola.unit.blocks;
  ASSERT_EQ(b.size(), 29u + 1u);  // n = 14 for half lengths of 14.14
  ExpectPoint(b[0], 1, 10, 10);
  ExpectPoint(b[14], 2, 0, 0);
  ExpectPoint(b[28], 2, -10, 10);
  for (std::size_t i = 0; i < 29; ++i) EXPECT_NEAR(b[i].Y(), 0.1 * b[i].X() * b[i].X(), 1e-12) << i;
}

// --- Bezier and contour paths ----------------------------------------------

TEST(LegacyBezierPath, ListsEndingInsideATripleEndInLines) {
  // After the first point, each complete group of three slots becomes control, control, end (7, 8,
  // 2). One or two slots left over become line points.
  const std::vector<std::int16_t> expected[] = {
      Types({1, 2, 999}), Types({1, 2, 2, 999}), Types({1, 7, 8, 2, 999}), Types({1, 7, 8, 2, 2, 999}),
      Types({1, 7, 8, 2, 2, 2, 999}), Types({1, 7, 8, 2, 7, 8, 2, 999})};
  for (std::size_t slots = 2; slots <= 7; ++slots) {
    LegacyObject path = Object(30, {});
    for (std::size_t k = 0; k < slots; ++k) path.slots.push_back(PointSlot(static_cast<double>(k), 0));
    const Converted converted = Convert(path);
    EXPECT_EQ(converted.unit.BlockTypes(), expected[slots - 2]) << slots << " slots";
    // Block types aside, every slot's point comes out in its own order.
    for (std::size_t k = 0; k < slots; ++k) EXPECT_EQ(converted.unit.blocks[k].X(), static_cast<double>(k));
  }
}

// Only the highest set bit of bits 0 to 2 in the second slot's role counts. Bit 0 starts a contour
// (1), bit 1 makes a line point (2), and bit 2 makes a Bezier triple that uses the next two slots.
// Roles with none of these bits, such as 0 or 0x40, give a line point.
TEST(LegacyContourPath, TheHighestRoleBitDecides) {
  struct Case {
    std::uint16_t role;
    std::vector<std::int16_t> blocks;
  };
  const Case cases[] = {
      {0x01, Types({1, 1, 2, 2, 999})},
      {0x02, Types({1, 2, 2, 2, 999})},
      {0x03, Types({1, 2, 2, 2, 999})},  // bits 0 and 1: a line point
      {0x04, Types({1, 7, 8, 2, 999})},
      {0x05, Types({1, 7, 8, 2, 999})},
      {0x06, Types({1, 7, 8, 2, 999})},
      {0x00, Types({1, 2, 2, 2, 999})},  // no role: taken as a line point
      {0x40, Types({1, 2, 2, 2, 999})},
  };
  for (const Case& c : cases) {
    const LegacyObject path = Object(32, {PointSlot(0, 0), PointSlot(1, 0, c.role), PointSlot(2, 0, 2), PointSlot(3, 0, 2)});
    const Converted converted = Convert(path);
    EXPECT_EQ(converted.unit.BlockTypes(), c.blocks) << "role " << c.role;
    EXPECT_EQ(converted.bytes.size(), 36u + 20u * 4u) << "every slot one block";
  }
}

TEST(LegacyContourPath, SecondContourStartsWithRoleBitZero) {
  // Role 1 on the fourth slot starts a second contour with a block of type 1, at (1, 1).
  const Converted path = Convert(Object(32, {PointSlot(0, 0), PointSlot(4, 0, 2), PointSlot(4, 4, 2), PointSlot(1, 1, 1),
                                             PointSlot(2, 1, 2), PointSlot(2, 2, 3)}));
  EXPECT_EQ(path.unit.BlockTypes(), Types({1, 2, 2, 1, 2, 2, 999}));
  ExpectPoint(path.unit.blocks[3], 1, 1, 1);
}

// --- annotations -------------------------------------------------------------

TEST(MapTerminator, CodesOneToTwelveInTwoVariants) {
  // Codes 1 to 12 map to the pair ((code + 1) / 2, 1 for even codes and 0 for odd ones). For
  // example, 9 gives (5, 0) and 12 gives (6, 1). Any other code gives (0, 0).
  struct Case {
    std::int16_t code;
    Terminator terminator;
  };
  for (const Case& c : {Case{1, {1, 0}}, Case{2, {1, 1}}, Case{3, {2, 0}}, Case{4, {2, 1}}, Case{9, {5, 0}},
                        Case{11, {6, 0}}, Case{12, {6, 1}}, Case{0, {0, 0}}, Case{13, {0, 0}}, Case{-1, {0, 0}},
                        Case{32767, {0, 0}}})
    EXPECT_EQ(MapTerminator(c.code), c.terminator) << c.code;
}

TEST(LegacyArrows, TerminatorsFromTheParameterSlot) {
  // The sixth and eighth parameter words are the codes for the two ends: 1 becomes (1, 0) and 4
  // becomes (2, 1). They fill the four words of the 12-byte block.
  const Converted line = Convert(Object(50, {PointSlot(0, 0), PointSlot(40, 0), PointSlot(0, 0),
                                             testkit::ParameterSlot({0, 0, 0, 0, 0, 1, 0, 4})}));
  ASSERT_EQ(line.bytes.size(), 88u);
  const test::UnitBlock& lineEnds = line.unit.blocks[2];
  EXPECT_EQ(lineEnds.bytes.size(), 12u);
  EXPECT_EQ((std::vector<std::int16_t>{lineEnds.Word(4), lineEnds.Word(6), lineEnds.Word(8), lineEnds.Word(10)}),
            (std::vector<std::int16_t>{1, 0, 2, 1}));

  const Converted arc = Convert(Object(51, {PointSlot(0, 0), PointSlot(10, 0), PointSlot(10, 0), PointSlot(0, 10),
                                            PointSlot(0, 0), testkit::ParameterSlot({0, 0, 0, 0, 0, 12, 0, 13})}));
  ASSERT_EQ(arc.bytes.size(), 140u);
  EXPECT_EQ(arc.unit.blocks[4].Real(4), 1.0);
  const test::UnitBlock& arcEnds = arc.unit.blocks[5];
  EXPECT_EQ((std::vector<std::int16_t>{arcEnds.Word(4), arcEnds.Word(6), arcEnds.Word(8), arcEnds.Word(10)}),
            (std::vector<std::int16_t>{6, 1, 0, 0}));
}

LegacyObject LinearDimension(double x1, double y1, double x2, double y2, double textX, double textY,
                             testkit::LegacySlot parameters) {
  return Object(52, {PointSlot(x1, y1), PointSlot(x2, y2), PointSlot(-5, 10), PointSlot(0, 0), PointSlot(textX, textY),
                     PointSlot(0, 0), parameters, TextSlot("L="), TextSlot("10"), TextSlot(" mm"), TextSlot("+1"),
                     TextSlot("-1")});
}

TEST(LegacyDimensions, LinearTextStandsAboveItsLine) {
  // The first parameter word, 350, is the text height in hundredths, 3.5 mm.
  const Converted dimension =
      Convert(LinearDimension(0, 0, -10, 0, -5, 5, testkit::ParameterSlot({350, 250, 0, 1, 1, 3, 0, 4})));
  const auto& b = dimension.unit.blocks;
  ExpectPoint(b[2], 0, -5, 0);     // the midpoint of the measured points
  ExpectPoint(b[3], 0, -5, 10);    // dimension line point
  ExpectPoint(b[4], 0, -5, 10);    // end of a partial dimension line
  ExpectPoint(b[5], 0, -5, 6.4, 1e-12);  // angle π turned to 0, 0.4 · 3.5 mm across
  ExpectPoint(b[6], 0, -5, 5);     // the text position itself
  EXPECT_EQ(b[7].Text(), "L=");
  EXPECT_EQ(b[8].Text(), "10");
  EXPECT_EQ(b[9].Text(), " mm");
  EXPECT_EQ(b[10].Text(), "+1");
  EXPECT_EQ(b[11].Text(), "-1");
}

TEST(LegacyDimensions, TextPositionTurnsLeftPointingDirections) {
  struct Case {
    double direction;
    double x, y;
  };
  // h = 0.4 · 5 mm = 2 from (0, 0).
  for (const Case& c : {Case{0, 0, 2}, Case{kPi / 2, -2, 0}, Case{kPi, 0, 2}, Case{3 * kPi / 2, -2, 0},
                        Case{3 * kPi / 2 + 0.1, -2 * std::sin(3 * kPi / 2 + 0.1), 2 * std::cos(3 * kPi / 2 + 0.1)}}) {
    // The offset is h · (−sin d, cos d). Directions above π/2, up to and including 3π/2, are first
    // turned back by π. So π gives the same offset as 0, and 3π/2 gives the same as π/2.
    const Point t = DimensionTextPosition({0, 0}, c.direction, 500);
    EXPECT_NEAR(t.x, c.x, 1e-12) << c.direction;
    EXPECT_NEAR(t.y, c.y, 1e-12) << c.direction;
  }
}

TEST(LegacyDimensions, AngularTextMovesAwayFromTheVertex) {
  // Legs from (0, 0) to (10, 0) and to (0, 10); text at (10, 10): the
  // direction (10, -10) is 7π/4, so the text moves by h along (0.707, 0.707).
  const Converted angular = Convert(Object(53, {PointSlot(0, 0), PointSlot(10, 0), PointSlot(0, 10), PointSlot(5, 5),
                                                PointSlot(0, 0), PointSlot(0, 0), PointSlot(10, 10), PointSlot(0, 0),
                                                PointSlot(0, 0), testkit::ParameterSlot({500, 0, 0, 1, 1, 0, 1, 0})}));
  const double h = 0.4 * 5.0 * std::sqrt(0.5);
  // The text block is offset by h along the diagonal, and the next block keeps the text position
  // itself.
  ExpectPoint(angular.unit.blocks[5], 0, 10 + h, 10 + h, 1e-12);
  ExpectPoint(angular.unit.blocks[6], 0, 10, 10);

  const Converted onArc = Convert(Object(54, {PointSlot(0, 0), PointSlot(10, 0), PointSlot(10, 0), PointSlot(0, 10),
                                              PointSlot(8, 8), PointSlot(0, 0), PointSlot(0, 0), PointSlot(0, -10),
                                              PointSlot(0, 0), PointSlot(0, 0), testkit::ParameterSlot({500, 0, 0, 1, 1, 0, 1, 0})}));
  // Direction (-10, 0) is π: turned to 0, the text moves up by h.
  ExpectPoint(onArc.unit.blocks[6], 0, 0, -8, 1e-12);
  ExpectPoint(onArc.unit.blocks[7], 0, 0, -10);
}

// Every annotation style block begins the same way: a fixed 64-byte name at 4, then flags and pen
// of 0. The text attributes at 72 come from the object's second colour, with width 0.25, and the
// layer at 92 is 0.
void ExpectStyleStart(const test::UnitBlock& style, std::int16_t type, std::size_t length, const LegacyObject& object) {
  EXPECT_EQ(style.Type(), type);
  EXPECT_EQ(style.bytes.size(), length);
  EXPECT_EQ(GetText(style.bytes, 4, 64), "DERARUVU");
  EXPECT_EQ(style.Word(68), 0);  // flags
  EXPECT_EQ(style.Word(70), 0);  // pen
  const PenAttributes texts = PenAttributes::ReadFrom(style.bytes, 72);
  EXPECT_EQ(texts, (PenAttributes{2, object.secondColor, object.secondColor, 0.25, 0}));
  EXPECT_EQ(style.Word(92), 0);  // layer
}

TEST(LegacyDimensions, StyleBlockCarriesHeightsTerminatorsAndSwitches) {
  // The first two parameter words, 350 and 250, become the heights 3.5 and 2.5. The style block is
  // block 12, behind the five texts.
  LegacyObject dimension = LinearDimension(0, 0, 10, 0, 5, 5, testkit::ParameterSlot({350, 250, 77, 1, 1, 3, 0, 4}));
  dimension.secondColor = {10, 20, 30, 0};
  const test::UnitBlock style = Convert(dimension).unit.blocks[12];
  ExpectStyleStart(style, 225, 150, dimension);
  EXPECT_NEAR(style.Real(94), 3.5, 1e-15);
  EXPECT_NEAR(style.Real(102), 2.5, 1e-15);
  const std::vector<std::int16_t> words{style.Word(110), style.Word(112), style.Word(114), style.Word(116),
                                        style.Word(118), style.Word(120), style.Word(122), style.Word(124),
                                        style.Word(126), style.Word(128), style.Word(130), style.Word(132),
                                        style.Word(134), style.Word(136), style.Word(138)};
  // These are the terminator pairs, switches and line settings that the parameter words 1, 1, 3,
  // 0, 4 produce.
  EXPECT_EQ(words, (std::vector<std::int16_t>{2, 1, 0, 0, 0, 2, 0, 2, 1, 1, 0, 1, 0, 1, 0}));
  // 10 equals the distance between the measured points (0, 0) and (10, 0).
  EXPECT_EQ(style.Real(140), 10.0);
  EXPECT_EQ(style.Word(148), 0);
}

TEST(LegacyDimensions, DisplaySwitchOffTurnsEveryLineOff) {
  // The fourth parameter word is 0 here, and the three line words at 128 to 132 all become 0.
  const LegacyObject dimension = LinearDimension(0, 0, 10, 0, 5, 5, testkit::ParameterSlot({350, 250, 0, 0, 1, 3, 1, 4}));
  const test::UnitBlock style = Convert(dimension).unit.blocks[12];
  EXPECT_EQ(style.Word(128), 0);
  EXPECT_EQ(style.Word(130), 0);
  EXPECT_EQ(style.Word(132), 0);
}

TEST(LegacyLabels, StyleBlocksAndValues) {
  for (const LegacyObject& object : testkit::EveryLegacyObjectType()) {
    if (object.type != 55 && object.type != 56) continue;
    const Converted label = Convert(object);
    // The style block of a label is the last block before the end.
    const test::UnitBlock& style = label.unit.blocks[label.unit.blocks.size() - 2];
    ExpectStyleStart(style, object.type == 55 ? 230 : 231, 118, object);
    EXPECT_EQ(style.Real(94), 5.0);
    EXPECT_EQ(style.Real(102), 3.0);
    EXPECT_EQ((std::vector<std::int16_t>{style.Word(110), style.Word(112), style.Word(114), style.Word(116)}),
              (std::vector<std::int16_t>{2, 1, 0, 0}));
  }
  const Converted value = Convert(Find(56));
  ASSERT_EQ(value.unit.ObjectType(), 31);
  ExpectPoint(value.unit.blocks[0], 0, 5, 5);
  ExpectPoint(value.unit.blocks[1], 0, 5, 5);
  // The value 42.5 comes out both as a real in block 2 and as the text "42,5", written with a
  // decimal comma.
  EXPECT_EQ(value.unit.blocks[2].Real(4), 42.5);
  EXPECT_EQ(value.unit.blocks[4].Text(), "42,5");
}

LegacyObject TextObject(std::vector<testkit::LegacySlot> textSlots) {
  // The three fixed slots hold the position (100, 200) and four placement values, and the text
  // slots follow them.
  LegacyObject text = Object(60, {PointSlot(100, 200), PointSlot(0.175, 0.5), PointSlot(0.25, 0.175)});
  text.slots.insert(text.slots.end(), textSlots.begin(), textSlots.end());
  return text;
}

TEST(LegacyText, ContinuationSlotsMakeOneTextPiece) {
  // Role 0x40 marks a continuation, and each such slot adds its text to the piece before it. The
  // piece takes 4 header bytes, 5 characters and a terminator: 10 bytes.
  const Converted text = Convert(TextObject({TextSlot("AB"), TextSlot("CD", 0x40), TextSlot("E", 0x40), TextSlot("")}));
  const test::UnitBlock& piece = text.unit.blocks[0];
  EXPECT_EQ(piece.Type(), 110);
  EXPECT_EQ(piece.Text(), "ABCDE");
  EXPECT_EQ(piece.bytes.size(), 10u);
}

TEST(LegacyText, ContinuationEndsAtAnotherRoleOrTheLastSlot) {
  // The slot with role 0x10 ends the piece, so the later 0x40 slot does not join it.
  EXPECT_EQ(Convert(TextObject({TextSlot("AB"), TextSlot("CD", 0x40), TextSlot("EF", 0x10), TextSlot("GH", 0x40),
                                TextSlot("")}))
                .unit.blocks[0]
                .Text(),
            "ABCD");
  // When a continuation slot is the last slot, its text is not added.
  EXPECT_EQ(Convert(TextObject({TextSlot("AB"), TextSlot("CD", 0x40)})).unit.blocks[0].Text(), "AB");
}

TEST(LegacyText, StyleBlockPlacesTheText) {
  LegacyObject text = TextObject({TextSlot("Hallo"), TextSlot("")});
  text.secondColor = {1, 2, 3, 0};
  const test::UnitBlock style = Convert(text).unit.blocks[1];
  ExpectStyleStart(style, 235, 160, text);
  const std::vector<double> placement{style.Real(94),  style.Real(102), style.Real(110),
                                      style.Real(118), style.Real(126), style.Real(134)};
  // The first and fourth values are the slot values 0.175 times 20, that is 3.5. The middle two
  // are taken as they stand, and the text position comes last.
  EXPECT_EQ(placement, (std::vector<double>{0.175 * 20, 0.5, 0.25, 0.175 * 20, 100, 200}));
  EXPECT_EQ(style.Real(142), 0.2);
  EXPECT_EQ(style.Real(150), 4.0);
  EXPECT_EQ(style.Word(158), 0);
}

TEST(LegacyTextPieces, LengthIsEvenWithTheTerminator) {
  struct Case {
    const char* slotText;
    std::string text;
    std::size_t length;
  };
  // The length is 4 header bytes plus the text and its terminator, rounded up to an even count. So
  // "" and "A" give 6, "AB" and "ABC" give 8, and 15 characters give 20. A 16th character is cut
  // off.
  for (const Case& c : {Case{"", "", 6}, Case{"A", "A", 6}, Case{"AB", "AB", 8}, Case{"ABC", "ABC", 8},
                        Case{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", 20},
                        Case{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO", 20}}) {
    const Converted text = Convert(TextObject({TextSlot(c.slotText), TextSlot("")}));
    const test::UnitBlock& piece = text.unit.blocks[0];
    EXPECT_EQ(piece.bytes.size(), c.length) << c.slotText;
    EXPECT_EQ(piece.Text(), c.text);
    // A terminator always follows the text, and the last byte is 0 as well, whether it is the
    // terminator or the padding.
    EXPECT_EQ(piece.bytes[4 + c.text.size()], 0);
    EXPECT_EQ(piece.bytes.back(), 0);
  }
}

}  // namespace
}  // namespace kw
