// Reading the framing of a drawing or library body: units and their data
// blocks, with the limits that keep one unit inside one fixed buffer.
//
// Unit (EntityRecord):   u16 head length L (with these 4 bytes), u16 kind
//                        (0 OBJ, 1 GEO, 2 BLK, 3 INS, 999 end unit), L - 4
//                        further head bytes, then its data blocks.
// DataBlock:             u16 length (with its 4 header bytes, at least 4),
//                        i16 type, length - 4 bytes of payload. A block of
//                        type 999 (the 4 bytes 4, 999) ends a list.
//
// In memory every block takes 4 bytes more than on file (a link field); the
// blocks of one unit may take at most 60000 bytes that way, and a unit with
// its head must fit the 65024-byte unit buffer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "formats/byte_fields.h"
#include "formats/entity_record.h"
#include "formats/file_access.h"

namespace kw {

enum class UnitKind : std::uint16_t { Obj = 0, Geo = 1, Blk = 2, Ins = 3, End = 999 };

inline constexpr std::int16_t kTerminatorType = 999;
inline constexpr std::size_t kUnitBufferSize = 65024;
inline constexpr std::size_t kMaxBlockData = 60000;
inline constexpr std::size_t kUnitPrefixSize = 66;  // working fields in front of the head
inline constexpr std::size_t kBlockLinkSize = 4;

enum class FramingFault {
  None,
  EndOfFile,     // the file ended inside a unit or a block list
  UnitLength,    // a unit head length below 4 or beyond the buffer
  BlockLength,   // a data block length below 4
  DataTooLarge,  // the blocks of one unit take more than 60000 bytes or overflow the buffer
};

class UnitFramingReader {
 public:
  explicit UnitFramingReader(BinaryFile& file);

  // Reads a list of data blocks up to and including the terminator block,
  // as the library data or the blocks of the unit just read.
  FramingFault ReadDataBlocks();
  // Reads a unit: its 4-byte header and, unless it is an end unit or of an
  // unknown kind, the rest of its head and its data blocks.
  FramingFault ReadUnit();

  // The kind number of the unit just read.
  std::uint16_t Kind() const { return kind_; }
  // The name of the BLK unit just read, seen in the buffer until the next
  // read; bytes beyond a short head count as zero.
  std::string_view BlkName() const;

 private:
  BinaryFile& file_;
  std::uint16_t kind_ = 0;
  std::size_t headLength_ = 0;
  // Where the blocks of the current list start in the buffer.
  std::size_t blockStart_ = 0;
  std::unique_ptr<std::array<std::uint8_t, kUnitBufferSize>> buffer_;
};

}  // namespace kw
