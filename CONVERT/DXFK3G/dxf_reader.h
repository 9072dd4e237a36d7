// The DXF file as a sequence of group pairs: a group code line and a value
// line each. The reader holds one pair, the current one, and walks the file
// once from its start; section, table and entity readers consume pairs
// through it and leave the group 0 that starts the next item as the current
// pair, its keyword looked up.
//
// Once the import's status is set, nothing more is read: every loop over
// pairs ends at once. Faults of the file itself (a line of more than 255
// characters, a group code line that is not a number, the end of the file
// before the pair 0 / EOF) set status 6, a read error status 5.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "CONVERT/DXFK3G/dxf_keywords.h"
#include "CONVERT/DXFK3G/dxf_line_source.h"
#include "CONVERT/DXFK3G/dxf_status.h"
#include "CONVERT/DXFK3G/group_numbers.h"
#include "formats/file_access.h"

namespace kw::dxfk3g {

class DxfReader {
 public:
  // Called before a pair is read whenever the lines read so far are a
  // multiple of 32 (0 included), with that count: where the import shows
  // its progress.
  using LinePulse = std::function<void(std::int32_t lines)>;

  DxfReader(BinaryFile& source, StickyStatus& status, LinePulse pulse = {},
            std::size_t bufferCapacity = LineSource::kDefaultCapacity);

  // Reads the next pair, passing over comment pairs (group 999).
  void ReadPair();
  // Sets the current keyword from the current value.
  void LookUpKeyword();
  // Passes over pairs up to the next group 0 SECTION followed by a group 2
  // and gives the section's name as a keyword (None for a name that is no
  // keyword); Keyword::Eof when a group 0 EOF comes first; None once the
  // status is set.
  Keyword FindSection();
  // Passes over the current item: reads pairs up to the next group 0 and
  // looks up its keyword.
  void SkipItem();

  std::int16_t GroupCode() const { return groupCode_; }
  // The current value (at most 255 characters), valid until the next read.
  std::string_view GroupValue() const { return groupValue_; }
  Keyword CurrentKeyword() const { return keyword_; }
  std::int16_t GroupInt() const { return ParseGroupInt(groupValue_); }
  double GroupReal() const { return ParseGroupReal(groupValue_); }

  // The lines read so far, two per pair; on a failure, the number of the
  // last line read. Held at the largest 32-bit value.
  std::int32_t UnitCount() const;

 private:
  bool ReadLine(std::string_view& text) {
    const LineResult result = lines_.Next(text);
    if (result != LineResult::Line) return LineFailed(result);
    ++lineCount_;
    return true;
  }
  // Counts and reports a line that could not be read; always false but for
  // a line that was read.
  bool LineFailed(LineResult result);

  LineSource lines_;
  StickyStatus& status_;
  LinePulse pulse_;
  std::int64_t lineCount_ = 0;
  std::int16_t groupCode_ = 0;
  std::string_view groupValue_;
  Keyword keyword_ = Keyword::None;
};

}  // namespace kw::dxfk3g
