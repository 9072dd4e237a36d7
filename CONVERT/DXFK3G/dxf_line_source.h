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

#include <cstddef>
#include <cstdint>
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

class LineSource {
 public:
  // The buffer holds `capacity` bytes (at least one longest line and its
  // line end; less is taken as that).
  explicit LineSource(BinaryFile& source, std::size_t capacity = kDefaultCapacity);

  // Reads the next line. Its text lies in the buffer and stays valid until
  // the next call.
  LineResult Next(std::string_view& text);

  static constexpr std::size_t kDefaultCapacity = std::size_t{256} * 1024;

 private:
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
