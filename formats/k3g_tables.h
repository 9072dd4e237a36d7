// The five counted tables of a release-3 drawing, between the 686-byte head
// (plus any surplus head bytes) and the drawing body:
//
//   item               size           limits
//   ZOOM count         i16            0..20
//   ZOOM records       count x 66
//   SYSTEM count       i16            0..20
//   SYSTEM records     count x 116
//   PEN count block    22             i16 count 0..40, then the default PenAttributes (20)
//   PEN records        count x 76
//   LINE count         i16            0..40
//   LINE records       count x 70
//   LAYER count block  4              i16 count 0..300, i16 active layer
//   LAYER records      count x 64
//
// Every record starts with a TableRecordHead: name[32] (zero-terminated, at
// most 31 characters) and the i16 slot number at 32 by which objects refer to
// the entry. After it:
//   ZOOM   34: four doubles of view data
//   SYSTEM 34: 82 bytes of coordinate-system data
//   PEN    34: PenAttributes, 54: PenAttributes (replaces an object's own), 74: i16
//   LINE   34: i16 dash pairs in use (0..8), 36: i16, 38: 8 x (i16 dash, i16 gap)
//   LAYER  34: i16, 36: i16, 38: PenAttributes, 58: i16, 60: i16 frozen, 62: i16 visible
//
// PenAttributes (20 bytes): 0 i16 fill mode, 2 fill DrawColor, 6 line
// DrawColor, 10 double line width in mm, 18 i16 line style (0 solid, 1..40).
// DrawColor (4 bytes): red, green, blue, flags (bit 7: hidden).
#pragma once

#include <cstddef>

namespace kw::k3g {

inline constexpr std::size_t kNameSize = 32;
inline constexpr std::size_t kSlotOffset = 32;
inline constexpr std::size_t kRecordHeadSize = 34;
inline constexpr std::size_t kPenAttributesSize = 20;

inline constexpr std::size_t kZoomRecordSize = 66;
inline constexpr std::size_t kSystemRecordSize = 116;
inline constexpr std::size_t kPenRecordSize = 76;
inline constexpr std::size_t kLineRecordSize = 70;
inline constexpr std::size_t kLayerRecordSize = 64;

inline constexpr std::size_t kCountSize = 2;
inline constexpr std::size_t kPenCountBlockSize = 22;
inline constexpr std::size_t kLayerCountBlockSize = 4;

inline constexpr int kMaxZooms = 20;
inline constexpr int kMaxSystems = 20;
inline constexpr int kMaxPens = 40;
inline constexpr int kMaxLines = 40;
inline constexpr int kMaxLayers = 300;

// Offsets inside the records, after the TableRecordHead.
inline constexpr std::size_t kZoomData = 34;
inline constexpr std::size_t kZoomDataSize = 32;
inline constexpr std::size_t kSystemData = 34;
inline constexpr std::size_t kSystemDataSize = 82;
inline constexpr std::size_t kPenFirstAttributes = 34;
inline constexpr std::size_t kPenSecondAttributes = 54;
inline constexpr std::size_t kPenLastWord = 74;
inline constexpr std::size_t kLinePairCount = 34;
inline constexpr std::size_t kLineSecondWord = 36;
inline constexpr std::size_t kLinePairs = 38;
inline constexpr std::size_t kLinePairsSize = 32;
inline constexpr std::size_t kDashPairSize = 4;  // i16 dash, i16 gap
inline constexpr std::size_t kMaxDashPairs = 8;
inline constexpr std::size_t kLayerAttributes = 34;  // everything after the slot number
inline constexpr std::size_t kLayerAttributesSize = 30;
inline constexpr std::size_t kLayerPen = 38;      // PenAttributes: the line colour is the layer colour
inline constexpr std::size_t kLayerFrozen = 60;   // 1 = frozen
inline constexpr std::size_t kLayerVisible = 62;  // 0 = hidden

// Count blocks.
inline constexpr std::size_t kPenDefaultAttributes = 2;
inline constexpr std::size_t kLayerActive = 2;

static_assert(kSlotOffset + 2 == kRecordHeadSize);
static_assert(kZoomData + kZoomDataSize == kZoomRecordSize);
static_assert(kSystemData + kSystemDataSize == kSystemRecordSize);
static_assert(kPenFirstAttributes + kPenAttributesSize == kPenSecondAttributes);
static_assert(kPenSecondAttributes + kPenAttributesSize == kPenLastWord);
static_assert(kPenLastWord + 2 == kPenRecordSize);
static_assert(kLinePairs + kLinePairsSize == kLineRecordSize);
static_assert(kMaxDashPairs * kDashPairSize == kLinePairsSize);
static_assert(kLayerAttributes + kLayerAttributesSize == kLayerRecordSize);
static_assert(kLayerVisible + 2 == kLayerRecordSize && kLayerFrozen + 2 == kLayerVisible);
static_assert(kLayerPen + kPenAttributesSize + 2 == kLayerFrozen);
static_assert(kPenDefaultAttributes + kPenAttributesSize == kPenCountBlockSize);
static_assert(kLayerActive + kCountSize == kLayerCountBlockSize);

}  // namespace kw::k3g
