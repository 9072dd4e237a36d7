// The release-2 drawing (.k2g): a 9950-byte head that holds four of the five
// tables as fixed arrays, then the layer records, then the drawing body.
//
//   offset  size      content
//   0       686       drawing FileHeader, identification "Kestrelwright KVG 2.01",
//                     head length 9950
//   686     20 x 64   ZOOM entries: name[32], 32 bytes of view data
//   1966    20 x 114  SYSTEM entries: name[32], 82 bytes of coordinate-system data
//   4246    20        default PenAttributes
//   4266    40 x 74   PEN entries: name[32], PenAttributes at 32 and 52, i16 at 72
//   7226    40 x 68   LINE entries: name[32], i16 pairs in use at 32, i16 at 34,
//                     8 x (i16 dash, i16 gap) at 36, in 1/200 mm
//   9946    2         i16 layer count, 0..300
//   9948    2         i16 active layer number
//   9950    count x 64  layer records, laid out as release-3 LAYER records
//
// An entry whose first name byte is zero is empty; an entry's position in its
// array, counted from 1, is the number objects refer to it by.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/byte_fields.h"
#include "formats/file_access.h"

namespace kw::k2g {

inline constexpr std::size_t kHeadSize = 9950;
inline constexpr std::size_t kNameSize = 32;

inline constexpr std::size_t kZooms = 686;
inline constexpr std::size_t kZoomEntrySize = 64;
inline constexpr int kZoomCount = 20;
inline constexpr std::size_t kSystems = 1966;
inline constexpr std::size_t kSystemEntrySize = 114;
inline constexpr int kSystemCount = 20;
inline constexpr std::size_t kDefaultPen = 4246;
inline constexpr std::size_t kPens = 4266;
inline constexpr std::size_t kPenEntrySize = 74;
inline constexpr int kPenCount = 40;
inline constexpr std::size_t kLines = 7226;
inline constexpr std::size_t kLineEntrySize = 68;
inline constexpr int kLineCount = 40;
inline constexpr std::size_t kLayerCount = 9946;
inline constexpr std::size_t kActiveLayer = 9948;

// Offsets inside the entries.
inline constexpr std::size_t kEntryData = 32;  // ZOOM view data, SYSTEM data
inline constexpr std::size_t kPenFirstAttributes = 32;
inline constexpr std::size_t kPenSecondAttributes = 52;
inline constexpr std::size_t kPenLastWord = 72;
inline constexpr std::size_t kLinePairCount = 32;
inline constexpr std::size_t kLineSecondWord = 34;
inline constexpr std::size_t kLinePairs = 36;

inline constexpr std::size_t kLayerRecordSize = 64;
inline constexpr std::size_t kLayerNumber = 32;
inline constexpr int kMaxLayers = 300;

static_assert(kZooms + kZoomCount * kZoomEntrySize == kSystems);
static_assert(kSystems + kSystemCount * kSystemEntrySize == kDefaultPen);
static_assert(kPens + kPenCount * kPenEntrySize == kLines);
static_assert(kLines + kLineCount * kLineEntrySize == kLayerCount);
static_assert(kActiveLayer + 2 == kHeadSize);

using LayerRecord = std::array<std::uint8_t, kLayerRecordSize>;

// The head as read and the layers by number (slot 0 unused).
struct K2gHead {
  std::array<std::uint8_t, kHeadSize> head{};
  std::array<LayerRecord, kMaxLayers + 1> layers{};
  int layerCount = 0;  // number of layer records after the head

  ConstBytes Entry(std::size_t arrayOffset, std::size_t entrySize, int number) const {
    return ConstBytes(head).subspan(arrayOffset + static_cast<std::size_t>(number - 1) * entrySize, entrySize);
  }
  // Bytes the head and the layer records occupy in the source file.
  std::int64_t SourceBytes() const { return static_cast<std::int64_t>(kHeadSize + kLayerRecordSize * layerCount); }
};

// Reads and checks the head and the layer records of an open release-2
// drawing positioned at 0, leaving the file at the first byte of the body.
// False for a faulty source: a short head, another identification (byte 22
// must be zero), a layer count outside 0..300, a short layer record or a named
// layer whose number lies outside 1..300. Records with an empty name are
// skipped; a later record of the same number replaces an earlier one.
bool LoadK2gHead(BinaryFile& source, K2gHead& drawing);

}  // namespace kw::k2g
