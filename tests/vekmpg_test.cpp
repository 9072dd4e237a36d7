// VEKMPG: VEK vector files to MPG drawings, end to end through kwconv.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "CONVERT/VEKMPG/vek_to_mpg.h"
#include "CONVERT/deliverables.h"
#include "base/plane_geometry.h"
#include "fake_ui.h"
#include "formats/byte_fields.h"
#include "formats/file_access.h"
#include "formats/unit_framing.h"
#include "kwconv_runner.h"
#include "testkit/temp_folder.h"
#include "testkit/vek_builder.h"

namespace kw {
namespace {

using testkit::ByteString;
using testkit::Dots;
using testkit::PathTag;
using testkit::TempFolder;
using testkit::VekAttributes;
using testkit::VekFile;
using testkit::VekRecordBytes;
using testkit::VekRecordSpec;

// Printed on standard output after a run, even when the source is refused (see the faulty-source
// test).
constexpr const char* kDone = "Konvertierung beendet.\n";
// Size of the drawing head; the first object record starts at this offset.
constexpr std::size_t kHeadSize = 796;

// Wraps ready-made record bytes into a VEK file; an empty list gives a file with a head only.
ByteString FileOf(std::vector<ByteString> records) {
  VekFile file;
  file.records = std::move(records);
  return BuildVekFile(file);
}

// Builds each record from its spec with VekRecordBytes, then wraps them with the overload above.
ByteString FileOf(const std::vector<VekRecordSpec>& specs) {
  std::vector<ByteString> records;
  for (const VekRecordSpec& record : specs) records.push_back(VekRecordBytes(record));
  return FileOf(records);
}

struct Conversion {
  test::KwconvRun run;
  ByteString mpg;  // empty when no target was written
};

// Converts `vek` as plan.vek into plan.mpg with the extra arguments given.
Conversion Convert(const ByteString& vek, std::vector<std::string> options = {}) {
  TempFolder folder;
  testkit::WriteFileBytes(folder / "plan.vek", vek);
  std::vector<std::string> arguments{"VEKMPG"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back(folder / "plan.vek");
  arguments.push_back(folder / "plan.mpg");
  Conversion conversion{test::RunKwconvWith(arguments), {}};
  // The target is read only if it exists, so an empty mpg means no file was left behind.
  if (std::filesystem::exists(folder / "plan.mpg")) conversion.mpg = testkit::ReadFileBytes(folder / "plan.mpg");
  return conversion;
}

// --- reading an MPG drawing back -------------------------------------------

struct Slot {
  std::uint16_t flags = 0;
  double x = 0.0;
  double y = 0.0;
  ByteString bytes;  // the 18 bytes
};

// One object record: a 90-byte head followed by its slots. The head holds RecordSize at 12, type
// at 60, layer at 62, line style at 86 and line width at 88.
struct Object {
  ByteString bytes;  // the whole record
  std::uint32_t recordSize = 0;
  std::uint16_t type = 0;
  std::uint16_t layer = 0;
  std::uint16_t lineStyle = 0;
  std::int16_t lineWidth = 0;
  std::vector<Slot> slots;
};

// Walks the records from offset 796 while a whole 90-byte head remains, stepping by each record's
// RecordSize.
std::vector<Object> ObjectsOf(const ByteString& mpg) {
  std::vector<Object> objects;
  for (std::size_t offset = kHeadSize; offset + 90 <= mpg.size();) {
    const ConstBytes rest = ConstBytes(mpg).subspan(offset);
    Object object;
    object.recordSize = GetU32(rest, 12);
    // A size below 90 or past the end stops the walk with a failure; a size of 0 would otherwise
    // never advance the offset.
    if (object.recordSize < 90 || object.recordSize > rest.size()) {
      ADD_FAILURE() << "record at " << offset << " has RecordSize " << object.recordSize;
      break;
    }
    object.bytes.assign(rest.begin(), rest.begin() + object.recordSize);
    object.type = GetU16(object.bytes, 60);
    object.layer = GetU16(object.bytes, 62);
    object.lineStyle = GetU16(object.bytes, 86);
    object.lineWidth = GetI16(object.bytes, 88);
    // Slots fill the bytes behind the head in 18-byte steps, so a RecordSize of 126 gives two
    // slots.
    for (std::size_t s = 90; s + 18 <= object.recordSize; s += 18)
      object.slots.push_back({GetU16(object.bytes, s), GetF64(object.bytes, s + 2), GetF64(object.bytes, s + 10),
                              ByteString(object.bytes.begin() + static_cast<std::ptrdiff_t>(s),
                                         object.bytes.begin() + static_cast<std::ptrdiff_t>(s + 18))});
    objects.push_back(object);
    offset += object.recordSize;
  }
  return objects;
}

// Converts, then demands a clean run (exit code 0, no error text) before parsing the objects.
std::vector<Object> ConvertedObjects(const ByteString& vek, std::vector<std::string> options = {}) {
  const Conversion conversion = Convert(vek, std::move(options));
  EXPECT_EQ(conversion.run.exitCode, 0) << conversion.run.errors;
  EXPECT_EQ(conversion.run.errors, "");
  return ObjectsOf(conversion.mpg);
}

// A sheet point of a VEK point given in dots, at `dotsPerCm` dots per centimetre.
struct Mm {
  double x;
  double y;
};
// Scales dots to millimetres and moves dot (0, 0) to the sheet point (-105, 148.5); y grows
// downwards in dots but upwards on the sheet. At 59 dots per centimetre, 590 dots are 100 mm, so
// (590, 590) lands on (-5, 48.5).
Mm OnSheet(double xDots, double yDots, double dotsPerCm = 118) {
  return {xDots * 10.0 / dotsPerCm - 105.0, 148.5 - yDots * 10.0 / dotsPerCm};
}

// atan2 gives values in (-pi, pi]. Negative ones are shifted by a full turn so angles lie in [0,
// 2pi): straight down the sheet, -pi/2, becomes 3pi/2.
double Angle(Mm from, Mm to) {
  const double angle = std::atan2(to.y - from.y, to.x - from.x);
  return angle < 0 ? angle + kTwoPi : angle;
}

// Compares only the low byte of the flags, so the end-of-object bit 0x8000 does not matter here.
void ExpectPoint(const Slot& slot, Mm point, std::uint8_t role = 0) {
  EXPECT_EQ(slot.flags & 0xFF, role);
  EXPECT_NEAR(slot.x, point.x, 1e-9);
  EXPECT_NEAR(slot.y, point.y, 1e-9);
}

// --- the head ---------------------------------------------------------------

TEST(VekMpgHead, HeadOnlyFileGivesA796ByteDrawing) {
  // A file with no records at all.
  const Conversion conversion = Convert(FileOf(std::vector<ByteString>{}));
  EXPECT_EQ(conversion.run.exitCode, 0) << conversion.run.errors;
  EXPECT_EQ(conversion.run.errors, "");
  EXPECT_EQ(conversion.run.out, kDone);

  ByteString expected(kHeadSize, 0);
  // The identification starts at byte 0; the rest of its field stays zero.
  const std::string identification = "Kestrelwright MPG 1.00";
  std::copy(identification.begin(), identification.end(), expected.begin());
  expected[24] = 0x1C;  // TotalLength 796
  expected[25] = 0x03;
  expected[28] = 0x1C;  // head length 796
  expected[29] = 0x03;
  expected[736 + 6] = 0xF0;  // the double 1.0 at 736
  expected[736 + 7] = 0x3F;
  EXPECT_EQ(conversion.mpg, expected);
}

TEST(VekMpgHead, TotalLengthCountsEveryObject) {
  // A 2-point line (51) gives a record of 90 + 2 * 18 = 126 bytes, and a 3-point polyline (52) one
  // of 90 + 3 * 18 = 144 bytes.
  const ByteString mpg = Convert(FileOf({testkit::VekPointsRecord(51, 2), testkit::VekPointsRecord(52, 3)})).mpg;
  ASSERT_EQ(mpg.size(), kHeadSize + 126 + 144);
  // TotalLength at 24 equals the size of the whole file, head included.
  EXPECT_EQ(GetU32(mpg, 24), mpg.size());
}

// --- points -------------------------------------------------------------------

ByteString LineFromCornerTo(double dots) { return FileOf({VekRecordSpec{51, {}, {0, 0, Dots(dots), Dots(dots)}}}); }

TEST(VekMpgPoints, At150DpiTenCentimetresFromTheCorner) {
  // 590 dots at 59 dots per centimetre are 10 cm on each axis.
  const std::vector<Object> objects = ConvertedObjects(LineFromCornerTo(59 * 10), {"--dpi", "150"});
  ASSERT_EQ(objects.size(), 1u);
  ExpectPoint(objects[0].slots[0], {-105.0, 148.5});
  ExpectPoint(objects[0].slots[1], {-5.0, 48.5}, 0);
}

TEST(VekMpgPoints, At300DpiTheDistancesAreHalved) {
  // 300 dpi is the setting at start.
  for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--dpi", "300"}}) {
    // 590 dots at 118 per centimetre are 50 mm, so the line runs from (-105, 148.5) to (-55,
    // 98.5).
    const std::vector<Object> objects = ConvertedObjects(LineFromCornerTo(59 * 10), options);
    ASSERT_EQ(objects.size(), 1u);
    ExpectPoint(objects[0].slots[0], {-105.0, 148.5});
    ExpectPoint(objects[0].slots[1], {-55.0, 98.5});
  }
}

TEST(VekMpgPoints, EveryResolutionUsesItsDotsPerCentimetre) {
  // Each --dpi value with the dots per centimetre it is converted with.
  const std::vector<std::pair<std::string, double>> resolutions{
      {"150", 59}, {"180", 71}, {"200", 79}, {"300", 118}, {"360", 142}, {"400", 157}, {"600", 236}};
  for (const auto& [dpi, dotsPerCm] : resolutions) {
    const std::vector<Object> objects = ConvertedObjects(LineFromCornerTo(1000), {"--dpi", dpi});
    ASSERT_EQ(objects.size(), 1u) << dpi;
    ExpectPoint(objects[0].slots[1], OnSheet(1000, 1000, dotsPerCm));
  }
}

TEST(VekMpgPoints, NegativeAndLargestValuesStayOnTheLine) {
  // Raw VEK values are dots scaled by 65536, as the expected first point shows, and the int32
  // extremes must come through unchanged. The second point is -118 dots, or -10 mm, giving x -115;
  // its y of half a dot lies 5/118 mm below the top.
  const std::vector<Object> objects = ConvertedObjects(
      FileOf({VekRecordSpec{51, {}, {INT32_MIN, INT32_MAX, -Dots(118), Dots(0.5)}}}), {"--dpi", "300"});
  ASSERT_EQ(objects.size(), 1u);
  ExpectPoint(objects[0].slots[0], OnSheet(INT32_MIN / 65536.0, INT32_MAX / 65536.0));
  ExpectPoint(objects[0].slots[1], {-115.0, 148.5 - 5.0 / 118});
}

// --- attributes ---------------------------------------------------------------

TEST(VekMpgAttributes, LineOnLayerTwoBlackDashedHalfAMillimetre) {
  // Layer bit 4 is bit 2, giving layer 2. Colour byte 1 gives black, line kind 2 gives style 3,
  // and 5 tenths give width 50.
  VekAttributes attributes;
  attributes.layerBit = 4;
  attributes.colourByte = 1;
  attributes.lineKind = 2;
  attributes.lineWidthTenths = 5;
  const std::vector<Object> objects =
      ConvertedObjects(FileOf({VekRecordSpec{51, attributes, {Dots(10), Dots(20), Dots(30), Dots(40)}}}));
  ASSERT_EQ(objects.size(), 1u);
  const Object& line = objects[0];
  EXPECT_EQ(line.recordSize, 126u);
  EXPECT_EQ(line.type, 1);
  EXPECT_EQ(line.layer, 2);
  EXPECT_EQ(GetU32(line.bytes, 68), 0u);  // black
  EXPECT_EQ(line.lineStyle, 3);
  EXPECT_EQ(line.lineWidth, 50);
  ASSERT_EQ(line.slots.size(), 2u);
  ExpectPoint(line.slots[0], OnSheet(10, 20));
  ExpectPoint(line.slots[1], OnSheet(30, 40));
  EXPECT_EQ(line.slots[1].flags, 0x8000);
  // The rest of the head as written for every object.
  EXPECT_EQ(GetU16(line.bytes, 16), 90);
  for (std::size_t offset : {0, 4, 8}) EXPECT_EQ(GetU32(line.bytes, offset), 0u);
  for (std::size_t offset : {18, 26, 34, 42}) EXPECT_EQ(GetF64(line.bytes, offset), 0.0);
  for (std::size_t offset = 50; offset < 60; ++offset) EXPECT_EQ(line.bytes[offset], 0) << offset;
}

// One row of the parameterised mapping: the VEK attribute bytes and the head fields the object
// must show for them.
struct AttributeCase {
  const char* name;
  VekAttributes attributes;
  std::uint16_t layer;
  std::uint32_t lineColor;  // the four colour bytes read as one little-endian value
  std::uint32_t secondColor;
  std::uint32_t fillColor;
  std::uint16_t variant;
  std::uint16_t lineStyle;
  std::int16_t lineWidth;
  std::int16_t word64;
  std::int16_t word80;
  std::uint16_t fillMode;
  friend std::ostream& operator<<(std::ostream& out, const AttributeCase& c) { return out << c.name; }
};

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kBlue = 0x00FF0000;
// Repeats one grey level in the three low colour bytes, so Grey(128) is 0x808080.
constexpr std::uint32_t Grey(std::uint32_t g) { return g | g << 8 | g << 16; }

// Puts the eight attribute bytes into VekAttributes in its member order.
VekAttributes Attributes(std::uint8_t layerBit, std::uint8_t byte21, std::uint8_t colour, std::uint8_t byte23,
                         std::uint8_t fillMode, std::uint8_t pattern, std::uint8_t lineKind, std::uint8_t width) {
  return {layerBit, byte21, colour, byte23, fillMode, pattern, lineKind, width};
}

class VekMpgAttributeMapping : public ::testing::TestWithParam<AttributeCase> {};

// Each case converts a single line, so any value kept from an object before is a zero from the
// start of the conversion.
TEST_P(VekMpgAttributeMapping, FillsTheObjectHead) {
  const AttributeCase& c = GetParam();
  const std::vector<Object> objects = ConvertedObjects(FileOf({VekRecordSpec{51, c.attributes, {0, 0, 1, 1}}}));
  ASSERT_EQ(objects.size(), 1u);
  const ByteString& head = objects[0].bytes;
  EXPECT_EQ(GetU16(head, 62), c.layer);
  EXPECT_EQ(GetI16(head, 64), c.word64);
  EXPECT_EQ(GetI16(head, 66), 0);
  EXPECT_EQ(GetU32(head, 68), c.lineColor);
  EXPECT_EQ(GetU32(head, 72), c.secondColor);
  EXPECT_EQ(GetU32(head, 76), c.fillColor);
  EXPECT_EQ(GetI16(head, 80), c.word80);
  EXPECT_EQ(GetU16(head, 82), c.fillMode);
  EXPECT_EQ(GetU16(head, 84), c.variant);
  EXPECT_EQ(GetU16(head, 86), c.lineStyle);
  EXPECT_EQ(GetI16(head, 88), c.lineWidth);
}

// Layer, line style and width of values outside their lists are those of
// the object before: 0 for the first object of a conversion.
INSTANTIATE_TEST_SUITE_P(
    Records, VekMpgAttributeMapping,
    ::testing::Values(
        // Attributes: layer bit, byte 21, colour, byte 23, fill mode, pattern, line kind, width; then the
        // expected layer, line colour, second colour, fill colour, variant, style, width, words 64 and 80, fill mode.
        AttributeCase{"Plain", Attributes(1, 0, 1, 0, 0, 0, 0, 1), 0, kBlack, kWhite, kWhite, 0, 2, 10, 0, 0, 0},
        AttributeCase{"Layer1White", Attributes(2, 7, 0, 1, 2, 0, 1, 2), 1, kWhite, kWhite, kWhite, 0, 4, 20, 7, 1, 2},
        AttributeCase{"Layer3", Attributes(8, 255, 1, 2, 1, 0, 4, 9), 3, kBlack, kWhite, kWhite, 0, 9, 90, 255, 0, 1},
        AttributeCase{"Kind3Blue", Attributes(1, 0, 0, 0, 0, 0, 3, 1), 0, kBlue, kWhite, kWhite, 0, 3, 10, 0, 0, 0},
        AttributeCase{"Kind5", Attributes(1, 0, 1, 0, 0, 0, 5, 1), 0, kBlack, kWhite, kWhite, 0, 10, 10, 0, 0, 0},
        AttributeCase{"Kind6", Attributes(1, 0, 1, 0, 0, 0, 6, 1), 0, kBlack, kWhite, kWhite, 0, 6, 10, 0, 0, 0},
        AttributeCase{"Kind7", Attributes(1, 0, 1, 0, 0, 0, 7, 1), 0, kBlack, kWhite, kWhite, 0, 8, 10, 0, 0, 0},
        AttributeCase{"OutOfList", Attributes(3, 0, 1, 0, 0, 0, 8, 0), 0, kBlack, kWhite, kWhite, 0, 0, 0, 0, 0, 0},
        AttributeCase{"Grey1", Attributes(1, 0, 1, 0, 1, 1, 0, 1), 0, kBlack, Grey(243), Grey(243), 0, 2, 10, 0, 0, 1},
        AttributeCase{"Grey2", Attributes(1, 0, 1, 0, 1, 2, 0, 1), 0, kBlack, Grey(230), Grey(230), 0, 2, 10, 0, 0, 1},
        AttributeCase{"Grey3", Attributes(1, 0, 1, 0, 1, 3, 0, 1), 0, kBlack, Grey(218), Grey(218), 0, 2, 10, 0, 0, 1},
        AttributeCase{"Grey4", Attributes(1, 0, 1, 0, 1, 4, 0, 1), 0, kBlack, Grey(205), Grey(205), 0, 2, 10, 0, 0, 1},
        AttributeCase{"Grey5", Attributes(1, 0, 1, 0, 1, 5, 0, 1), 0, kBlack, Grey(192), Grey(192), 0, 2, 10, 0, 0, 1},
        AttributeCase{"Grey6", Attributes(1, 0, 1, 0, 1, 6, 0, 1), 0, kBlack, Grey(128), Grey(128), 0, 2, 10, 0, 0, 1},
        AttributeCase{"Black7", Attributes(1, 0, 1, 0, 1, 7, 0, 1), 0, kBlack, kBlack, kBlack, 0, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern8", Attributes(1, 0, 1, 0, 1, 8, 0, 1), 0, kBlack, kBlack, kWhite, 2, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern9", Attributes(1, 0, 1, 0, 1, 9, 0, 1), 0, kBlack, kBlue, kWhite, 2, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern10", Attributes(1, 0, 1, 0, 1, 10, 0, 1), 0, kBlack, kBlack, kWhite, 1, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern11", Attributes(1, 0, 1, 0, 1, 11, 0, 1), 0, kBlack, kBlue, kWhite, 1, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern12", Attributes(1, 0, 1, 0, 1, 12, 0, 1), 0, kBlack, kBlack, kWhite, 3, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern13", Attributes(1, 0, 1, 0, 1, 13, 0, 1), 0, kBlack, kBlue, kWhite, 3, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern14", Attributes(1, 0, 1, 0, 1, 14, 0, 1), 0, kBlack, kBlack, kWhite, 4, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern15", Attributes(1, 0, 1, 0, 1, 15, 0, 1), 0, kBlack, kBlue, kWhite, 4, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern16", Attributes(1, 0, 1, 0, 1, 16, 0, 1), 0, kBlack, kBlack, kWhite, 5, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern17", Attributes(1, 0, 1, 0, 1, 17, 0, 1), 0, kBlack, kBlue, kWhite, 5, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern18", Attributes(1, 0, 1, 0, 1, 18, 0, 1), 0, kBlack, kBlack, kWhite, 6, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern19", Attributes(1, 0, 1, 0, 1, 19, 0, 1), 0, kBlack, kBlue, kWhite, 6, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern20", Attributes(1, 0, 1, 0, 1, 20, 0, 1), 0, kBlack, kWhite, kBlack, 5, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern21", Attributes(1, 0, 1, 0, 1, 21, 0, 1), 0, kBlack, kWhite, kBlue, 5, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern22", Attributes(1, 0, 1, 0, 1, 22, 0, 1), 0, kBlack, kBlue, kBlue, 0, 2, 10, 0, 0, 1},
        AttributeCase{"Pattern255", Attributes(1, 0, 1, 0, 1, 255, 0, 1), 0, kBlack, kBlue, kBlue, 0, 2, 10, 0, 0, 1}),
    [](const ::testing::TestParamInfo<AttributeCase>& param) { return std::string(param.param.name); });

// Values outside their lists keep what the object before was given, also
// the fixed style and width of functions 109 to 114.
TEST(VekMpgAttributes, ValuesOutsideTheirListsKeepThoseOfTheObjectBefore) {
  // Layer bit 3 has two bits set, and line kind 8 and width 10 lie outside their lists.
  const VekAttributes outOfList = Attributes(3, 0, 1, 0, 0, 0, 8, 10);
  const std::vector<Object> objects = ConvertedObjects(FileOf({
      VekRecordSpec{51, Attributes(8, 0, 1, 0, 0, 0, 7, 9), {0, 0, 1, 1}},
      VekRecordSpec{51, outOfList, {0, 0, 1, 1}},
      VekRecordSpec{113, Attributes(2, 0, 1, 0, 0, 0, 0, 1), {0, 0, 1, 1}},
      VekRecordSpec{51, outOfList, {0, 0, 1, 1}},
  }));
  ASSERT_EQ(objects.size(), 4u);
  // Object 1: layer bit 8 gives layer 3, kind 7 gives style 8 and width 9 gives 90; object 2 keeps
  // these. Function 113 brings its fixed style 4 and width 25, with layer bit 2 giving layer 1.
  // Object 4 keeps those, not the values of object 1.
  const std::vector<std::tuple<int, int, int>> expected{{3, 8, 90}, {3, 8, 90}, {1, 4, 25}, {1, 4, 25}};
  for (std::size_t i = 0; i < objects.size(); ++i) {
    EXPECT_EQ(objects[i].layer, std::get<0>(expected[i])) << i;
    EXPECT_EQ(objects[i].lineStyle, std::get<1>(expected[i])) << i;
    EXPECT_EQ(objects[i].lineWidth, std::get<2>(expected[i])) << i;
  }
}

// What one conversion leaves in its buffers never reaches the next: the
// same file gives the same bytes, whatever was converted before, also in
// one folder run.
TEST(VekMpgAttributes, SameFileTwiceGivesTheSameBytes) {
  // first gives layer 3, style 8 and width 90. second has only out-of-list values (layer bit 0,
  // kind 9, width 0), so its object shows zeros only if nothing carries over from an earlier
  // conversion.
  const ByteString first = FileOf({VekRecordSpec{51, Attributes(8, 0, 1, 0, 0, 0, 7, 9), {0, 0, 1, 1}}});
  const ByteString second = FileOf({VekRecordSpec{51, Attributes(0, 0, 1, 0, 0, 0, 9, 0), {0, 0, 1, 1}}});
  // Converted before anything else, so it serves as the reference.
  const ByteString once = Convert(second).mpg;
  ASSERT_EQ(Convert(first).run.exitCode, 0);
  // The reference must come out again after first was converted in between.
  EXPECT_EQ(Convert(second).mpg, once);
  const std::vector<Object> objects = ObjectsOf(once);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].layer, 0);
  EXPECT_EQ(objects[0].lineStyle, 0);
  EXPECT_EQ(objects[0].lineWidth, 0);

