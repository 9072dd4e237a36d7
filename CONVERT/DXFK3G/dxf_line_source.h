// The lines of a DXF file, split in one large buffer that is filled from the
// source in big reads and reused to the end.
//
// A line ends at a carriage return or a line feed, which is not part of it.
// After a line feed every carriage return that follows at once is passed
// over, after a carriage return every line feed: CR LF, LF, CR and LF CR
// files read alike, while two carriage returns in a row still end an empty
// line. The end of the file ends a last line that holds at least one byte;
// where it holds none there is no line. A line of more than 255 bytes is
// refused once 256 of its bytes lie in the buffer without a line end, so a
// file without line breaks is never read further than one buffer. A line's text stops at its first
// zero byte, as a zero-terminated line buffer would hold it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "formats/file_access.h"

namespace kw::dxfk3g {

inline constexpr std::size_t kMaxLineLength = 255;

enum class LineResult {
  Line,       // a line was read
  TooLong,    // more than kMaxLineLength bytes without a line end
  EndOfFile,  // the file ended before the first byte of a line
  ReadError,  // the source reported an error
};

namespace line_scan {

inline constexpr std::size_t kWord = 8;

// Eight bytes with the first in the lowest position, on every host.
inline std::uint64_t LoadLittleEndian(const std::uint8_t* at) {
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, at, kWord);
  } else {
    for (std::size_t i = kWord; i-- > 0;) word = (word << 8) | at[i];
  }
  return word;
}

// The first zero byte, carriage return or line feed from `at` on. The
// buffer's stop mark guarantees one; up to kWord bytes past it may be read.
//
// The search takes eight bytes at a time and marks those below 14 (which
// takes in all three): subtracting 14 from every byte sets the top bit of
// each byte below it, and `& ~word` drops the bytes that had it set before.
// A borrow only runs towards higher bytes, so the lowest mark is always a
// true one. Tabs and other control bytes below 14 are rare in DXF text and
// are stepped over one by one.
inline const std::uint8_t* FindLineByte(const std::uint8_t* at) {
  constexpr std::uint64_t kEveryByte = 0x0101010101010101;
  constexpr std::uint64_t kTopBits = 0x8080808080808080;
  for (;;) {
    const std::uint64_t word = LoadLittleEndian(at);
    const std::uint64_t below14 = (word - kEveryByte * 14) & ~word & kTopBits;
    if (below14 == 0) {
      at += kWord;
      continue;
    }
    at += static_cast<std::size_t>(std::countr_zero(below14)) / 8;
    if (*at == '\n' || *at == '\r' || *at == 0) return at;
    ++at;
  }
}

}  // namespace line_scan

class LineSource {
 public:
  // The buffer holds `capacity` bytes (at least one longest line and its
  // line end; less is taken as that).
  explicit LineSource(BinaryFile& source, std::size_t capacity = kDefaultCapacity);

  // Reads the next line. Its text lies in the buffer and stays valid until
  // the next call.
  LineResult Next(std::string_view& text) {
    // Nearly every line lies whole in the buffer, without a zero byte, with
    // its line end and the next line's first byte: read here at once. Until
    // it succeeds nothing is changed, so any other case starts afresh.
    if (skip_ == 0) {
      const std::uint8_t* const start = buffer_.get() + position_;
      const std::uint8_t* const end = line_scan::FindLineByte(start);
      const auto length = static_cast<std::size_t>(end - start);
      std::size_t next = position_ + length + 1;
      if (next < fill_ && *end != 0 && length <= kMaxLineLength) {
        const std::uint8_t other = *end == '\n' ? std::uint8_t{'\r'} : std::uint8_t{'\n'};
        while (next < fill_ && buffer_[next] == other) ++next;
        if (next < fill_) {
          text = std::string_view(reinterpret_cast<const char*>(start), length);
          position_ = next;
          return LineResult::Line;
        }
      }
    }
    return NextAnyCase(text);
  }

  static constexpr std::size_t kDefaultCapacity = std::size_t{256} * 1024;

 private:
  // Next for every case: lines at the buffer's end, zero bytes, overlong
  // lines, the end of the file.
  LineResult NextAnyCase(std::string_view& text);
  // Passes over the line ends that belong to the previous line's end.
  bool SkipLineEndRest();
  // Keeps the bytes from `position_` on, moved to the start of the buffer,
  // and fills the rest from the source; false on a read error.
  bool Refill();

  BinaryFile& source_;
  std::size_t capacity_;
  // capacity_ bytes, the stop mark after the filled part and room for the
  // word-wise search to look past it.
  std::unique_ptr<std::uint8_t[]> buffer_;
  std::size_t position_ = 0;  // where the next line starts
  std::size_t fill_ = 0;
  bool endOfFile_ = false;
  // The byte to pass over before the next line (0: none).
  std::uint8_t skip_ = 0;
};

}  // namespace kw::dxfk3g
