#include "formats/file_access.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kw