  TempFolder source;
  TempFolder target;
  testkit::WriteFileBytes(source / "a.vek", first);
  testkit::WriteFileBytes(source / "b.vek", second);
  testkit::WriteFileBytes(source / "c.vek", second);
  // The folder run converts all three files in one process, and b.mpg and c.mpg must still match
  // the reference byte for byte.
  const test::KwconvRun run = test::RunKwconvWith({"VEKMPG", "--folder", source.Path(), target.Path()});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // Named with the lower-case extension, as the file dialog names them.
  const std::vector<std::string> written = ListMatchingFiles(target.Path(), "*.mpg");
  EXPECT_EQ(std::set<std::string>(written.begin(), written.end()),
            (std::set<std::string>{"a.mpg", "b.mpg", "c.mpg"}));
  // The set hides duplicates; the size check rules them out.
  ASSERT_EQ(written.size(), 3u);
  // a.mpg is skipped because its source differs.
  for (const std::string& name : written)
    if (name.front() != 'a') {
      EXPECT_EQ(testkit::ReadFileBytes(target / name), once) << name;
    }
}

// --- slots by function ----------------------------------------------------------

// The points of testkit::EveryAcceptedFunction, in dots.
const Mm A = OnSheet(100, 200);  // P28
const Mm B = OnSheet(300, 200);  // P36
const Mm C = OnSheet(200, 400);  // P44
const Mm D = OnSheet(100, 300);  // P52
const Mm E = OnSheet(250, 250);  // P60

// One expected slot: a point with its role, or two angles (role 16), or a
// polygon slot (role 48), or terminator codes (role 32).
struct Expected {
  std::uint8_t role;
  double x;
  double y;
  static Expected At(Mm p, std::uint8_t role = 0) { return {role, p.x, p.y}; }
  static Expected Angles(double a, double b) { return {16, a, b}; }
  // For role 48, x holds the angle and y the corner count. For role 32, x and y hold the P5 and P7
  // terminator codes.
  static Expected Polygon(double angle, int corners) { return {48, angle, static_cast<double>(corners)}; }
  static Expected Terminators(int p5, int p7) { return {32, static_cast<double>(p5), static_cast<double>(p7)}; }
};

struct FunctionCase {
  int function;
  std::uint16_t type;
  std::vector<Expected> slots;
};

// Gives the expected object type and slots for each function of testkit::EveryAcceptedFunction,
// with all points taken at 300 dpi.
std::vector<FunctionCase> FunctionTable() {
  using X = Expected;
  auto at = [](std::initializer_list<Mm> points) {
    std::vector<Expected> slots;
    for (Mm p : points) slots.push_back(X::At(p));
    return slots;
  };
  auto with = [](std::vector<Expected> slots, std::initializer_list<Expected> more) {
    slots.insert(slots.end(), more);
    return slots;
  };
  // Axis-parallel corners: bx has B's x and A's y, by has A's x and B's y, and cx and cy do the
  // same with C.
  const Mm bx{B.x, A.y}, by{A.x, B.y}, cx{C.x, A.y}, cy{A.x, C.y};
  std::vector<FunctionCase> table{
      {50, 1, at({A, A})},
      {51, 1, at({A, B})},
      {52, 4, at({A, B, C})},
      {53, 5, at({A, B, C})},
      {54, 6, at({A, C, B, D})},
      {55, 6, at({A, C, B, D})},
      {56, 6, at({A, C, B, D})},
      {57, 8, with(at({A, B, C, A, D}), {X::Polygon(Angle(A, C), 6)})},
      {58, 7, with(at({A, B, B}), {X::Polygon(Angle(A, B), 5)})},
      {59, 11, at({A, B, C, D})},
      {60, 13, with(at({A, C, B, D}), {X::Angles(Angle(D, A), Angle(D, C))})},
      {61, 10, at({A, B})},
      {62, 12, with(at({A, B, C, D}), {X::Angles(Angle(A, C), Angle(A, D))})},
      {63, 14, with(at({A, B, C, D}), {X::Angles(Angle(A, C), Angle(A, D))})},
      {64, 15, at({A, B, C})},
      {65, 16, with(at({A, B, C, D, E, D, E}), {X::Angles(Angle(A, D), Angle(A, E))})},
      {66, 20, at({A, B, C})},
      {67, 20, at({A, bx, by})},
      {68, 21, with(at({A, bx, by, C, D}), {X::Angles(Angle(A, C), Angle(A, D))})},
      {69, 22, with(at({A, bx, by, C, D}), {X::Angles(Angle(A, C), Angle(A, D))})},
      {70, 23, at({A, bx, by, cx, cy})},
      {71, 24, with(at({A, bx, by, cx, cy, D, E, D, E}),
                    {X::Angles(Angle(A, D), Angle(A, E)), X::Angles(Angle(A, D), Angle(A, E))})},
      {115, 50, with(at({A, B}), {X::Angles(Angle(A, B), 0.0), X::Terminators(1, 0)})},
      {116, 50, with(at({A, B}), {X::Angles(Angle(A, B), 0.0), X::Terminators(1, 1)})},
      {117, 50, with(at({A, B}), {X::Angles(Angle(A, B), 0.0), X::Terminators(0, 1)})},
      {126, 50, with(at({A, B}), {X::Angles(Angle(A, B), 0.0), X::Terminators(1, 1)})},
      {127, 50, with(at({A, B}), {X::Angles(Angle(A, B), 0.0), X::Terminators(1, 1)})},
      {128, 50, with(at({A, B}), {X::Angles(Angle(A, B), 0.0), X::Terminators(0, 1)})},
      {118, 51, with(at({A, B, C, D}), {X::Angles(Angle(A, C), Angle(A, D)), X::Terminators(1, 0)})},
      {119, 51, with(at({A, B, C, D}), {X::Angles(Angle(A, C), Angle(A, D)), X::Terminators(1, 1)})},
      {120, 51, with(at({A, B, C, D}), {X::Angles(Angle(A, C), Angle(A, D)), X::Terminators(0, 1)})},
      {129, 51, with(at({A, B, C, D}), {X::Angles(Angle(A, C), Angle(A, D)), X::Terminators(1, 1)})},
      {130, 51, with(at({A, B, C, D}), {X::Angles(Angle(A, C), Angle(A, D)), X::Terminators(1, 1)})},
      {132, 1, at({A, B})},
      {133, 1, at({A, B})},
      // B lies to the left of the line from A to C: the ends are exchanged.
      {134, 12, with(at({D, B, C, B}), {X::Angles(Angle(D, C), Angle(D, B))})},
      {135, 1, at({A, B})},
      {136, 30, at({A, B, C, D})},
      {215, 32, {X::At(OnSheet(10, 10), 1), X::At(OnSheet(20, 10), 2)}},
  };
  // Functions 109 to 114 become type-1 lines with two points, and 203 to 211 become type 40 with
  // two points.
  for (int f = 109; f <= 114; ++f) table.push_back({f, 1, at({A, B})});
  for (int f = 203; f <= 211; ++f) table.push_back({f, 40, at({A, B})});
  return table;
}

// The flags must be exactly the role, plus 0x8000 on the last slot only.
void ExpectSlot(const Slot& slot, const Expected& expected, bool last) {
  EXPECT_EQ(slot.flags, expected.role | (last ? 0x8000 : 0));
  // A polygon slot holds the angle as the double at 2 and the corner count as the word at 10, with
  // bytes 12 to 17 zero.
  if (expected.role == 48) {
    EXPECT_NEAR(slot.x, expected.x, 1e-12);
    EXPECT_EQ(GetI16(slot.bytes, 10), static_cast<std::int16_t>(expected.y));
    for (std::size_t i = 12; i < 18; ++i) EXPECT_EQ(slot.bytes[i], 0);
  } else if (expected.role == 32) {
    for (std::size_t p = 0; p < 8; ++p) {
      const int value = p == 5 ? static_cast<int>(expected.x) : p == 7 ? static_cast<int>(expected.y) : 0;
      EXPECT_EQ(GetI16(slot.bytes, 2 + 2 * p), value) << "P" << p;
    }
  } else {
    EXPECT_NEAR(slot.x, expected.x, 1e-9);
    EXPECT_NEAR(slot.y, expected.y, 1e-9);
  }
}

// Objects must come in record order. Each table row is erased once matched, so a function met
// twice fails the lookup and a row never met leaves the table non-empty.
TEST(VekMpgSlots, EveryFunctionGivesItsTypeAndSlots) {
  const std::vector<VekRecordSpec> specs = testkit::EveryAcceptedFunction();
  const std::vector<Object> objects = ConvertedObjects(FileOf(specs));
  ASSERT_EQ(objects.size(), specs.size());
  std::vector<FunctionCase> table = FunctionTable();
  for (std::size_t i = 0; i < specs.size(); ++i) {
    const int function = specs[i].function;
    const auto c =
        std::find_if(table.begin(), table.end(), [&](const FunctionCase& f) { return f.function == function; });
    ASSERT_NE(c, table.end()) << function;
    SCOPED_TRACE("function " + std::to_string(function));
    const Object& object = objects[i];
    EXPECT_EQ(object.type, c->type);
    ASSERT_EQ(object.slots.size(), c->slots.size());
    // 90 bytes plus 18 per slot, so a five-slot object is 180 bytes.
    EXPECT_EQ(object.recordSize, 90 + 18 * c->slots.size());
    for (std::size_t s = 0; s < object.slots.size(); ++s) {
      SCOPED_TRACE("slot " + std::to_string(s));
      ExpectSlot(object.slots[s], c->slots[s], s + 1 == object.slots.size());
    }
    table.erase(c);
  }
  EXPECT_TRUE(table.empty());
}

// Line kind 4 with width 9 alone would give style 9 and width 90; functions 109 to 114 replace
// both with their own values.
TEST(VekMpgSlots, FixedLinesReplaceStyleAndWidth) {
  std::vector<VekRecordSpec> specs;
  for (int f = 109; f <= 114; ++f)
    specs.push_back({static_cast<std::uint8_t>(f), Attributes(1, 0, 1, 0, 0, 0, 4, 9), {0, 0, 1, 1}});
  const std::vector<Object> objects = ConvertedObjects(FileOf(specs));
  ASSERT_EQ(objects.size(), 6u);
  // Functions 109 to 111 get styles 2, 4 and 6 at width 35; 112 to 114 get the same styles at
  // width 25.
  const std::uint16_t styles[] = {2, 4, 6, 2, 4, 6};
  const std::int16_t widths[] = {35, 35, 35, 25, 25, 25};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(objects[i].lineStyle, styles[i]) << 109 + i;
    EXPECT_EQ(objects[i].lineWidth, widths[i]) << 109 + i;
  }
}

