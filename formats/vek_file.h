// VEK vector files (.vek), version 2.3: a foreign vector graphic made of
// numbered drawing functions with coordinates in raster dots of an output
// device. A short head, then variable-length records up to the end of the
// file (there is no end mark). Every multi-byte integer is big-endian.
//
// VekHeader:
//   offset width  meaning
//   0      1      not read
//   1      7      version mark "VEK 2.3", no terminator
//   8      4      read past, not used
//   12     2      not read
//   14     2      u16 FirstRecordOffset: file offset of the first record
//
// VekRecord:
//   offset width  meaning
//   0      2      u16 VekRecordLength: the whole record, these two bytes included
//   2      16     not read
//   18     1      FunctionNumber
//   19     1      LayerBit: 1, 2, 4 or 8 for layers 0 to 3
//   20     1      not read
//   21     1      carried unchanged into the MPG record
//   22     1      ColourByte: 0 draws white, any other value black
//   23     1      carried into the MPG record when 0 or 1
//   24     1      fill mode, carried unchanged
//   25     1      FillPattern 0..21
//   26     1      LineKind 0..7
//   27     1      LineWidthTenths: line width in 1/10 mm, 1..9
//   28     4 each i32 VekValues up to the end of the record
//
// Most functions read the values as points: two values (x, y); "Pk" is the
// point whose x value starts at record offset k (P28 the first, P36 the
// second). A value / 65536 gives raster dots from the top left corner of the
// page, x to the right and y downward; the dots per inch are not stored.
//
// Path records (function 215) hold P28, then from offset 36 sub-lists, each
// opened by a tag: a value whose upper 16 bits are 8000h, its lower 16 bits
// the tag kind. Kind 1 is followed by point triples (two Bezier control
// points and an end point), kind 2 by single points (line segments), kind 3
// by exactly one point (a move to a new start), kind 4 ends the path. A value
// whose upper 16 bits are below 8000h is a coordinate, so path coordinates
// are never negative.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/byte_fields.h"
#include "formats/file_access.h"

namespace kw::vek {

namespace header {
inline constexpr std::size_t kVersionMark = 1;
inline constexpr std::size_t kVersionMarkEnd = 8;  // bytes read together with the mark
inline constexpr std::size_t kUnusedSize = 4;
inline constexpr std::size_t kFirstRecordOffset = 14;
}  // namespace header

inline constexpr std::string_view kVersionMark = "VEK 2.3";

namespace record {
inline constexpr std::size_t kLength = 0;
inline constexpr std::size_t kFunctionNumber = 18;
inline constexpr std::size_t kLayerBit = 19;
inline constexpr std::size_t kCarriedByte21 = 21;
inline constexpr std::size_t kColourByte = 22;
inline constexpr std::size_t kCarriedByte23 = 23;
inline constexpr std::size_t kFillMode = 24;
inline constexpr std::size_t kFillPattern = 25;
inline constexpr std::size_t kLineKind = 26;
inline constexpr std::size_t kLineWidthTenths = 27;
inline constexpr std::size_t kFirstValue = 28;
// Records shorter than their fixed fields are refused.
inline constexpr std::size_t kFixedSize = 28;
// Every record is read into one buffer of this size, the length field included.
inline constexpr std::size_t kBufferSize = 40000;
inline constexpr std::size_t kValueSize = 4;
inline constexpr std::size_t kPointSize = 8;
// Function 215: the sub-lists of its path start behind P28.
inline constexpr std::size_t kFirstPathTag = 36;
}  // namespace record

using RecordBuffer = std::array<std::uint8_t, record::kBufferSize>;

// A point in 1/65536 raster dots.
struct VekPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const VekPoint&) const = default;
};

struct VekHeader {
  std::uint16_t firstRecordOffset = 0;
};

// Checks the version mark and moves the file to the first record; false when
// the file is not a version-2.3 VEK file or its head is cut short.
bool ReadVekHeader(BinaryFile& file, VekHeader& header);

// One record as read: exactly its VekRecordLength bytes, seen through its
// fields. Values are read from the big-endian bytes where they stand.
class VekRecord {
 public:
  VekRecord() = default;
  explicit VekRecord(ConstBytes bytes) : bytes_(bytes) { CheckField(bytes.size(), 0, record::kFixedSize); }

  std::size_t Length() const { return bytes_.size(); }
  std::uint8_t FunctionNumber() const { return bytes_[record::kFunctionNumber]; }
  std::uint8_t LayerBit() const { return bytes_[record::kLayerBit]; }
  std::uint8_t CarriedByte21() const { return bytes_[record::kCarriedByte21]; }
  std::uint8_t ColourByte() const { return bytes_[record::kColourByte]; }
  std::uint8_t CarriedByte23() const { return bytes_[record::kCarriedByte23]; }
  std::uint8_t FillMode() const { return bytes_[record::kFillMode]; }
  std::uint8_t FillPattern() const { return bytes_[record::kFillPattern]; }
  std::uint8_t LineKind() const { return bytes_[record::kLineKind]; }
  std::uint8_t LineWidthTenths() const { return bytes_[record::kLineWidthTenths]; }

  // The signed value at `offset`; an offset outside the record stops the
  // program (the reader has checked every length a function needs).
  std::int32_t Value(std::size_t offset) const { return static_cast<std::int32_t>(GetBE32(bytes_, offset)); }
  VekPoint Point(std::size_t offset) const { return {Value(offset), Value(offset + record::kValueSize)}; }
  // The points from P28 to the end of the record (functions 52, 203..211).
  std::size_t PointCount() const { return (bytes_.size() - record::kFirstValue) / record::kPointSize; }
  // Offset of point k of the list that starts at P28.
  static constexpr std::size_t PointOffset(std::size_t k) { return record::kFirstValue + record::kPointSize * k; }

 private:
  ConstBytes bytes_;
};

enum class VekReadResult {
  Record,  // the next record of an accepted function
  End,     // the file ended between two records
  Faulty,  // a record cut short, outside the buffer's bounds, or without the points its function reads
};

// Reads records into `buffer` until one of an accepted function number
// (50..71, 109..120, 126..130, 132..136, 203..211, 215) comes; the others are
// passed over. Every length is checked before a field is read: a record
// shorter than its fixed fields, longer than the buffer, or shorter than the
// points its function reads is faulty; nothing is ever taken from an earlier
// record.
VekReadResult ReadVekRecord(BinaryFile& file, Bytes buffer, VekRecord& record);

// True for the function numbers the converter turns into objects.
bool IsAcceptedFunction(std::uint8_t functionNumber);

}  // namespace kw::vek
