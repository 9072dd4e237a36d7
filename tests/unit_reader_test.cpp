// Units of a drawing body read into their in-memory form: the worked sizes,
// widened value texts, cache blocks, short heads, every object type of the
// catalogue, every framing fault, values that are not finite, and damaged
// bodies that must end in a fault rather than a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "byte_file.h"
#include "formats/unit_reader.h"
#include "testkit/body_builder.h"
#include "testkit/library_builder.h"

namespace kw {
namespace {

using testkit::BlockDescription;
using testkit::ByteString;
using testkit::ObjectDescription;
using testkit::PointBlock;
using testkit::RealBlock;
using testkit::TextBlock;

ByteString Concat(const std::vector<ByteString>& parts) {
  ByteString all;
  for (const ByteString& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

ByteString Object(std::int16_t type, const std::vector<BlockDescription>& blocks) {
  return testkit::ObjectUnit({"", type, {}, blocks});
}

ByteString Insertion(std::array<double, 6> placement) {
  testkit::InsertionDescription insertion;
  insertion.block = "Ventil";
  insertion.placement = placement;
  return testkit::InsertionUnit(insertion);
}

ByteString Payload(const MemoryBlock& block, std::size_t size) {
  const Bytes fields = block.Fields();
  return ByteString(fields.begin() + kBlockHeaderSize,
                    fields.begin() + static_cast<std::ptrdiff_t>(kBlockHeaderSize + size));
}

TEST(UnitReader, BodyOfThreeEndUnitsIsAnEmptyDrawing) {
  test::ByteFile source(Concat({testkit::EndUnit(), testkit::EndUnit(), testkit::EndUnit()}));
  UnitReader reader(source.File());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(reader.ReadUnit(), 0);
  EXPECT_EQ(reader.Fault(), UnitFault::None);
  EXPECT_EQ(reader.ReadUnit(), -1);
  EXPECT_EQ(reader.Fault(), UnitFault::EndOfFile);
}

// On file 32 + 20 + 20 + 4 bytes; in memory 66 + 32 + 24 + 24 + 8.
TEST(UnitReader, LineTakesOneHundredFiftyFourBytesInMemory) {
  const ByteString line = Object(0, {PointBlock(1, 1.0, 2.0), PointBlock(2, 3.0, 4.0)});
  ASSERT_EQ(line.size(), 76u);
  test::ByteFile source(line);
  UnitReader reader(source.File());
  ASSERT_EQ(reader.ReadUnit(), 154);
  EXPECT_EQ(reader.Memory().size(), 154u);
  ASSERT_EQ(reader.BlockCount(), 3u);
  EXPECT_EQ(reader.Block(0).Length(), 24u);
  EXPECT_EQ(reader.Block(0).Word(kBlockLength), 24);
  EXPECT_EQ(reader.Block(1).PointValue(), (Point{3.0, 4.0}));
  EXPECT_EQ(reader.Block(2).Type(), kTerminatorType);
  EXPECT_EQ(reader.Block(2).Length(), 8u);
  // The blocks start behind the head at 98, each behind its zero link field.
  EXPECT_EQ(GetU32(reader.Memory(), 98), 0u);
  EXPECT_EQ(GetI16(reader.Memory(), 98 + 6), 1);
  EXPECT_EQ(GetU32(reader.Memory(), 122), 0u);
  EXPECT_EQ(GetI16(reader.Memory(), 146 + 6), kTerminatorType);
}

TEST(UnitReader, WorkingFieldsAreSetPerKind) {
  const ByteString object = Object(0, {});
  const ByteString insertion = Insertion({1, 0, 0, 1, 0, 0});
  const ByteString block = testkit::BlockUnit({"Ventil", {}, {}});
  const ByteString geometry = testkit::GeometryUnit(3, {});
  test::ByteFile source(Concat({object, insertion, block, geometry}));
  UnitReader reader(source.File());
  const std::vector<std::int16_t> expected[] = {{0, -1, 0, 0, 0}, {0, -1, -1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
  for (const std::vector<std::int16_t>& fields : expected) {
    ASSERT_GT(reader.ReadUnit(), 0);
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(GetI16(reader.Memory(), 2 * i), fields[i]) << i;
  }
}

TEST(UnitReader, AttributeDefinitionsOfABlock) {
  test::ByteFile source(testkit::BlockUnit(
      {"Ventil", {testkit::AttributeBlock(400, "NR", "17"), testkit::AttributeBlock(499, std::string(40, 't'), "")}, {}}));
  UnitReader reader(source.File());
  ASSERT_GT(reader.ReadUnit(), 0);
  EXPECT_EQ(GetText(reader.Head(), kBlkName, kBlkNameSize), "Ventil");
  ASSERT_EQ(reader.BlockCount(), 3u);
  EXPECT_EQ(reader.Block(0).Type(), 400);
  EXPECT_EQ(reader.Block(0).Text(4, 32), "NR");
  EXPECT_EQ(reader.Block(0).Text(36), "17");
  EXPECT_EQ(reader.Block(1).Text(4, 32), std::string(31, 't'));
  EXPECT_EQ(reader.Block(1).Text(36), "");
}

// A head shorter than its kind's: the blocks follow it on file, stand behind
// the full head in memory, and the fields beyond it are zero.
TEST(UnitReader, ShortHeadKeepsTheBlocksAtTheirPlace) {
  const ByteString previous = Object(12, {PointBlock(1, 7.0, 7.0)});
  ByteString shortHead = testkit::RawUnit(0, 20, {testkit::DataBlock(1, ByteString(16, 0))});
  SetI16(shortHead, 6, 3);  // pen
  test::ByteFile source(Concat({previous, shortHead}));
  UnitReader reader(source.File());
  ASSERT_GT(reader.ReadUnit(), 0);
  EXPECT_EQ(reader.ReadUnit(), 66 + 20 + 24 + 8);
  EXPECT_EQ(reader.HeadLength(), 20);
  EXPECT_EQ(reader.Head().size(), 32u);
  EXPECT_EQ(reader.Attributes().pen, 3);
  EXPECT_EQ(reader.Attributes().layer, 0);
  EXPECT_EQ(reader.ObjectTypeNumber(), 0);
  ASSERT_EQ(reader.BlockCount(), 2u);
  EXPECT_EQ(GetI16(reader.Memory(), 98 + 6), 1);
}

// The value text of a dimension takes 264 bytes in memory, however short.
TEST(UnitReader, ValueTextIsWidenedToTwoHundredSixtyFourBytes) {
  const ObjectDescription dimension = testkit::CatalogueObjects()[25];
  ASSERT_EQ(dimension.type, 25);
  test::ByteFile source(testkit::ObjectUnit(dimension));
  UnitReader reader(source.File());
  const std::int32_t size = reader.ReadUnit();
  const MemoryBlock value = reader.Block(8);
  EXPECT_EQ(value.Length(), 264u);
  EXPECT_EQ(value.Word(kBlockLength), 264);
  EXPECT_EQ(value.Text(), "100");
  EXPECT_EQ(reader.Block(9).Text(), " mm");
  std::size_t expected = 66 + 32;
  for (std::size_t i = 0; i < reader.BlockCount(); ++i) expected += reader.Block(i).Length();
  EXPECT_EQ(static_cast<std::size_t>(size), expected);
}

// A value text longer than 255 characters is cut where the next block starts.
TEST(UnitReader, LongValueTextIsCutAtTwoHundredFiftyFiveCharacters) {
  ObjectDescription label = testkit::CatalogueObjects()[31];
  ASSERT_EQ(label.type, 31);
  label.blocks[4] = TextBlock(std::string(300, '7'));
  test::ByteFile source(testkit::ObjectUnit(label));
  UnitReader reader(source.File());
  ASSERT_GT(reader.ReadUnit(), 0);
  EXPECT_EQ(reader.Block(4).Text(), std::string(255, '7'));
  EXPECT_EQ(reader.Block(5).Type(), 110);
  EXPECT_EQ(reader.Block(5).Length(), 4u + 4u + 2u);
}

// Where each object type gets its cache block in memory, and which blocks
// are widened value texts.
struct InMemoryForm {
  std::int16_t type;
  std::size_t cacheAt;  // index in memory; 0: none
  std::size_t cacheLength;
  std::int16_t cacheType;
  std::vector<std::size_t> valueTexts;  // file order
};

const InMemoryForm kForms[] = {
    {6, 5, 16, -1, {}},   {7, 5, 16, -1, {}},   {8, 5, 16, -1, {}},   {16, 6, 24, -2, {}},
    {17, 6, 24, -2, {}},  {18, 6, 24, -2, {}},  {20, 3, 24, -3, {}},  {21, 6, 48, -4, {}},
    {25, 13, 126, -5, {8}}, {26, 12, 126, -5, {7}}, {27, 12, 126, -5, {7}}, {28, 13, 182, -6, {8}},
    {29, 14, 182, -6, {9}}, {30, 11, 36, -7, {4, 6}}, {31, 9, 36, -7, {4}}, {32, 9, 36, -7, {4}},
};

InMemoryForm FormOf(std::int16_t type) {
  for (const InMemoryForm& form : kForms)
    if (form.type == type) return form;
  return {type, 0, 0, 0, {}};
}

// Every object of the catalogue comes back with its head and its blocks in
// file order; caches stand at their place, value texts are widened, and the
// size counts them all.
TEST(UnitReader, EveryObjectTypeReadsBackInItsInMemoryForm) {
  const std::vector<ObjectDescription> objects = testkit::CatalogueObjects();
  std::vector<ByteString> units;
  for (const ObjectDescription& object : objects) units.push_back(testkit::ObjectUnit(object));
  test::ByteFile source(Concat(units));
  UnitReader reader(source.File());

  for (const ObjectDescription& object : objects) {
    SCOPED_TRACE(object.name);
    const std::int32_t size = reader.ReadUnit();
    ASSERT_GT(size, 0);
    EXPECT_EQ(reader.Kind(), UnitKind::Obj);
    EXPECT_EQ(reader.ObjectTypeNumber(), object.type);
    const AttributeHead head = reader.Attributes();
    EXPECT_EQ(head.flags, object.head.flags);
    EXPECT_EQ(head.pen, object.head.pen);
    EXPECT_EQ(head.attributes, object.head.attributes);
    EXPECT_EQ(head.layer, object.head.layer);
    EXPECT_FALSE(HoldsNonFiniteValue(reader));

    const InMemoryForm form = FormOf(object.type);
    ASSERT_EQ(reader.BlockCount(), object.blocks.size() + 1 + (form.cacheAt != 0 ? 1 : 0));
    std::size_t total = 0;
    std::size_t fileIndex = 0;
    for (std::size_t i = 0; i < reader.BlockCount(); ++i) {
      const MemoryBlock block = reader.Block(i);
      total += block.Length();
      const auto at = static_cast<std::size_t>(block.Fields().data() - reader.Memory().data()) - kBlockLinkSize;
      EXPECT_EQ(GetU32(reader.Memory(), at), 0u) << "link field of block " << i;
      if (form.cacheAt != 0 && i == form.cacheAt) {
        EXPECT_EQ(block.Type(), form.cacheType);
        EXPECT_EQ(block.Length(), form.cacheLength);
        continue;
      }
      if (fileIndex == object.blocks.size()) {
        EXPECT_EQ(block.Type(), kTerminatorType);
        continue;
      }
      const BlockDescription& expected = object.blocks[fileIndex];
      EXPECT_EQ(block.Type(), expected.type) << i;
      const bool widened = std::find(form.valueTexts.begin(), form.valueTexts.end(), fileIndex) != form.valueTexts.end();
      EXPECT_EQ(block.Length(), widened ? 264u : expected.payload.size() + 8) << i;
      EXPECT_EQ(Payload(block, expected.payload.size()), expected.payload) << i;
      ++fileIndex;
    }
    EXPECT_EQ(static_cast<std::size_t>(size), 66 + 32 + total);
    EXPECT_EQ(reader.Memory().size(), 66 + 32 + total);
  }
}

TEST(UnitReader, BlocksOfSixtyThousandBytesInMemoryStillFit) {
  // 60 blocks of 996 bytes on file take 60000 bytes in memory; the
  // terminator block is read after them.
  std::vector<BlockDescription> blocks(60, BlockDescription{300, ByteString(992, 1)});
  test::ByteFile source(Object(0, blocks));
  UnitReader reader(source.File());
  EXPECT_EQ(reader.ReadUnit(), 66 + 32 + 60000 + 8);
}

struct FaultCase {
  const char* name;
  std::function<ByteString()> body;
  UnitFault fault;
  friend std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.name; }
};

class UnitReaderFault : public ::testing::TestWithParam<FaultCase> {};

// The faulty unit follows a good one; the fault sticks, and the reader
// reads nothing more, not even a good unit that follows (where the file
// does not end inside the faulty one).
TEST_P(UnitReaderFault, IsReportedAndSticks) {
  const ByteString good = Object(0, {PointBlock(1, 0.0, 0.0), PointBlock(2, 1.0, 1.0)});
  const bool endsInside = GetParam().fault == UnitFault::EndOfFile;
  test::ByteFile source(Concat({good, GetParam().body(), endsInside ? ByteString{} : good}));
  UnitReader reader(source.File());
  ASSERT_GT(reader.ReadUnit(), 0);
  EXPECT_EQ(reader.ReadUnit(), -1);
  EXPECT_EQ(reader.Fault(), GetParam().fault);
  EXPECT_EQ(reader.BlockCount(), 0u);
  EXPECT_EQ(reader.ReadUnit(), -1);
  EXPECT_EQ(reader.Fault(), GetParam().fault);
}

ByteString Cut(ByteString bytes, std::size_t length) {
  bytes.resize(length);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnitReaderFault,
    ::testing::Values(
        FaultCase{"Kind4", [] { return testkit::RawUnit(4, 32); }, UnitFault::UnknownKind},
        FaultCase{"Kind998", [] { return testkit::RawUnit(998, 4); }, UnitFault::UnknownKind},
        FaultCase{"HeadLength3", [] { return testkit::RawUnit(0, 3); }, UnitFault::HeadLength},
        FaultCase{"ObjHeadLength33", [] { return testkit::RawUnit(0, 33); }, UnitFault::HeadLength},
        FaultCase{"GeoHeadLength7", [] { return testkit::RawUnit(1, 7); }, UnitFault::HeadLength},
        FaultCase{"BlkHeadLength127", [] { return testkit::RawUnit(2, 127); }, UnitFault::HeadLength},
        FaultCase{"InsHeadLength207", [] { return testkit::RawUnit(3, 207); }, UnitFault::HeadLength},
        FaultCase{"BlockLength3",
                  [] {
                    ByteString unit = testkit::RawUnit(0, 32, {testkit::DataBlock(1, ByteString(16, 0))});
                    SetU16(unit, 32, 3);
                    return unit;
                  },
                  UnitFault::BlockLength},
        FaultCase{"HeadStartCut", [] { return ByteString{32, 0}; }, UnitFault::EndOfFile},
        FaultCase{"HeadCut", [] { return Cut(testkit::RawUnit(3, 206), 100); }, UnitFault::EndOfFile},
        FaultCase{"BlockCut", [] { return Cut(Object(0, {PointBlock(1, 0.0, 0.0)}), 40); }, UnitFault::EndOfFile},
        FaultCase{"TerminatorMissing",
                  [] { return Cut(Object(0, {PointBlock(1, 0.0, 0.0)}), 52); }, UnitFault::EndOfFile},
        FaultCase{"BlocksOverSixtyThousandBytes",
                  [] {
                    std::vector<BlockDescription> blocks(59, BlockDescription{300, ByteString(992, 1)});
                    blocks.push_back({300, ByteString(994, 1)});
                    return Object(0, blocks);
                  },
                  UnitFault::BlocksTooLarge},
        FaultCase{"BlockBeyondTheBuffer",
                  [] { return Object(0, {BlockDescription{300, ByteString(64924, 0)}}); },
                  UnitFault::BlockBeyondBuffer}));

// Object types 25..32 widen their value text to 264 bytes; the limit counts
// that, not the file length.
TEST(UnitReader, WidenedTextCountsTowardTheLimit) {
  // Type 31: blocks before the value text take 59736 bytes, the text of 4
  // bytes on file takes 264: 60000 in all, so the next block is still read.
  // One byte more before it and the limit is passed.
  for (const auto& [before, fault] : {std::pair{std::size_t{59736}, UnitFault::None},
                                      std::pair{std::size_t{59738}, UnitFault::BlocksTooLarge}}) {
    std::vector<BlockDescription> blocks(4, BlockDescription{300, ByteString(992, 1)});
    blocks[0].payload.resize(before - 3 * 1000 - 8);
    blocks.push_back(TextBlock("8"));
    test::ByteFile source(Object(31, blocks));
    UnitReader reader(source.File());
    reader.ReadUnit();
    EXPECT_EQ(reader.Fault(), fault) << before;
  }
}

// An arc's cache of 16 bytes follows its fifth block: with 59990 bytes of
// blocks before it the terminator is no longer read. A line has no cache.
TEST(UnitReader, CacheCountsTowardTheLimit) {
  std::vector<BlockDescription> blocks(4, BlockDescription{300, ByteString(992, 1)});
  blocks.push_back({300, ByteString(59990 - 4000 - 8, 1)});
  for (const auto& [type, fault] : {std::pair{std::int16_t{0}, UnitFault::None},
                                    std::pair{std::int16_t{6}, UnitFault::BlocksTooLarge}}) {
    test::ByteFile source(Object(type, blocks));
    UnitReader reader(source.File());
    reader.ReadUnit();
    EXPECT_EQ(reader.Fault(), fault) << type;
  }
}

struct NonFiniteCase {
  const char* name;
  std::function<ByteString()> unit;
  friend std::ostream& operator<<(std::ostream& out, const NonFiniteCase& c) { return out << c.name; }
};

class NonFiniteValue : public ::testing::TestWithParam<NonFiniteCase> {};

// The reader takes such units; the caller finds them out.
TEST_P(NonFiniteValue, IsReadAndFoundOut) {
  test::ByteFile source(GetParam().unit());
  UnitReader reader(source.File());
  EXPECT_GT(reader.ReadUnit(), 0);
  EXPECT_EQ(reader.Fault(), UnitFault::None);
  EXPECT_TRUE(HoldsNonFiniteValue(reader));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, NonFiniteValue,
    ::testing::Values(
        NonFiniteCase{"PointX", [] { return Object(0, {PointBlock(1, kNaN, 0.0), PointBlock(2, 1.0, 1.0)}); }},
        NonFiniteCase{"PointY", [] { return Object(0, {PointBlock(1, 0.0, 0.0), PointBlock(2, 1.0, -kInfinity)}); }},
        NonFiniteCase{"Sense", [] {
                        ObjectDescription arc = testkit::CatalogueObjects()[8];
                        arc.blocks[4] = RealBlock(101, kInfinity);
                        return testkit::ObjectUnit(arc);
                      }},
        NonFiniteCase{"ArcPiece", [] { return Object(12, {PointBlock(1, 0, 0), PointBlock(9, 1, 1),
                                                             testkit::TwoRealsBlock(102, 1.0, kNaN)}); }},
        NonFiniteCase{"PointBlockTooShort",
                      [] { return Object(0, {BlockDescription{1, ByteString(8, 0)}, PointBlock(2, 1, 1)}); }},
        NonFiniteCase{"HeadLineWidth",
                      [] {
                        ObjectDescription line = testkit::CatalogueObjects()[0];
                        line.head.attributes.lineWidth = kNaN;
                        return testkit::ObjectUnit(line);
                      }},
        NonFiniteCase{"InsertionPlacement",
                      [] { return Insertion({1, 0, 0, 1, kInfinity, 0}); }},
        NonFiniteCase{"DimensionHeight",
                      [] {
                        testkit::DimensionStyle style;
                        style.mainHeight = kNaN;
                        ObjectDescription dimension = testkit::CatalogueObjects()[25];
                        dimension.blocks.back() = testkit::DimensionStyleBlock(style);
                        return testkit::ObjectUnit(dimension);
                      }},
        NonFiniteCase{"TextPlacement", [] {
                        testkit::TextStyle style;
                        style.placement[5] = kNaN;
                        return Object(35, {TextBlock("A"), testkit::TextStyleBlock(style)});
                      }}));

// Damaged copies of a body of every object type: the reader ends each in
// an end unit or a fault, never outside its buffer.
TEST(UnitReader, DamagedBodiesEndInAFault) {
  std::vector<ByteString> units;
  for (const ObjectDescription& object : testkit::CatalogueObjects()) units.push_back(testkit::ObjectUnit(object));
  const ByteString body = Concat(units);
  std::mt19937 random(1997);
  for (int round = 0; round < 200; ++round) {
    ByteString damaged = body;
    damaged.resize(std::uniform_int_distribution<std::size_t>(0, body.size())(random));
    for (int flip = 0; flip < 4 && !damaged.empty(); ++flip)
      damaged[std::uniform_int_distribution<std::size_t>(0, damaged.size() - 1)(random)] =
          static_cast<std::uint8_t>(random());
    test::ByteFile source(damaged);
    UnitReader reader(source.File());
    std::int32_t result = 1;
    while (result > 0) {
      result = reader.ReadUnit();
      if (result > 0) HoldsNonFiniteValue(reader);
    }
    EXPECT_EQ(result < 0, reader.Fault() != UnitFault::None) << round;
  }
}

}  // namespace
}  // namespace kw