TEST(VekMpgSlots, PolylineOfNPointsHasNSlots) {
  // 2217 points make a record of 90 + 18 * 2217 = 39996 bytes.
  for (std::size_t n : {1, 2, 7, 2217}) {
    const std::vector<Object> objects = ConvertedObjects(FileOf({testkit::VekPointsRecord(52, n)}));
    ASSERT_EQ(objects.size(), 1u) << n;
    EXPECT_EQ(objects[0].type, 4);
    EXPECT_EQ(objects[0].recordSize, 90 + 18 * n);
    ASSERT_EQ(objects[0].slots.size(), n);
    // Point i of the test record lies at (i, 2i) dots, so the last one is (n-1, 2(n-1)).
    ExpectPoint(objects[0].slots[n - 1], OnSheet(static_cast<double>(n - 1), 2.0 * static_cast<double>(n - 1)));
    EXPECT_EQ(objects[0].slots[n - 1].flags, 0x8000);
    if (n > 1) {
      // Only the last slot carries 0x8000.
      EXPECT_EQ(objects[0].slots[n - 2].flags, 0);
    }
  }
}

TEST(VekMpgSlots, CornerCountIsTheLowByte) {
  // The corner-count values are 0x12345608 and -1; only their low bytes, 8 and 0xFF, reach the
  // slot.
  const std::vector<Object> objects = ConvertedObjects(FileOf({
      VekRecordSpec{57, {}, {0, 0, Dots(1), 0, Dots(2), Dots(2), Dots(3), 0, 0x12345608}},
      VekRecordSpec{58, {}, {0, 0, Dots(1), 0, -1}},
  }));
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(GetI16(objects[0].slots.back().bytes, 10), 8);
  EXPECT_EQ(GetI16(objects[1].slots.back().bytes, 10), 255);
}

