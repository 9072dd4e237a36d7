// Reads the body of a release-3 drawing one unit at a time into one fixed
// unit buffer, in the in-memory form the DXF exporter works on. Framing and
// heads are laid out in formats/entity_record.h and formats/unit_framing.h.
//
// In-memory form of a unit (offsets from the start of the buffer):
//   0      66     working fields of the drafting program: five i16 at 0, 2,
//                 4, 6, 8, set after each read to OBJ 0/-1/0/0/0, INS
//                 0/-1/-1/0/0, GEO and BLK all 0; the rest zero
//   66     H      the head as on file, H = the kind's fixed head size (OBJ
//                 32, GEO 6, BLK 126, INS 206); head bytes beyond a shorter
//                 head length L are zero
//   66+H   ...    the data blocks, each behind the one before:
//     0    4      link field, zero
//     4    2      u16 length in memory: the file length + 4 (the link field)
//     6    2      i16 type
//     8    ..     the payload as on file
// Object types 25..32 get their value text (the text piece at block 8 of 25
// and 28, 7 of 26 and 27, 9 of 29, 4 and 6 of 30, 4 of 31 and 32, counted
// from 0 in file order) widened to 264 bytes in memory, so that it can grow
// to 255 characters in place; longer file bytes are cut there. Some object
// types get an empty cache block (zero link and payload) inserted after a
// fixed block, which the exporter fills with derived geometry (see
// kCacheBlocks in unit_reader.cpp).
//
// The blocks of one unit may take at most 60000 bytes in memory, caches and
// widened texts included: the running total is checked before each block.
// A block whose file bytes would not fit the 65024-byte buffer is a fault.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/plane_geometry.h"
#include "formats/byte_fields.h"
#include "formats/entity_record.h"
#include "formats/file_access.h"
#include "formats/unit_framing.h"

namespace kw {

inline constexpr std::size_t kWidenedTextLength = 264;  // in memory, link field included
// The text a widened block holds: 255 characters and their zero.
inline constexpr std::size_t kTextPieceField = kWidenedTextLength - kBlockLinkSize - kBlockHeaderSize;

// Types of the cache blocks; each holds reals derived by the exporter.
namespace cache {
inline constexpr std::int16_t kArcSweep = -1;          // Arc, Sector, Segment: 1 real
inline constexpr std::int16_t kEllipticArc = -2;       // EllipticArc, -Sector, -Segment: 2 reals
inline constexpr std::int16_t kArrowLine = -3;         // 2 reals
inline constexpr std::int16_t kArrowArc = -4;          // 5 reals
inline constexpr std::int16_t kLinearDimension = -5;   // types 25, 26, 27: 118 bytes
inline constexpr std::int16_t kAngularDimension = -6;  // types 28, 29: 174 bytes
inline constexpr std::int16_t kLabel = -7;             // types 30, 31, 32: 28 bytes
}  // namespace cache

enum class UnitFault {
  None,
  EndOfFile,          // the file ended inside a unit head or a data block
  UnknownKind,        // a kind other than 0..3 and 999
  HeadLength,         // a head length below 4 or above the kind's head size
  BlockLength,        // a data block length below 4
  BlocksTooLarge,     // more than 60000 bytes of blocks in memory
  BlockBeyondBuffer,  // a data block that does not fit into the unit buffer
};

// One data block of the unit in memory. Fields() starts at the length word,
// so the offsets of the file layout (block::kPointX, text_style::...) hold;
// the length word holds the in-memory length.
class MemoryBlock {
 public:
  explicit MemoryBlock(Bytes inMemory) : bytes_(inMemory) {}

  std::int16_t Type() const { return GetI16(bytes_, kBlockLinkSize + kBlockType); }
  // In-memory length, the link field included.
  std::size_t Length() const { return bytes_.size(); }
  Bytes Fields() const { return bytes_.subspan(kBlockLinkSize); }

  // Whether the block holds `width` bytes at `offset` of Fields().
  bool Holds(std::size_t offset, std::size_t width) const;
  // A real at `offset` of Fields(); NaN when the block is too short to hold it.
  double Real(std::size_t offset) const;
  // An i16 at `offset` of Fields(); 0 when the block is too short to hold it.
  std::int16_t Word(std::size_t offset) const;
  // The point of a point block; NaN coordinates when the block is too short.
  Point PointValue() const { return {Real(block::kPointX), Real(block::kPointY)}; }
  // Writes a real at `offset` of Fields(), or the point of a point block;
  // nothing is written where the block is too short to hold the value.
  void SetReal(std::size_t offset, double value) const;
  void SetPointValue(Point point) const;
  // The zero-terminated text in a field of `width` bytes at `offset` of
  // Fields(): up to its zero, the block's end or width - 1 characters. The
  // default is the text piece of a text block, at most 255 characters (an
  // attribute block holds its tag in 32 bytes at 4 and its text at 36).
  std::string_view Text(std::size_t offset = kBlockHeaderSize, std::size_t width = kTextPieceField) const;

 private:
  Bytes bytes_;
};

class UnitReader {
 public:
  // Allocates the unit buffer; nothing more is allocated while reading.
  explicit UnitReader(BinaryFile& file);
  ~UnitReader();
  UnitReader(const UnitReader&) = delete;
  UnitReader& operator=(const UnitReader&) = delete;

  // Reads the next unit: 0 for an end unit, -1 for a fault (Fault() says
  // which), otherwise the bytes the unit occupies in memory: 66 + the head
  // length read + the in-memory lengths of its blocks, caches included. Once
  // a fault is set it stays, and every later call returns -1 at once.
  std::int32_t ReadUnit();
  UnitFault Fault() const { return fault_; }

  // The unit just read.
  std::uint16_t KindNumber() const { return kind_; }
  UnitKind Kind() const { return static_cast<UnitKind>(kind_); }
  std::uint16_t HeadLength() const { return headLength_; }
  // The head at its fixed size for the kind.
  ConstBytes Head() const;
  // OBJ: the object type at head offset 30.
  std::int16_t ObjectTypeNumber() const;
  // OBJ, BLK, INS: the attribute head at head offset 4.
  AttributeHead Attributes() const;
  // The blocks in memory, in order: caches and the terminator block included.
  // A block can be written: the exporter fills the caches and grows the
  // value texts in place.
  std::size_t BlockCount() const { return blockCount_; }
  MemoryBlock Block(std::size_t index) const;
  // The whole in-memory unit: working fields, head and blocks.
  ConstBytes Memory() const;

 private:
  struct Buffers;

  // Sets the fault; always false.
  bool Fail(UnitFault fault);
  bool ReadHead(std::size_t headSize);
  bool ReadBlocks(std::size_t headSize);
  void AddBlock(std::size_t offset);
  void ResetWorkingFields();

  BinaryFile& file_;
  std::unique_ptr<Buffers> buffers_;
  UnitFault fault_ = UnitFault::None;
  std::uint16_t kind_ = static_cast<std::uint16_t>(UnitKind::End);
  std::uint16_t headLength_ = 0;
  std::size_t blockCount_ = 0;
  std::size_t blockTotal_ = 0;
  std::size_t end_ = kUnitPrefixSize;
};

// True when a value the exporter draws from is not a finite number (NaN or
// infinite): the line width of an OBJ or INS head, the placement of an INS
// head, the coordinates of a point block (types 0..10), a real block (100,
// 101), the reals of an arc piece (102), the heights, the distance, the
// placement and the line width of the attribute head of a text style block.
// A value its block is too short to hold counts as not finite.
bool HoldsNonFiniteValue(const UnitReader& unit);

}  // namespace kw
