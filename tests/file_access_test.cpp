#include "formats/file_access.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "formats/legacy_file.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

// Reads of every size, from both kinds of reader, give the file's bytes in
// order: small pieces, pieces across the read-ahead buffer's refills, a
// piece larger than that buffer, and a short read at the end.
TEST(BinaryFile, RecordAndBlockReadersDeliverTheSameBytes) {
  std::vector<std::uint8_t> content(200003);
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  testkit::TempFolder folder;
  testkit::WriteFileBytes(folder / "data", content);

  for (const ReadPattern pattern : {ReadPattern::Blocks, ReadPattern::Records}) {
    BinaryFile file = BinaryFile::OpenForReading(folder / "data", pattern);
    std::vector<std::uint8_t> read;
    for (const std::size_t size : {3u, 65530u, 10u, 100000u, 4u}) {
      std::vector<std::uint8_t> piece(size);
      ASSERT_TRUE(file.ReadExact(piece)) << size;
      read.insert(read.end(), piece.begin(), piece.end());
    }
    std::vector<std::uint8_t> rest(content.size());
    const std::optional<std::size_t> last = file.ReadSome(rest);
    ASSERT_TRUE(last);
    read.insert(read.end(), rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(*last));
    EXPECT_EQ(read, content);
    EXPECT_EQ(file.ReadSome(rest), std::optional<std::size_t>(0));
    std::uint8_t one = 0;
    EXPECT_FALSE(file.ReadExact(Bytes(&one, 1)));

    ASSERT_TRUE(file.Seek(199999));
    std::uint8_t tail[4] = {};
    ASSERT_TRUE(file.ReadExact(tail));
    EXPECT_EQ(tail[3], content.back());
  }
}

// Legacy records are seen in place where they lie whole in the read-ahead
// buffer and copied where they cross one of its refills: the same bytes
// either way, and a file that ends inside a record is short.
TEST(BinaryFile, LegacyRecordsInPlaceOrCopiedAreTheirBytes) {
  std::vector<std::vector<std::uint8_t>> records;
  std::vector<std::uint8_t> content;
  for (std::size_t k = 0; content.size() < 300000; k = (k + 37) % 300) {
    std::vector<std::uint8_t> record(legacy::object::kHeadSize + legacy::slot::kSize * k);
    for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(i * 13 + records.size());
    SetU32(record, legacy::object::kRecordSize, static_cast<std::uint32_t>(record.size()));
    content.insert(content.end(), record.begin(), record.end());
    records.push_back(std::move(record));
  }
  content.resize(content.size() - 1);
  testkit::TempFolder folder;
  testkit::WriteFileBytes(folder / "records", content);

  BinaryFile file = BinaryFile::OpenForReading(folder / "records", ReadPattern::Records);
  std::vector<std::uint8_t> buffer(legacy::object::kBufferSize);
  for (std::size_t n = 0; n + 1 < records.size(); ++n) {
    ConstBytes record;
    ASSERT_EQ(legacy::ReadLegacyObject(file, buffer, record), legacy::RecordResult::Ok) << n;
    ASSERT_TRUE(std::equal(record.begin(), record.end(), records[n].begin(), records[n].end())) << n;
  }
  ConstBytes last;
  EXPECT_EQ(legacy::ReadLegacyObject(file, buffer, last), legacy::RecordResult::Short);
}

// A writer that builds in the write buffer gets room behind what it holds;
// what it keeps is written in order with the rest.
TEST(BinaryFile, WriteRoomBuildsInPlace) {
  testkit::TempFolder folder;
  BinaryFile file = BinaryFile::ForWriting(::open((folder / "out").c_str(), O_WRONLY | O_CREAT, 0644), 100);
  const std::vector<std::uint8_t> head(30, 1);
  ASSERT_TRUE(file.WriteExact(head));
  const Bytes room = file.WriteRoom(80);  // not behind the 30 bytes: they go out first
  ASSERT_EQ(room.size(), 80u);
  std::fill(room.begin(), room.end(), std::uint8_t{2});
  file.KeepWritten(50);
  EXPECT_TRUE(file.WriteRoom(101).empty());
  ASSERT_TRUE(file.WriteExact(std::vector<std::uint8_t>(5, 3)));
  ASSERT_TRUE(file.Close());

  std::vector<std::uint8_t> expected(30, 1);
  expected.insert(expected.end(), 50, 2);
  expected.insert(expected.end(), 5, 3);
  EXPECT_EQ(testkit::ReadFileBytes(folder / "out"), expected);
}

// Full buffers are written by a thread of their own while the next one
// fills: whatever the mix of small writes, rooms built in place, pieces
// larger than the buffer and seeks, the file holds the bytes in order.
TEST(BinaryFile, BuffersWrittenMeanwhileKeepTheirOrder) {
  testkit::TempFolder folder;
  BinaryFile file = BinaryFile::ForWriting(::open((folder / "out").c_str(), O_WRONLY | O_CREAT, 0644), 64);
  std::vector<std::uint8_t> expected;
  std::uint8_t next = 0;
  const auto piece = [&next](std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::uint8_t& byte : bytes) byte = next++;
    return bytes;
  };
  for (int round = 0; round < 200; ++round) {
    const std::vector<std::uint8_t> small = piece(static_cast<std::size_t>(1 + round % 50));
    ASSERT_TRUE(file.WriteExact(small));
    expected.insert(expected.end(), small.begin(), small.end());
    const std::vector<std::uint8_t> built = piece(static_cast<std::size_t>(10 + round % 40));
    const Bytes room = file.WriteRoom(built.size());
    ASSERT_EQ(room.size(), built.size());
    std::copy(built.begin(), built.end(), room.begin());
    file.KeepWritten(built.size());
    expected.insert(expected.end(), built.begin(), built.end());
    if (round % 37 == 0) {
      const std::vector<std::uint8_t> large = piece(150);
      ASSERT_TRUE(file.WriteExact(large));
      expected.insert(expected.end(), large.begin(), large.end());
    }
  }
  // A seek writes everything first: the bytes written after it land there.
  ASSERT_TRUE(file.Seek(3));
  ASSERT_TRUE(file.WriteExact(std::vector<std::uint8_t>{0xAA, 0xBB}));
  expected[3] = 0xAA;
  expected[4] = 0xBB;
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(testkit::ReadFileBytes(folder / "out"), expected);
}

// A buffer that fails while the next one fills fails the writes after it,
// the flush and the close: nothing reports success once a write has failed.
TEST(BinaryFile, AFailedWriteMeanwhileFailsWhatFollows) {
  BinaryFile file = BinaryFile::ForWriting(::open("/dev/full", O_WRONLY), 16);
  ASSERT_TRUE(file.IsOpen());
  const std::vector<std::uint8_t> bytes(10, 7);
  bool failed = false;
  for (int i = 0; i < 100 && !failed; ++i) failed = !file.WriteExact(bytes);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(file.WriteExact(bytes));
  EXPECT_TRUE(file.WriteRoom(4).empty());
  EXPECT_FALSE(file.Flush());
  EXPECT_FALSE(file.Close());

  BinaryFile once = BinaryFile::ForWriting(::open("/dev/full", O_WRONLY), 16);
  ASSERT_TRUE(once.WriteExact(std::vector<std::uint8_t>(12, 1)));
  ASSERT_TRUE(once.WriteExact(std::vector<std::uint8_t>(12, 2)));  // the first 12 go to the writer
  EXPECT_FALSE(once.Flush());
}

}  // namespace
}  // namespace kw