// A line with terminators 4 mm long gets the second kind at its start, one
// of 10 mm the first.
TEST(VekMpgSlots, TerminatorCodeByLineLength) {
  const double mm = 11.8;  // dots per millimetre at 300 dpi
  // Lines of 4, 10, 4.9 and 5.1 mm, laid along x or y.
  const std::vector<Object> objects = ConvertedObjects(FileOf({
      VekRecordSpec{115, {}, {Dots(100), Dots(100), Dots(100 + 4 * mm), Dots(100)}},
      VekRecordSpec{115, {}, {Dots(100), Dots(100), Dots(100), Dots(100 + 10 * mm)}},
      VekRecordSpec{117, {}, {Dots(100), Dots(100), Dots(100 + 4.9 * mm), Dots(100)}},
      VekRecordSpec{116, {}, {Dots(100), Dots(100), Dots(100 + 5.1 * mm), Dots(100)}},
  }));
  ASSERT_EQ(objects.size(), 4u);
  // Expected P5 and P7 codes: under 115, 4 mm gives (2, 0) and 10 mm gives (1, 0). Under 117, 4.9
  // mm gives (0, 2), and under 116, 5.1 mm gives (1, 1).
  const std::vector<std::pair<int, int>> codes{{2, 0}, {1, 0}, {0, 2}, {1, 1}};
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const Slot& terminators = objects[i].slots.back();
    // Role 32 with the end bit set: 0x20 | 0x8000.
    EXPECT_EQ(terminators.flags, 0x8020);
    EXPECT_EQ(GetI16(terminators.bytes, 12), codes[i].first) << i;
    EXPECT_EQ(GetI16(terminators.bytes, 16), codes[i].second) << i;
  }
}

