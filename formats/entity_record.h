// The units of a drawing body and of a library's block section, as writers
// build them.
//
// Unit (EntityRecord):
//   offset width  meaning
//   0      2      u16 head length L, counting these 4 bytes: OBJ 32, GEO 6, BLK 126, INS 206
//   2      2      u16 kind: 0 OBJ, 1 GEO, 2 BLK, 3 INS, 999 end unit
//   4      L - 4  rest of the head
//   L      ...    DataBlock list, ended by the terminator block
// An end unit is the 4 bytes u16 4, u16 999; the terminator block of a block
// list is the same 4 bytes.
//
// Attribute head (bytes 4..29 of OBJ, BLK and INS heads; also inside the text
// style blocks of dimensions, labels and texts), 26 bytes:
//   0   2   i16 flags
//   2   2   i16 pen: 0 = own attributes, 1..40 = PEN slot
//   4   20  PenAttributes
//   24  2   i16 layer: 0 = default layer, 1..300 = LAYER slot
//
// OBJ head (ObjectHead), 32 bytes: 0..29 as above, 30 i16 ObjectType.
// BLK head, 126 bytes: 0..29 as above, 30 char[64] block name (at most 63
// characters), 94 four doubles carried for the drafting program.
//
// DataBlock:
//   0   2   u16 length, counting these 4 bytes
//   2   2   i16 type
//   4   ..  payload: a point (two doubles, 20-byte block), a real (12-byte
//           block), two reals (the 20-byte arc piece 102), four i16 words
//           (the 12-byte terminator blocks 220, 221), a text with its zero
//           padded to an even length (110), or a style block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/byte_fields.h"
#include "formats/pen_attributes.h"

namespace kw {

inline constexpr std::size_t kObjHeadSize = 32;
inline constexpr std::size_t kBlkHeadSize = 126;
inline constexpr std::size_t kBlkValues = 94;
inline constexpr std::size_t kBlkValuesSize = 32;
inline constexpr std::size_t kBlockHeaderSize = 4;

// The 4 bytes of an end unit and of a terminator block.
inline constexpr std::array<std::uint8_t, 4> kEndUnit{4, 0, 0xE7, 0x03};

// The catalogue of object types (offset 30 of an OBJ head).
enum class ObjectType : std::int16_t {
  Line = 0,
  LineSet = 1,
  Circle = 5,
  Arc = 6,
  Sector = 7,
  Segment = 8,
  ZigzagLine = 10,
  Curve = 11,
  Path = 12,
  ClosedPath = 13,
  Ellipse = 15,
  EllipticArc = 16,
  EllipticSector = 17,
  EllipticSegment = 18,
  ArrowLine = 20,
  ArrowArc = 21,
  LinearDimension = 25,
  AngularDimension = 28,
  ArcAngularDimension = 29,
  DoubleValueLabel = 30,
  ValueLabel = 31,
  Text = 35,
  Point = 41,
};

// Data-block types.
namespace block {
inline constexpr std::int16_t kPoint = 0;          // point without special role
inline constexpr std::int16_t kFirstPoint = 1;     // starts a line or a contour
inline constexpr std::int16_t kLineTo = 2;         // next point, end of a segment
inline constexpr std::int16_t kCentre = 3;
inline constexpr std::int16_t kRadiusPoint = 4;    // point on the circle
inline constexpr std::int16_t kArcEnd = 5;         // start or end point of an arc
inline constexpr std::int16_t kAxisEnd = 6;        // end of an ellipse axis
inline constexpr std::int16_t kFirstControl = 7;   // Bezier control points,
inline constexpr std::int16_t kSecondControl = 8;  // followed by a kLineTo end point
inline constexpr std::int16_t kArcTo = 9;          // followed by a kArcPiece block
inline constexpr std::int16_t kPosition = 10;      // position of a point object
inline constexpr std::int16_t kParameter = 100;
inline constexpr std::int16_t kSense = 101;        // >= 0 counter-clockwise
inline constexpr std::int16_t kArcPiece = 102;     // sense, centre distance / chord
inline constexpr std::int16_t kText = 110;
inline constexpr std::int16_t kLineTerminators = 220;
inline constexpr std::int16_t kArcTerminators = 221;
inline constexpr std::int16_t kLinearDimensionStyle = 225;
inline constexpr std::int16_t kAngularDimensionStyle = 228;
inline constexpr std::int16_t kArcDimensionStyle = 229;
inline constexpr std::int16_t kDoubleValueLabelStyle = 230;
inline constexpr std::int16_t kValueLabelStyle = 231;
inline constexpr std::int16_t kTextStyle = 235;

inline constexpr std::size_t kPointSize = 20;
inline constexpr std::size_t kRealSize = 12;
inline constexpr std::size_t kTwoRealsSize = 20;
inline constexpr std::size_t kFourWordsSize = 12;
}  // namespace block

struct AttributeHead {
  static constexpr std::size_t kSize = 26;
  static constexpr std::size_t kFlags = 0;
  static constexpr std::size_t kPen = 2;
  static constexpr std::size_t kPenAttributes = 4;
  static constexpr std::size_t kLayer = 24;

  std::int16_t flags = 0;
  std::int16_t pen = 0;
  PenAttributes attributes;
  std::int16_t layer = 0;

  void WriteTo(Bytes bytes, std::size_t offset) const;
};

struct ObjectHead {
  static constexpr std::size_t kAttributes = 4;
  static constexpr std::size_t kType = 30;

  AttributeHead attributes;
  ObjectType type = ObjectType::Line;

  // Writes the 32 head bytes of an OBJ unit.
  void WriteTo(Bytes unit) const;
};

}  // namespace kw
