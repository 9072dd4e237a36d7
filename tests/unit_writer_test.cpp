// The unit heads UnitWriter builds, against the testkit's own builders of
// the same units.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "formats/byte_fields.h"
#include "formats/unit_writer.h"
#include "testkit/layout_constants.h"
#include "testkit/library_builder.h"

namespace kw {
namespace {

using testkit::ByteString;
namespace unit = testkit::layout::unit;

// Copies the writer's current unit into a ByteString, so it can be compared by value with what the
// testkit builders return.
ByteString Written(const UnitWriter& writer) { return ByteString(writer.Unit().begin(), writer.Unit().end()); }

// Both a short name and one of 70 characters must give exactly the bytes testkit::InsUnit builds
// for that name, with the default head, the source "*" and the same placement.
TEST(UnitWriterHeads, InsertionOfABlockOfThisDrawing) {
  for (const std::string& name : {std::string("Symbol 1"), std::string(70, 'x')}) {
    std::array<std::uint8_t, 512> buffer{};
    UnitWriter writer(buffer);
    writer.StartInsertion(AttributeHead{}, "*", name, {1.0, 0.0, 0.0, 1.0, 0.0, 0.0});
    writer.End();
    ASSERT_TRUE(writer.Fits());
    // Streaming the name's size tells the two rounds apart when one fails.
    EXPECT_EQ(Written(writer), testkit::InsUnit(name)) << name.size();
  }
}

// Without End the unit holds only the head, so each field can be read back at its layout offset.
TEST(UnitWriterHeads, InsertionCarriesAttributesAndPlacement) {
  std::array<std::uint8_t, 512> buffer{};
  UnitWriter writer(buffer);
  AttributeHead attributes;
  attributes.pen = 3;
  attributes.layer = 12;
  attributes.attributes.lineWidth = 0.5;
  writer.StartInsertion(attributes, "NORM.K3L", "Ventil", {2.0, 0.5, -0.5, 2.0, 100.0, 50.0});
  const ConstBytes head = writer.Unit();
  ASSERT_EQ(head.size(), unit::kInsHeadSize);
  EXPECT_EQ(GetU16(head, unit::kKind), unit::kIns);
  EXPECT_EQ(GetI16(head, unit::kPen), 3);
  EXPECT_EQ(GetF64(head, unit::kLineWidth), 0.5);
  EXPECT_EQ(GetI16(head, unit::kLayer), 12);
  EXPECT_EQ(GetText(head, unit::kInsSource, unit::kNameSize), "NORM.K3L");
  EXPECT_EQ(GetText(head, unit::kInsName, unit::kNameSize), "Ventil");
  const double placement[] = {2.0, 0.5, -0.5, 2.0, 100.0, 50.0};
  // The six placement values stand one after another, eight bytes apart, from kInsPlacement on.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(GetF64(head, unit::kInsPlacement + 8 * i), placement[i]) << i;
}

TEST(UnitWriterHeads, GeometryUnitIsSixBytesAndItsBlocks) {
  std::array<std::uint8_t, 64> buffer{};
  UnitWriter writer(buffer);
  writer.StartGeometry(7);
  writer.End();
  // The six head bytes carry the 7 given to StartGeometry; End adds the last four, so the unit is
  // ten bytes long.
  EXPECT_EQ(Written(writer), (ByteString{6, 0, 1, 0, 7, 0, 4, 0, 0xE7, 0x03}));
}

// A 200-byte buffer cannot take an insertion head: Fits turns false and nothing is written. A
// later StartGeometry in the same buffer still succeeds with its six bytes.
TEST(UnitWriterHeads, HeadBeyondTheBufferDoesNotFit) {
  std::array<std::uint8_t, 200> buffer{};
  UnitWriter writer(buffer);
  writer.StartInsertion(AttributeHead{}, "*", "Symbol", {1.0, 0.0, 0.0, 1.0, 0.0, 0.0});
  EXPECT_FALSE(writer.Fits());
  EXPECT_EQ(writer.Length(), 0u);
  writer.StartGeometry(1);
  EXPECT_TRUE(writer.Fits());
  EXPECT_EQ(writer.Length(), 6u);
}

// Paths add points one at a time or as a run: the same blocks either way,
// and a run that would overflow the buffer takes nothing.
TEST(UnitWriterPoints, RunsGiveTheBlocksSinglePointsGive) {
  // Negative zero and 1e300 make the byte comparison catch a lost sign or a rounded large value.
  const double xs[] = {1.5, -0.0, 1e300};
  // Room for the six-byte head and exactly three 20-byte point blocks.
  std::array<std::uint8_t, 6 + 3 * 20> single{};
  UnitWriter one(single);
  one.StartGeometry(1);
  for (const double x : xs) one.AddPoint(2, x, -x);

  std::array<std::uint8_t, 6 + 3 * 20> filled;
  // The 0xEE filler would show in the comparison if SetPoint left any byte of the run unwritten.
  filled.fill(0xEE);
  UnitWriter run(filled);
  run.StartGeometry(1);
  // Four points would need 86 bytes of a 66-byte buffer, so nothing is taken and Fits stays true.
  EXPECT_TRUE(run.AddPointRun(4).empty());
  EXPECT_TRUE(run.Fits());
  const Bytes blocks = run.AddPointRun(3);
  ASSERT_EQ(blocks.size(), 60u);
  for (std::size_t i = 0; i < 3; ++i) UnitWriter::SetPoint(blocks, i, 2, xs[i], -xs[i]);
  EXPECT_EQ(Written(run), Written(one));
  // The first block starts right after the head: its length word 20 at offset 6, its type 2 at
  // offset 8.
  EXPECT_EQ(GetU16(Written(run), 6), 20u);
  EXPECT_EQ(GetI16(Written(run), 8), 2);

  // A point beyond the buffer marks the unit too large.
  one.AddPoint(2, 0.0, 0.0);
  // The buffer is already full, so this fourth point marks the unit too large.
  EXPECT_FALSE(one.Fits());
}

}  // namespace
}  // namespace kw