TEST(VekMpgSlots, Function134KeepsItsEndsWhenP36LiesToTheRight) {
  // From P28 (0, 100) dots to P44 (0, 0) the line runs up the sheet; P36
  // (100, 50) lies to its right.
  const std::vector<Object> objects = ConvertedObjects(
      FileOf({VekRecordSpec{134, {}, {0, Dots(100), Dots(100), Dots(50), 0, 0, Dots(50), Dots(50)}}}));
  ASSERT_EQ(objects.size(), 1u);
  // The slots hold the centre, P36 twice, P44, then the two angles measured from the centre.
  const Mm centre = OnSheet(50, 50), p36 = OnSheet(100, 50), p44 = OnSheet(0, 0);
  const std::vector<Slot>& slots = objects[0].slots;
  ASSERT_EQ(slots.size(), 5u);
  ExpectPoint(slots[0], centre);
  ExpectPoint(slots[1], p36);
  ExpectPoint(slots[2], p36);
  ExpectPoint(slots[3], p44);
  EXPECT_NEAR(slots[4].x, Angle(centre, p36), 1e-12);
  EXPECT_NEAR(slots[4].y, Angle(centre, p44), 1e-12);
}

TEST(VekMpgSlots, PathOfMoveAndTwoLines) {
  const std::vector<Object> objects = ConvertedObjects(FileOf({VekRecordSpec{
      215,
      {},
      {Dots(10), Dots(10), PathTag(3), Dots(20), Dots(20), PathTag(2), Dots(30), Dots(20), Dots(30), Dots(30),
       PathTag(4)}}}));
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].type, 32);
  // Four point slots make 90 + 4 * 18 = 162 bytes.
  EXPECT_EQ(objects[0].recordSize, 162u);
  ASSERT_EQ(objects[0].slots.size(), 4u);
  ExpectPoint(objects[0].slots[0], OnSheet(10, 10), 1);
  ExpectPoint(objects[0].slots[1], OnSheet(20, 20), 1);
  ExpectPoint(objects[0].slots[2], OnSheet(30, 20), 2);
  ExpectPoint(objects[0].slots[3], OnSheet(30, 30), 2);
  EXPECT_EQ(objects[0].slots[3].flags, 0x8002);
}

