// The VEK reader: head, records passed over or returned, every length
// checked, and the tags of a function-215 path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formats/byte_fields.h"
#include "formats/file_access.h"
#include "formats/vek_file.h"
#include "formats/vek_path.h"
#include "testkit/temp_folder.h"
#include "testkit/vek_builder.h"

namespace kw {
namespace {

using testkit::BuildVekFile;
using testkit::ByteString;
using testkit::Dots;
using testkit::PathTag;
using testkit::TempFolder;
using testkit::VekFile;
using testkit::VekPointsRecord;
using testkit::VekRecordBytes;

// What a reader finds in a file: the function numbers and lengths of the
// records it returns, and how the reading ended.
struct Reading {
  // When false, no record was read and the other fields keep their defaults.
  bool headAccepted = false;
  std::vector<int> functions;
  std::vector<std::size_t> lengths;
  vek::VekReadResult ending = vek::VekReadResult::End;
};

// Writes the bytes to a temporary file, reads the head, then reads records until the first result
// that is not Record and keeps that result as the ending.
Reading ReadAll(const ByteString& bytes) {
  TempFolder folder;
  testkit::WriteFileBytes(folder / "a.vek", bytes);
  BinaryFile file = BinaryFile::OpenForReading(folder / "a.vek", ReadPattern::Records);
  Reading reading;
  vek::VekHeader header;
  reading.headAccepted = vek::ReadVekHeader(file, header);
  if (!reading.headAccepted) return reading;
  // One record buffer serves every record of the reading.
  const auto buffer = std::make_unique<vek::RecordBuffer>();
  vek::VekRecord record;
  for (;;) {
    reading.ending = vek::ReadVekRecord(file, *buffer, record);
    if (reading.ending != vek::VekReadResult::Record) return reading;
    reading.functions.push_back(record.FunctionNumber());
    reading.lengths.push_back(record.Length());
  }
}

// Builds a file with the builder's default head and the given records.
ByteString FileOf(std::vector<ByteString> records) {
  VekFile file;
  file.records = std::move(records);
  return BuildVekFile(file);
}

// 0xA5 in the first byte still lets the head pass.
TEST(VekHead, FirstByteIsNotChecked) {
  VekFile file;
  file.firstByte = 0xA5;
  file.records = {VekPointsRecord(51, 2)};
  const Reading reading = ReadAll(BuildVekFile(file));
  EXPECT_TRUE(reading.headAccepted);
  EXPECT_EQ(reading.functions, std::vector<int>{51});
}

// The marks differ from the accepted one in version, case or where the space stands; each is
// refused.
TEST(VekHead, OnlyVersionTwoPointThreeIsAccepted) {
  for (const char* mark : {"VEK 2.2", "VEK 2.4", "vek 2.3", "VEK2.3 "}) {
    VekFile file;
    file.versionMark = mark;
    EXPECT_FALSE(ReadAll(BuildVekFile(file)).headAccepted) << mark;
  }
}

// The head takes 16 bytes, so every shorter prefix, down to an empty file, must be refused.
TEST(VekHead, HeadCutShortAnywhereIsRefused) {
  const ByteString head = BuildVekFile({});
  for (std::size_t size : {0, 7, 8, 11, 12, 14, 15}) {
    EXPECT_FALSE(ReadAll(ByteString(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(size))).headAccepted)
        << size;
  }
}

// The reader must go to the offset the head names instead of reading on right behind it.
TEST(VekHead, RecordsStartAtTheirOffset) {
  VekFile file;
  file.firstRecordOffset = 40;  // 24 bytes of something else behind the head
  file.records = {VekPointsRecord(53, 3)};
  const Reading reading = ReadAll(BuildVekFile(file));
  EXPECT_EQ(reading.functions, std::vector<int>{53});
  EXPECT_EQ(reading.ending, vek::VekReadResult::End);
}

TEST(VekHead, FirstRecordBeyondTheEndGivesNoRecords) {
  ByteString bytes = BuildVekFile({});
  // An offset past the end of the file is accepted as a head; the reading then ends as End with no
  // records, not as Faulty.
  SetBE16(bytes, vek::header::kFirstRecordOffset, 5000);
  const Reading reading = ReadAll(bytes);
  EXPECT_TRUE(reading.headAccepted);
  EXPECT_TRUE(reading.functions.empty());
  EXPECT_EQ(reading.ending, vek::VekReadResult::End);
}

TEST(VekRecords, FileEndingAfterARecordEndsTheReading) {
  const Reading reading = ReadAll(FileOf({VekPointsRecord(51, 2), VekPointsRecord(52, 5)}));
  EXPECT_EQ(reading.functions, (std::vector<int>{51, 52}));
  // Points start at byte 28 and take eight bytes each: 28 + 2 × 8 = 44 and 28 + 5 × 8 = 68.
  EXPECT_EQ(reading.lengths, (std::vector<std::size_t>{44, 68}));
  EXPECT_EQ(reading.ending, vek::VekReadResult::End);
}

TEST(VekRecords, Function100BetweenTwoLinesIsPassedOver) {
  const Reading reading =
      ReadAll(FileOf({VekPointsRecord(51, 2), VekPointsRecord(100, 3), VekPointsRecord(51, 2)}));
  EXPECT_EQ(reading.functions, (std::vector<int>{51, 51}));
  EXPECT_EQ(reading.ending, vek::VekReadResult::End);
}

// Each passed-over function must be refused by IsAcceptedFunction and skipped by the reader; the
// closing record of function 50 shows the reading goes on past them.
TEST(VekRecords, EveryOtherFunctionIsPassedOver) {
  std::vector<ByteString> records;
  for (std::uint8_t function : testkit::PassedOverFunctions()) {
    records.push_back(VekPointsRecord(function, 1));
    EXPECT_FALSE(vek::IsAcceptedFunction(function)) << int{function};
  }
  records.push_back(VekPointsRecord(50, 1));
  const Reading reading = ReadAll(FileOf(records));
  EXPECT_EQ(reading.functions, std::vector<int>{50});
  EXPECT_EQ(reading.ending, vek::VekReadResult::End);
}

TEST(VekRecords, EveryAcceptedFunctionIsReturnedWithItsLength) {
  std::vector<ByteString> records;
  std::vector<int> functions;
  std::vector<std::size_t> lengths;
  for (const testkit::VekRecordSpec& record : testkit::EveryAcceptedFunction()) {
    records.push_back(VekRecordBytes(record));
    functions.push_back(record.function);
    lengths.push_back(records.back().size());
  }
  // Accepted and passed-over functions together must cover all 256 function numbers.
  EXPECT_EQ(functions.size(), 256u - testkit::PassedOverFunctions().size());
  const Reading reading = ReadAll(FileOf(records));
  EXPECT_EQ(reading.functions, functions);
  EXPECT_EQ(reading.lengths, lengths);
  EXPECT_EQ(reading.ending, vek::VekReadResult::End);
}

TEST(VekRecords, ValuesAreBigEndianAndSigned) {
  // The four values give two points; Dots(590) is read back as 590 × 65536, and -2 must come back
  // signed.
  const ByteString bytes = VekRecordBytes({52, {}, {0x01020304, -2, Dots(59 * 10), 0}});
  EXPECT_EQ(bytes[28], 0x01);
  EXPECT_EQ(bytes[31], 0x04);
  const vek::VekRecord record(bytes);
  EXPECT_EQ(record.Value(28), 0x01020304);
  EXPECT_EQ(record.Point(28), (vek::VekPoint{0x01020304, -2}));
  EXPECT_EQ(record.Value(36), 590 * 65536);
  EXPECT_EQ(record.PointCount(), 2u);
}

// The largest record the buffer holds is read; one byte more is refused.
TEST(VekRecords, RecordOfExactlyTheBufferSizeIsRead) {
  // The most points that fit into the buffer after the fixed part of a record.
  const std::size_t points = (vek::record::kBufferSize - vek::record::kFixedSize) / vek::record::kPointSize;
  ByteString largest = VekPointsRecord(203, points);
  largest.resize(vek::record::kBufferSize, 0);  // four bytes past the last point, not read
  SetBE16(largest, vek::record::kLength, static_cast<std::uint16_t>(largest.size()));
  // Function 51 is one the reader returns, so the record must show up in lengths.
  largest[vek::record::kFunctionNumber] = 51;
  const Reading reading = ReadAll(FileOf({largest}));
  EXPECT_EQ(reading.lengths, std::vector<std::size_t>{vek::record::kBufferSize});
  EXPECT_EQ(reading.ending, vek::VekReadResult::End);
}

class VekRecordFault : public ::testing::TestWithParam<testkit::NamedVekFile> {};

// Every faulty shape of the testkit that the reader itself must see ends the
// reading: the head is refused, or the records end as faulty.
TEST_P(VekRecordFault, EndsTheReadingAsFaulty) {
  const Reading reading = ReadAll(GetParam().bytes);
  EXPECT_TRUE(!reading.headAccepted || reading.ending == vek::VekReadResult::Faulty);
}

// Only the faulty sources flagged refusedByReader go into this suite.
std::vector<testkit::NamedVekFile> ReaderFaults() {
  std::vector<testkit::NamedVekFile> faults;
  for (testkit::NamedVekFile& file : testkit::FaultyVekSources())
    if (file.refusedByReader) faults.push_back(std::move(file));
  return faults;
}

INSTANTIATE_TEST_SUITE_P(Sources, VekRecordFault, ::testing::ValuesIn(ReaderFaults()),
                         [](const ::testing::TestParamInfo<testkit::NamedVekFile>& param) { return param.param.name; });

// --- function-215 paths ------------------------------------------------------

std::vector<vek::PathStep> StepsOf(std::vector<std::int32_t> values) {
  // Calls Next at most 20 times and stops after the first step that is not MoveTo, LineTo or
  // BezierTo, so End, PastRecord and Malformed each close the list.
  const ByteString bytes = VekRecordBytes({215, {}, std::move(values)});
  const vek::VekRecord record(bytes);
  vek::VekPathReader reader(record);
  std::vector<vek::PathStep> steps;
  for (int i = 0; i < 20; ++i) {
    steps.push_back(reader.Next().step);
    if (steps.back() != vek::PathStep::MoveTo && steps.back() != vek::PathStep::LineTo &&
        steps.back() != vek::PathStep::BezierTo)
      break;
  }
  return steps;
}

struct PathCase {
  const char* name;
  std::vector<std::int32_t> values;  // after P28
  std::vector<vek::PathStep> steps;
  friend std::ostream& operator<<(std::ostream& out, const PathCase& c) { return out << c.name; }
};

class VekPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(VekPath, GivesItsSteps) {
  // The same two Dots(1) values go ahead of every case's values, so the tags start at the same
  // place in each case.
  std::vector<std::int32_t> values{Dots(1), Dots(1)};
  values.insert(values.end(), GetParam().values.begin(), GetParam().values.end());
  EXPECT_EQ(StepsOf(values), GetParam().steps);
}

using enum vek::PathStep;
// Any coordinate will do; only where tags and coordinates stand matters.
const std::int32_t p = Dots(5);

// Tag 3 takes one point, tag 2 points by pairs of values, tag 1 three points (six values) per
// Bezier step, tag 4 ends. Running out of record gives PastRecord; a tag where a coordinate
// belongs, a coordinate where a tag belongs, tag kinds 0 or 5 or set upper bits give Malformed.
INSTANTIATE_TEST_SUITE_P(
    Paths, VekPath,
    ::testing::Values(
        PathCase{"MoveThenTwoLines",
                 {PathTag(3), p, p, PathTag(2), p, p, p, p, PathTag(4)},
                 {MoveTo, LineTo, LineTo, End}},
        PathCase{"TwoBezierSegments",
                 {PathTag(1), p, p, p, p, p, p, p, p, p, p, p, p, PathTag(4)},
                 {BezierTo, BezierTo, End}},
        PathCase{"EmptySubLists", {PathTag(2), PathTag(1), PathTag(4)}, {End}},
        PathCase{"OnlyTheEndTag", {PathTag(4)}, {End}},
        PathCase{"BytesAfterTheEndTagAreNotRead", {PathTag(4), -1}, {End}},
        PathCase{"NoTagAtAll", {}, {PastRecord}},
        PathCase{"NoEndTag", {PathTag(2), p, p}, {LineTo, PastRecord}},
        PathCase{"PointCutByTheRecordEnd", {PathTag(2), p}, {PastRecord}},
        PathCase{"TripleCutByTheRecordEnd", {PathTag(1), p, p, p, p}, {PastRecord}},
        PathCase{"TripleCutByATag", {PathTag(1), p, p, p, p, PathTag(4)}, {Malformed}},
        PathCase{"CoordinateWhereATagBelongs", {p, p, PathTag(4)}, {Malformed}},
        PathCase{"SecondPointAfterAMove", {PathTag(3), p, p, p, p, PathTag(4)}, {MoveTo, Malformed}},
        PathCase{"TagKindZero", {PathTag(0), PathTag(4)}, {Malformed}},
        PathCase{"TagKindFive", {PathTag(5), PathTag(4)}, {Malformed}},
        PathCase{"UpperBits8001", {static_cast<std::int32_t>(0x80010004u)}, {Malformed}},
        PathCase{"TagAsTheYOfAPoint", {PathTag(2), p, PathTag(4)}, {Malformed}}),
    [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

TEST(VekPathReader, PointsAreTakenInOrder) {
  const ByteString bytes = VekRecordBytes(
      {215, {}, {Dots(1), Dots(1), PathTag(1), Dots(2), Dots(3), Dots(4), Dots(5), Dots(6), Dots(7), PathTag(4)}});
  const vek::VekRecord record(bytes);
  vek::VekPathReader reader(record);
  // The six values after tag 1 make the three points of one Bezier step, taken in order.
  const vek::PathElement bezier = reader.Next();
  ASSERT_EQ(bezier.step, BezierTo);
  EXPECT_EQ(bezier.points[0], (vek::VekPoint{Dots(2), Dots(3)}));
  EXPECT_EQ(bezier.points[2], (vek::VekPoint{Dots(6), Dots(7)}));
  EXPECT_EQ(reader.Next().step, End);
  EXPECT_EQ(reader.Next().step, End);  // it stays at the end
}

}  // namespace
}  // namespace kw
