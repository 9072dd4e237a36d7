/*
 * Builds VEK bytes in memory for tests. VekRecordBytes lays out one record's fixed fields and
 * big-endian values, VekPointsRecord and the local helpers feed it generated points, and
 * BuildVekFile puts a head in front and appends the records unchanged. EveryAcceptedFunction and
 * PassedOverFunctions describe well-formed input. FaultyVekSources and UnconvertibleVekSources
 * start from the same builders, then cut, pad or patch the bytes so that each named file breaks
 * one rule.
 */
#include "testkit/vek_builder.h"

#include <cmath>
#include <utility>

#include "formats/byte_fields.h"
#include "formats/vek_file.h"

namespace kw::testkit {

// Fixed point with 16 fractional bits, rounded to the nearest value: 1.5 dots gives 1.5 · 65536 =
// 98304.
std::int32_t Dots(double dots) { return static_cast<std::int32_t>(std::lround(dots * 65536.0)); }

// The top bit marks a tag and the kind sits in the low 16 bits: kind 4 gives 0x80000004, which is
// negative as an int32.
std::int32_t PathTag(std::uint16_t kind) { return static_cast<std::int32_t>(0x80000000u | kind); }

ByteString VekRecordBytes(const VekRecordSpec& record) {
  // The record is zero-filled, so bytes that no field sets stay zero; its size is the fixed part
  // plus one value slot per value.
  ByteString bytes(vek::record::kFixedSize + vek::record::kValueSize * record.values.size(), 0);
  SetBE16(bytes, vek::record::kLength, static_cast<std::uint16_t>(bytes.size()));
  bytes[vek::record::kFunctionNumber] = record.function;
  const VekAttributes& a = record.attributes;
  bytes[vek::record::kLayerBit] = a.layerBit;
  bytes[vek::record::kCarriedByte21] = a.byte21;
  bytes[vek::record::kColourByte] = a.colourByte;
  bytes[vek::record::kCarriedByte23] = a.byte23;
  bytes[vek::record::kFillMode] = a.fillMode;
  bytes[vek::record::kFillPattern] = a.fillPattern;
  bytes[vek::record::kLineKind] = a.lineKind;
  bytes[vek::record::kLineWidthTenths] = a.lineWidthTenths;
  for (std::size_t i = 0; i < record.values.size(); ++i)
    SetBE32(bytes, vek::record::kFirstValue + vek::record::kValueSize * i, static_cast<std::uint32_t>(record.values[i]));
  return bytes;
}

ByteString VekPointsRecord(std::uint8_t function, std::size_t pointCount, VekAttributes attributes) {
  VekRecordSpec record{function, attributes, {}};
  // For pointCount 2 the values are Dots(0), Dots(0), Dots(1), Dots(2), that is 0, 0, 65536,
  // 131072.
  for (std::size_t i = 0; i < pointCount; ++i) {
    record.values.push_back(Dots(static_cast<double>(i)));
    record.values.push_back(Dots(2.0 * static_cast<double>(i)));
  }
  return VekRecordBytes(record);
}

ByteString BuildVekFile(const VekFile& file) {
  constexpr std::size_t kHeadSize = vek::header::kFirstRecordOffset + 2;
  // The head is the offset field's position plus its two bytes. The buffer takes the larger of
  // that and firstRecordOffset, so a larger offset is padded with zeros and the records begin
  // exactly there.
  ByteString bytes(file.firstRecordOffset > kHeadSize ? file.firstRecordOffset : kHeadSize, 0);
  bytes[0] = file.firstByte;
  // At most seven characters are copied; a shorter mark leaves the rest of its field zero.
  for (std::size_t i = 0; i < file.versionMark.size() && i < 7; ++i)
    bytes[vek::header::kVersionMark + i] = static_cast<std::uint8_t>(file.versionMark[i]);
  SetBE16(bytes, vek::header::kFirstRecordOffset, file.firstRecordOffset);
  for (const ByteString& record : file.records) AppendBytes(bytes, record);
  return bytes;
}

std::vector<VekRecordSpec> EveryAcceptedFunction() {
  // Distinct points, in dots, so that no two coincide and no arc lacks its chord.
  const std::vector<std::int32_t> fivePoints{Dots(100), Dots(200), Dots(300), Dots(200), Dots(200), Dots(400),
                                             Dots(100), Dots(300), Dots(250), Dots(250)};
  // The five pairs in fivePoints are distinct points, and points(count) takes the first count of
  // them, so count may be at most 5.
  auto points = [&](std::size_t count) {
    return std::vector<std::int32_t>(fivePoints.begin(), fivePoints.begin() + static_cast<std::ptrdiff_t>(2 * count));
  };
  std::vector<VekRecordSpec> specs;
  auto add = [&](int function, std::vector<std::int32_t> values) {
    specs.push_back({static_cast<std::uint8_t>(function), {}, std::move(values)});
  };
  add(50, points(1));
  add(51, points(2));
  add(52, points(3));
  add(53, points(3));
  for (int f : {54, 55, 56}) add(f, points(4));
  std::vector<std::int32_t> polygon57 = points(4);
  // Function 57 reads four points followed by the count 6, and function 58 two points followed by
  // the count 5.
  polygon57.push_back(6);
  add(57, polygon57);
  std::vector<std::int32_t> polygon58 = points(2);
  polygon58.push_back(5);
  add(58, polygon58);
  for (int f : {59, 60}) add(f, points(4));
  add(61, points(2));
  for (int f : {62, 63}) add(f, points(4));
  add(64, points(3));
  add(65, points(5));
  add(66, points(3));
  add(67, points(2));
  for (int f : {68, 69}) add(f, points(4));
  add(70, points(3));
  add(71, points(5));
  for (int f = 109; f <= 117; ++f) add(f, points(2));
  for (int f = 118; f <= 120; ++f) add(f, points(4));
  for (int f = 126; f <= 128; ++f) add(f, points(2));
  for (int f : {129, 130}) add(f, points(4));
  for (int f : {132, 133}) add(f, points(2));
  add(134, points(4));
  add(135, points(2));
  add(136, points(4));
  for (int f = 203; f <= 211; ++f) add(f, points(2));
  // A start point (10, 10), a tag of kind 2, the point (20, 10) and a tag of kind 4, the kind the
  // sources below end their paths with.
  add(215, {Dots(10), Dots(10), PathTag(2), Dots(20), Dots(10), PathTag(4)});
  return specs;
}

std::vector<std::uint8_t> PassedOverFunctions() {
  std::vector<std::uint8_t> functions;
  // Inclusive ranges; {131, 131} contributes the single number 131.
  for (const auto& [first, last] : {std::pair{0, 49}, {72, 108}, {121, 125}, {131, 131}, {137, 202}, {212, 214},
                                    {216, 255}})
    for (int f = first; f <= last; ++f) functions.push_back(static_cast<std::uint8_t>(f));
  return functions;
}

namespace {

// Uses the default head: mark "VEK 2.3" and records from offset 16.
ByteString FileOf(std::vector<ByteString> records) {
  VekFile file;
  file.records = std::move(records);
  return BuildVekFile(file);
}

ByteString Line() { return VekPointsRecord(51, 2); }

// A record whose length field says `length` and which is that long.
ByteString RecordOfLength(std::uint8_t function, std::size_t length) {
  // Starts from a record with no points, then truncates or zero-pads it to `length` and rewrites
  // the length field to match.
  ByteString bytes = VekPointsRecord(function, 0);
  bytes.resize(length, 0);
  SetBE16(bytes, vek::record::kLength, static_cast<std::uint16_t>(length));
  return bytes;
}

ByteString Path(std::vector<std::int32_t> values) { return VekRecordBytes({215, {}, std::move(values)}); }

}  // namespace

std::vector<NamedVekFile> FaultyVekSources() {
  ByteString headOnly = FileOf({});
  ByteString cutHead = headOnly;
  // One byte short of the 16-byte head.
  cutHead.resize(15);
  VekFile version22;
  version22.versionMark = "VEK 2.2";
  ByteString cutRecord = FileOf({Line(), Line()});
  // Drops the last byte, so the second record's length field promises one byte more than the file
  // holds.
  cutRecord.pop_back();
  ByteString strayByte = FileOf({Line()});
  strayByte.push_back(0);
  // A record too short to hold a function number, after a record that is
  // passed over: the buffer still holds function 100 at offset 18.
  ByteString afterPassedOver = FileOf({VekPointsRecord(100, 3), RecordOfLength(51, 10), Line()});
  // The record fills the buffer exactly. The field is then raised by 2 and two zero bytes
  // appended, so the record is as long as it claims yet two bytes longer than the buffer.
  ByteString oversized = RecordOfLength(51, vek::record::kBufferSize);
  SetBE16(oversized, vek::record::kLength, static_cast<std::uint16_t>(vek::record::kBufferSize + 2));
  oversized.push_back(0);
  oversized.push_back(0);
  ByteString halfPoint = VekPointsRecord(52, 2);
  // Removing 4 bytes drops the y of the second point, and the length field is updated so that only
  // the point data is incomplete.
  halfPoint.resize(halfPoint.size() - 4);
  SetBE16(halfPoint, vek::record::kLength, static_cast<std::uint16_t>(halfPoint.size()));

  return {
      {"EmptyFile", {}},
      {"HeadCutShort", cutHead},
      {"VersionMarkEndingIn2", BuildVekFile(version22)},
      {"RecordCutShortByTheEnd", cutRecord},
      {"SingleByteAfterTheLastRecord", strayByte},
      {"RecordShorterThanItsFixedFields", FileOf({RecordOfLength(51, 27)})},
      {"RecordOfOnlyItsLength", FileOf({RecordOfLength(51, 2)})},
      {"RecordLengthZero", FileOf({ByteString{0, 0}})},
      {"ShortRecordAfterAPassedOverOne", afterPassedOver},
      {"RecordLongerThanTheBuffer", FileOf({oversized})},
      {"PassedOverRecordLongerThanTheBuffer", FileOf({[&] {
         ByteString passedOver = oversized;
         // 100 lies in the passed-over range 72 to 108, so the oversize must be caught even for a
         // record that is skipped.
         passedOver[vek::record::kFunctionNumber] = 100;
         return passedOver;
       }()})},
      {"LineWithoutItsPoints", FileOf({RecordOfLength(51, 28)})},
      {"LineWithOnlyOnePoint", FileOf({VekPointsRecord(51, 1)})},
      {"ArcWithOnlyThreePoints", FileOf({VekPointsRecord(118, 3)})},
      {"PolygonWithoutItsCornerCount", FileOf({VekPointsRecord(57, 4)})},
      {"PolylineWithoutPoints", FileOf({RecordOfLength(52, 28)})},
      {"PolylineEndingInHalfAPoint", FileOf({halfPoint})},
      {"PolylineTooLargeForTheObject", FileOf({VekPointsRecord(52, 2218)}), false},
      {"PointSetTooLargeForTheObject", FileOf({VekPointsRecord(211, 2218)}), false},
      {"PathWithoutItsStart", FileOf({RecordOfLength(215, 28)})},
      {"PathWithoutTags", FileOf({Path({Dots(1), Dots(1)})}), false},
      {"PathWithoutEndTag", FileOf({Path({Dots(1), Dots(1), PathTag(2), Dots(2), Dots(2), Dots(3), Dots(3)})}), false},
      {"PathPointCutByTheRecordEnd", FileOf({Path({Dots(1), Dots(1), PathTag(3), Dots(2)})}), false},
      {"PathTripleCutByTheRecordEnd",
       FileOf({Path({Dots(1), Dots(1), PathTag(1), Dots(2), Dots(2), Dots(3), Dots(3)})}), false},
      {"PathTooLargeForTheObject", [] {
         // A start point, a tag of kind 2, 2217 points and the end tag of kind 4, so the path
         // itself is well formed and only its size matters.
         std::vector<std::int32_t> values{Dots(1), Dots(1), PathTag(2)};
         for (int i = 0; i < 2217; ++i) {
           values.push_back(Dots(i));
           values.push_back(Dots(i));
         }
         values.push_back(PathTag(4));
         return FileOf({Path(values)});
       }(), false},
  };
}

std::vector<NamedVekFile> UnconvertibleVekSources() {
  // The first and third points are both (10, 10), the two chord points that coincide.
  VekRecordSpec arc{134, {}, {Dots(10), Dots(10), Dots(20), Dots(0), Dots(10), Dots(10), Dots(15), Dots(15)}};
  return {
      {"PathWithTagKind5", FileOf({Path({Dots(1), Dots(1), PathTag(5), PathTag(4)})})},
      {"PathWithTagKind0", FileOf({Path({Dots(1), Dots(1), PathTag(0), PathTag(4)})})},
      {"PathStartingWithACoordinate", FileOf({Path({Dots(1), Dots(1), Dots(2), Dots(2), PathTag(4)})})},
      {"PathWithTwoPointsAfterAMove",
       FileOf({Path({Dots(1), Dots(1), PathTag(3), Dots(2), Dots(2), Dots(3), Dots(3), PathTag(4)})})},
      {"PathWithUpperBits8001",
       FileOf({Path({Dots(1), Dots(1), static_cast<std::int32_t>(0x80010002u), Dots(2), Dots(2), PathTag(4)})})},
      {"PathTripleCutByATag",
       FileOf({Path({Dots(1), Dots(1), PathTag(1), Dots(2), Dots(2), Dots(3), Dots(3), PathTag(4)})})},
      {"ArcWhoseChordIsAPoint", FileOf({VekRecordBytes(arc)})},
  };
}

}  // namespace kw::testkit