TEST(VekMpgSlots, PathOfBezierSegments) {
  // Start point (1, 1) and tag 1, then the values 2 to 13 as six points, and tag 4.
  std::vector<std::int32_t> values{Dots(1), Dots(1), PathTag(1)};
  for (int i = 2; i < 14; ++i) values.push_back(Dots(i));
  values.push_back(PathTag(4));
  const std::vector<Object> objects = ConvertedObjects(FileOf({VekRecordSpec{215, {}, values}}));
  ASSERT_EQ(objects.size(), 1u);
  ASSERT_EQ(objects[0].slots.size(), 7u);
  // The start point has role 1, and the six points after it come as two groups with roles 4, 5 and
  // 6.
  const std::uint8_t roles[] = {1, 4, 5, 6, 4, 5, 6};
  for (std::size_t s = 0; s < 7; ++s) EXPECT_EQ(objects[0].slots[s].flags & 0xFF, roles[s]) << s;
  // The last point is built from the values 12 and 13.
  ExpectPoint(objects[0].slots[6], OnSheet(12, 13), 6);
}

// --- records passed over and refused ------------------------------------------

TEST(VekMpgRecords, Functions100And140ArePassedOverSilently) {
  // Functions 100 and 140 produce no object and no message, so the objects of 51 and 53 follow
  // each other directly.
  const Conversion conversion = Convert(FileOf({testkit::VekPointsRecord(51, 2), testkit::VekPointsRecord(100, 4),
                                                testkit::VekPointsRecord(140, 1), testkit::VekPointsRecord(53, 3)}));
  EXPECT_EQ(conversion.run.exitCode, 0);
  EXPECT_EQ(conversion.run.errors, "");
  EXPECT_EQ(conversion.run.out, kDone);
  const std::vector<Object> objects = ObjectsOf(conversion.mpg);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0].type, 1);
  EXPECT_EQ(objects[1].type, 5);
}

