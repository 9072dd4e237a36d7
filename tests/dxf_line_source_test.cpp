#include "CONVERT/DXFK3G/dxf_line_source.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/dxf_source_file.h"

namespace kw::dxfk3g {
namespace {

using namespace std::string_literals;

// What a file gives: its lines' texts and how the reading ended.
struct Split {
  std::vector<std::string> lines;
  LineResult end = LineResult::EndOfFile;
  bool operator==(const Split&) const = default;
};

Split ReadAll(std::string_view bytes, std::size_t capacity = LineSource::kDefaultCapacity) {
  test::DxfSourceFile source(bytes);
  LineSource lines(source.File(), capacity);
  Split split;
  std::string_view text;
  while ((split.end = lines.Next(text)) == LineResult::Line) split.lines.emplace_back(text);
  return split;
}

// The same rules, byte by byte and without a buffer, to hold the buffered
// reader against.
Split SplitByteByByte(std::string_view bytes) {
  Split split;
  std::size_t at = 0;
  char skip = 0;
  for (;;) {
    while (skip != 0 && at < bytes.size() && bytes[at] == skip) ++at;
    const std::size_t start = at;
    while (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n') {
      ++at;
      if (at - start > kMaxLineLength) {
        split.end = LineResult::TooLong;
        return split;
      }
    }
    if (at == bytes.size() && at == start) return split;
    const std::string line(bytes.substr(start, at - start));
    split.lines.push_back(line.substr(0, line.find('\0')));
    if (at == bytes.size()) return split;
    skip = bytes[at] == '\n' ? '\r' : '\n';
    ++at;
  }
}

// Files of lines from empty to the longest, with every kind of line end,
// zero bytes, tabs and other control bytes in them, split in buffers of
// every size from the smallest up: each line crosses the buffer's end at
// some place, and every split must be the same as without a buffer.
TEST(DxfLineSource, EveryBufferSizeSplitsAsByteByByte) {
  std::mt19937 random(20240517);
  const std::vector<std::string> ends{"\r\n", "\n", "\r", "\n\r", "\r\r", "\n\n", "\r\n\n\n", "\n\r\r"};
  for (int file = 0; file < 6; ++file) {
    std::string bytes;
    for (int line = 0; line < 400; ++line) {
      const std::size_t length = random() % 8 == 0 ? random() % 256 : random() % 12;
      for (std::size_t i = 0; i < length; ++i) {
        const unsigned pick = random() % 64;
        bytes += pick == 0 ? '\0' : pick == 1 ? '\t' : pick == 2 ? char(1 + random() % 12) : char('A' + pick % 26);
      }
      bytes += ends[random() % ends.size()];
    }
    if (file % 2 == 1) bytes += "EOF";  // a last line without a line end
    if (file == 5) bytes += std::string(300, 'X');  // too long at the end
    const Split expected = SplitByteByByte(bytes);
    ASSERT_GT(expected.lines.size(), 400u);
    for (const std::size_t capacity : {256u, 257u, 258u, 263u, 300u, 511u, 4096u})
      EXPECT_EQ(ReadAll(bytes, capacity), expected) << "file " << file << ", buffer " << capacity;
    EXPECT_EQ(ReadAll(bytes), expected) << "file " << file;
  }
}

TEST(DxfLineSource, LineEndsOfEveryKindReadAlike) {
  const std::vector<std::string> lines{"0", "SECTION", "2", "", "  999", "x y"};
  for (const std::string end : {"\r\n", "\n", "\r", "\n\r"}) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + end;
    EXPECT_EQ(ReadAll(bytes), (Split{lines, LineResult::EndOfFile})) << testing::PrintToString(end);
  }
  // A line end of the other kind after the complement: an empty line.
  EXPECT_EQ(ReadAll("a\r\rb\n\nc\r\n\r\nd\n\r\n\re"), (Split{{"a", "", "b", "", "c", "", "d", "", "e"}}));
}

TEST(DxfLineSource, LongestLineAndZeroBytes) {
  const std::string longest(255, 'A');
  struct Case {
    std::string bytes;
    Split split;
  };
  const Case cases[] = {
      {longest + "\r\nB\r\n", {{longest, "B"}}},
      {longest + "B\r\n", {{}, LineResult::TooLong}},
      {longest, {{longest}}},
      {longest + "B", {{}, LineResult::TooLong}},
      // A zero byte ends the text, its line goes on to its line end.
      {"EOF\0junk\r\nB\r\n"s, {{"EOF", "B"}}},
      {"\0\0\r\n"s, {{""}}},
      {std::string(250, 'A') + "\0"s + "BCDE\n", {{std::string(250, 'A')}}},
      {std::string(250, 'A') + "\0"s + "BCDEF\n", {{}, LineResult::TooLong}},
  };
  for (const Case& c : cases)
    for (const std::size_t capacity : {256u, 300u, 65536u})
      EXPECT_EQ(ReadAll(c.bytes, capacity), c.split) << testing::PrintToString(c.bytes) << ", buffer " << capacity;
}

TEST(DxfLineSource, EndOfFileEndsALastLineThatHoldsAByte) {
  EXPECT_EQ(ReadAll("0\r\nEOF"), (Split{{"0", "EOF"}}));
  EXPECT_EQ(ReadAll("0\r\nEOF\r\n"), (Split{{"0", "EOF"}}));
  EXPECT_EQ(ReadAll("0\r\n\r\n"), (Split{{"0", ""}}));
  EXPECT_EQ(ReadAll(""), (Split{}));
  EXPECT_EQ(ReadAll("\0"s), (Split{{""}}));
}

}  // namespace
}  // namespace kw::dxfk3g
