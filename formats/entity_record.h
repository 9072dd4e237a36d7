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
// GEO head, 6 bytes: 0..3 as above, 4 i16 geometry type.
// BLK head, 126 bytes: 0..29 as above, 30 char[64] block name (at most 63
// characters), 94 four doubles carried for the drafting program.
// INS head, 206 bytes:
//   0..29  as above
//   30  64  char[64] source of the block: "*" = a block of this drawing
//   94  64  char[64] block name
//   158 48  six doubles t0..t5: x' = t0 x + t2 y + t4, y' = t1 x + t3 y + t5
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

// Unit head: the two words every unit starts with.
inline constexpr std::size_t kUnitHeadLength = 0;
inline constexpr std::size_t kUnitKind = 2;
inline constexpr std::size_t kUnitAttributes = 4;

inline constexpr std::size_t kObjHeadSize = 32;
inline constexpr std::size_t kGeoHeadSize = 6;
inline constexpr std::size_t kGeoType = 4;
inline constexpr std::size_t kBlkHeadSize = 126;
inline constexpr std::size_t kBlkName = 30;
inline constexpr std::size_t kBlkNameSize = 64;
inline constexpr std::size_t kBlkValues = 94;
inline constexpr std::size_t kBlkValuesSize = 32;
inline constexpr std::size_t kInsHeadSize = 206;
inline constexpr std::size_t kInsSource = 30;
inline constexpr std::size_t kInsName = 94;
inline constexpr std::size_t kInsNameSize = 64;
inline constexpr std::size_t kInsPlacement = 158;
inline constexpr std::size_t kInsPlacementValues = 6;
static_assert(kGeoType + 2 == kGeoHeadSize);
static_assert(kBlkValues + kBlkValuesSize == kBlkHeadSize);
static_assert(kInsSource + kInsNameSize == kInsName && kInsName + kInsNameSize == kInsPlacement);
static_assert(kInsPlacement + 8 * kInsPlacementValues == kInsHeadSize);

// DataBlock: the length and type words, then the payload.
inline constexpr std::size_t kBlockLength = 0;
inline constexpr std::size_t kBlockType = 2;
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

// Offsets inside the fixed blocks, counted from the block's start.
inline constexpr std::size_t kPointX = 4;
inline constexpr std::size_t kPointY = 12;
inline constexpr std::size_t kReal = 4;  // the real of a real block, the first of two
inline constexpr std::size_t kSecondReal = 12;
inline constexpr std::size_t kFirstWord = 4;  // four i16 words at 4, 6, 8 and 10
static_assert(kPointY + 8 == kPointSize && kSecondReal + 8 == kTwoRealsSize);
static_assert(kReal + 8 == kRealSize && kFirstWord + 8 == kFourWordsSize);
}  // namespace block

// Text style blocks (dimension, label and text styles). Offsets below count
// from the start of the block, the 4-byte block header included (payload
// offset + 4).
//
//   block payload width
//   4     0       64    font name, zero-terminated
//   68    64      26    attribute head of the texts
// Dimension style, 150 bytes (225 linear, 228 angular, 229 angular on an arc):
//   94    90      8     double main text height, mm
//   102   98      8     double tolerance text height, mm
//   110   106     2     i16, written as 2
//   112   108     2     i16, written as 1
//   114   110     2     i16 text direction switch
//   116   112     2     i16 text placed on the dimension line
//   118   114     2     i16 text direction from the direction point
//   120   116     4     start terminator: i16 kind, i16 placement
//   124   120     4     end terminator: i16 kind, i16 placement
//   128   124     2     i16 first extension line on
//   130   126     2     i16 second extension line on
//   132   128     2     i16 dimension line on
//   134   130     2     i16 measuring mode
//   136   132     2     i16 dimension line mode (1: extension lines towards the line point)
//   138   134     2     i16 dimension line distance mode
//   140   136     8     double distance or step for the mode at 138
//   148   144     2     i16 not interpreted
// Label style, 118 bytes (230 two values, 231 one value): offsets 4 to 117
// as in the dimension style.
// Text style, 160 bytes (235):
//   94    90      48    six doubles t0..t5 of the text placement (as in an INS head)
//   142   138     8     double, not interpreted (0.2 as the legacy converter writes it)
//   150   146     8     double, not interpreted (4.0)
//   158   154     2     i16 justification code
namespace text_style {
inline constexpr std::size_t kFontName = 4;
inline constexpr std::size_t kFontNameSize = 64;
inline constexpr std::size_t kTextAttributes = 68;
inline constexpr std::size_t kMainHeight = 94;
inline constexpr std::size_t kToleranceHeight = 102;
inline constexpr std::size_t kWord110 = 110;
inline constexpr std::size_t kWord112 = 112;
inline constexpr std::size_t kDirectionSwitch = 114;
inline constexpr std::size_t kTextOnLine = 116;
inline constexpr std::size_t kDirectionFromPoint = 118;
inline constexpr std::size_t kStartTerminator = 120;
inline constexpr std::size_t kEndTerminator = 124;
inline constexpr std::size_t kFirstExtensionLine = 128;
inline constexpr std::size_t kSecondExtensionLine = 130;
inline constexpr std::size_t kDimensionLine = 132;
inline constexpr std::size_t kMeasuringMode = 134;
inline constexpr std::size_t kLineMode = 136;
inline constexpr std::size_t kDistanceMode = 138;
inline constexpr std::size_t kLineDistance = 140;
inline constexpr std::size_t kPlacement = 94;
inline constexpr std::size_t kTextValue142 = 142;
inline constexpr std::size_t kTextValue150 = 150;
// The justification code of a text object's style.
inline constexpr std::size_t kJustification = 158;

inline constexpr std::size_t kDimensionStyleSize = 150;
inline constexpr std::size_t kLabelStyleSize = 118;
inline constexpr std::size_t kTextStyleSize = 160;
}  // namespace text_style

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
  static AttributeHead ReadFrom(ConstBytes bytes, std::size_t offset);
};

static_assert(AttributeHead::kPenAttributes + PenAttributes::kSize == AttributeHead::kLayer);
static_assert(AttributeHead::kLayer + 2 == AttributeHead::kSize);
static_assert(text_style::kFontName + text_style::kFontNameSize == text_style::kTextAttributes);
static_assert(text_style::kTextAttributes + AttributeHead::kSize == text_style::kMainHeight);
static_assert(text_style::kLineDistance + 8 + 2 == text_style::kDimensionStyleSize);
static_assert(text_style::kWord112 + 3 * 2 == text_style::kLabelStyleSize);
static_assert(text_style::kPlacement + 6 * 8 == text_style::kTextValue142);
static_assert(text_style::kTextValue150 + 8 + 2 == text_style::kTextStyleSize);
static_assert(text_style::kJustification + 2 == text_style::kTextStyleSize);

struct ObjectHead {
  static constexpr std::size_t kAttributes = kUnitAttributes;
  static constexpr std::size_t kType = 30;

  AttributeHead attributes;
  ObjectType type = ObjectType::Line;

  // Writes the 32 head bytes of an OBJ unit.
  void WriteTo(Bytes unit) const;
};

static_assert(ObjectHead::kAttributes + AttributeHead::kSize == ObjectHead::kType);
static_assert(ObjectHead::kType + 2 == kObjHeadSize);

}  // namespace kw