class VekMpgFaultySource : public ::testing::TestWithParam<testkit::NamedVekFile> {};

// Each named faulty file ends with exit code 1 and no target, yet the done line is still printed.
TEST_P(VekMpgFaultySource, IsNamedAndLeavesNoTarget) {
  const Conversion conversion = Convert(GetParam().bytes);
  EXPECT_EQ(conversion.run.exitCode, 1);
  // The message names the source in upper case, although the file is plan.vek.
  EXPECT_EQ(conversion.run.errors, "Die Datei\n\"PLAN.VEK\nist fehlerhaft.\n");
  EXPECT_EQ(conversion.run.out, kDone);
  EXPECT_TRUE(conversion.mpg.empty());
}

INSTANTIATE_TEST_SUITE_P(Sources, VekMpgFaultySource, ::testing::ValuesIn(testkit::FaultyVekSources()),
                         [](const ::testing::TestParamInfo<testkit::NamedVekFile>& param) { return param.param.name; });

class VekMpgUnconvertible : public ::testing::TestWithParam<testkit::NamedVekFile> {};

// A path or an arc that cannot be built fails the conversion: the message
// names the target, which is removed.
TEST_P(VekMpgUnconvertible, NamesTheTargetAndLeavesNone) {
  // Here the message names the target, PLAN.MPG, instead of the source.
  const Conversion conversion = Convert(GetParam().bytes);
  EXPECT_EQ(conversion.run.exitCode, 1);
  EXPECT_EQ(conversion.run.errors, "Die Datei\n\"PLAN.MPG\nist fehlerhaft.\n");
  EXPECT_TRUE(conversion.mpg.empty());
}

INSTANTIATE_TEST_SUITE_P(Sources, VekMpgUnconvertible, ::testing::ValuesIn(testkit::UnconvertibleVekSources()),
                         [](const ::testing::TestParamInfo<testkit::NamedVekFile>& param) { return param.param.name; });

// --- files --------------------------------------------------------------------

// The conversion shows the hourglass itself and restores the arrow before
// it reports a fault (after the message when a file cannot be opened).
TEST(VekMpgFiles, HourglassAroundTheConversion) {
  // Records the hourglass, the arrow and each dialog in the order they happen.
  struct BusyUi : test::FakeUi {
    void BeginBusy() override { events.push_back("busy"); }
    void EndBusy() override { events.push_back("arrow"); }
    int RunDialog(const DialogTemplate& dialog, DialogProcedure& procedure) override {
      events.push_back("message");
      return FakeUi::RunDialog(dialog, procedure);
    }
    std::vector<std::string> events;
  };
  TempFolder folder;
  testkit::WriteFileBytes(folder / "gut.vek", FileOf({testkit::VekPointsRecord(51, 2)}));
  // A line record with a single point, whose events show a message after the arrow.
  testkit::WriteFileBytes(folder / "bad.vek", FileOf({testkit::VekPointsRecord(51, 1)}));
  // gut.vek converts with no message, and bad.vek reports after the arrow is back. fehlt.vek is
  // never written, and its message comes while the hourglass is still shown.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"gut.vek", {"busy", "arrow"}},
      {"bad.vek", {"busy", "arrow", "message"}},
      {"fehlt.vek", {"busy", "message", "arrow"}},
  };
  for (const auto& [name, events] : cases) {
    BusyUi ui;
    Shell shell(*FindDeliverable("VEKMPG"), ui);
    vekmpg::ConvertFile(shell, folder / name, folder / "ziel.mpg");
    EXPECT_EQ(ui.events, events) << name;
  }
}

TEST(VekMpgFiles, DpiOnlyForVekMpgAndOnlyTheSevenValues) {
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.vek", FileOf(std::vector<ByteString>{}));
  // Each call is refused with exit code 2 and the usage text. The cases are a value not among the
  // seven, one with a leading zero, an empty value, a trailing --dpi with no value, and --dpi
  // given to another deliverable.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"VEKMPG", "--dpi", "301", folder / "a.vek", folder / "a.mpg"},
           {"VEKMPG", "--dpi", "0300", folder / "a.vek", folder / "a.mpg"},
           {"VEKMPG", "--dpi", "", folder / "a.vek", folder / "a.mpg"},
           {"VEKMPG", folder / "a.vek", folder / "a.mpg", "--dpi"},
           {"K2GK3G", "--dpi", "300", folder / "a.k2g", folder / "a.k3g"},
       }) {
    const test::KwconvRun run = test::RunKwconvWith(arguments);
    EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(arguments);
    EXPECT_NE(run.errors.find("usage: kwconv"), std::string::npos);
    // No refused call writes a target.
    EXPECT_FALSE(std::filesystem::exists(folder / "a.mpg"));
  }
  // The deliverable name is also accepted in lower case.
  const test::KwconvRun run = test::RunKwconvWith({"vekmpg", "--dpi", "600", folder / "a.vek", folder / "a.mpg"});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// --- the drawing chain -----------------------------------------------------------

// The kinds of the units of a drawing body, in order.
std::vector<std::uint16_t> UnitKinds(const ByteString& body) {
  TempFolder folder;
  testkit::WriteFileBytes(folder / "body", body);
  BinaryFile file = BinaryFile::OpenForReading(folder / "body");
  UnitFramingReader reader(file);
  std::vector<std::uint16_t> kinds;
  int sectionsEnded = 0;
  while (sectionsEnded < 3) {
    if (reader.ReadUnit() != FramingFault::None) {
      ADD_FAILURE() << "body ends after " << kinds.size() << " units";
      break;
    }
    kinds.push_back(reader.Kind());
    if (reader.Kind() == static_cast<std::uint16_t>(UnitKind::End)) ++sectionsEnded;
  }
  // Nothing may follow the third End: a one-byte read must return 0.
  ByteString after(1);
  EXPECT_EQ(file.ReadSome(after), 0u);  // nothing after the OBJECT section
  return kinds;
}

// A VEK file goes on through MPGK2G and K2GK3G into a release-3 drawing that
// holds one object unit per accepted record.
TEST(VekMpgChain, EveryAcceptedRecordBecomesOneUnitOfARelease3Drawing) {
  // Each accepted record is followed by a function-100 record, which must leave no trace in the
  // drawing.
  std::vector<ByteString> records;
  for (const VekRecordSpec& record : testkit::EveryAcceptedFunction()) {
    records.push_back(VekRecordBytes(record));
    records.push_back(testkit::VekPointsRecord(100, 2));  // passed over
  }
  const std::size_t accepted = testkit::EveryAcceptedFunction().size();
  TempFolder folder;
  testkit::WriteFileBytes(folder / "plan.vek", FileOf(records));

  test::KwconvRun run = test::RunKwconvWith({"VEKMPG", folder / "plan.vek", folder / "plan.mpg"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  run = test::RunKwconvWith({"MPGK2G", folder / "plan.mpg", folder / "plan.k2g"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // MPGK2G counts exactly the accepted records; the passed-over ones add nothing.
  EXPECT_EQ(run.out, "Konvertierung beendet. Es wurden " + std::to_string(accepted) + " Objekte konvertiert.\n");
  run = test::RunKwconvWith({"K2GK3G", folder / "plan.k2g", folder / "plan.k3g"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;

  const ByteString k3g = testkit::ReadFileBytes(folder / "plan.k3g");
  EXPECT_EQ(GetText(k3g, 0, 24), "Kestrelwright KVG 3.00");
  // The release-3 drawing ends with the body of the release-2 one, which
  // starts behind its head and 256 layers.
  const ByteString k2g = testkit::ReadFileBytes(folder / "plan.k2g");
  // 9950 + 256 * 64 = 26334 bytes of head and layers come before the body.
  constexpr std::size_t kK2gBodyStart = 9950 + 256 * 64;
  ASSERT_GT(k2g.size(), kK2gBodyStart);
  const ByteString body(k2g.begin() + kK2gBodyStart, k2g.end());
  ASSERT_GE(k3g.size(), body.size());
  // The body is compared with the last body.size() bytes of the release-3 file.
  EXPECT_TRUE(std::equal(body.begin(), body.end(), k3g.end() - static_cast<std::ptrdiff_t>(body.size())));

  // Two units of kind 999, one Obj unit per accepted record, then a final 999.
  std::vector<std::uint16_t> expected{999, 999};
  expected.insert(expected.end(), accepted, static_cast<std::uint16_t>(UnitKind::Obj));
  expected.push_back(999);
  EXPECT_EQ(UnitKinds(body), expected);
}

}  // namespace
}  // namespace kw
