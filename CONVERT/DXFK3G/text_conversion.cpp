/*
 * Converts a DXF TEXT entity into one unit. The characters, converted to ANSI and cut to the
 * longest text, go into a text block. A text style block then receives the font part, a copy of
 * the unit's attributes, the placement matrix from TextMatrix and fixed values. The unit is
 * written only after both blocks are filled.
 */
#include "CONVERT/DXFK3G/text_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "CONVERT/DXFK3G/dxf_text_codes.h"
#include "CONVERT/DXFK3G/entity_unit.h"

namespace kw::dxfk3g {

namespace {

// The font part of a text object's style block (offsets from the block's
// start): a four-byte tag, two words, the font name in 56 bytes. The rest
// of the block follows the layout shared by all text styles.
constexpr std::size_t kFontTag = 4;
constexpr std::array<std::uint8_t, 4> kFontTagBytes{0x00, 0x4C, 0x56, 0x4B};
constexpr std::size_t kFontWord8 = 8;
constexpr std::size_t kFontWord10 = 10;
constexpr std::int16_t kFontWord10Value = 400;
constexpr std::size_t kFontName = 12;
constexpr std::size_t kFontNameSize = 56;
// The font name must end exactly where the shared text attributes start, so the two fields neither
// overlap nor leave a gap.
static_assert(kFontName + kFontNameSize == text_style::kTextAttributes);

constexpr double kStyleValue142 = 0.25;
constexpr double kStyleValue150 = 4.0;

// Oblique angles are held within ±60 degrees so the shear factor stays finite: tan 60° is about
// 1.73.
constexpr double kSteepestOblique = 60.0;

}  // namespace

AffineMatrix TextMatrix(const TextFrame& frame, double fontWidthFactor) {
  AffineMatrix matrix = AffineMatrix::Identity();
  if ((frame.flags & kMirroredInY) != 0) matrix.MirrorInY();
  if ((frame.flags & kMirroredInX) != 0) matrix.MirrorInX();
  const double oblique = ReducedRadians(std::clamp(frame.oblique, -kSteepestOblique, kSteepestOblique));
  // Example: height 5, font width factor 0.8 and width factor 1.5 scale x by 6 and y by 5.
  matrix.Scale(frame.height * fontWidthFactor * frame.widthFactor, frame.height)
      .Shear(std::tan(oblique))
      .Rotate(ReducedRadians(frame.rotation))
      .Translate(frame.x, frame.y);
  return matrix;
}

void ConvertText(ImportContext& context) {
  EntityGroups groups;
  // Nothing is written when a required group is missing; ReadEntity is given the status to report.
  if (!ReadEntity(context, groups, {8, 10, 20, 40, 1}, DxfStatus::TextIncomplete)) return;
  const TextFrame frame{
      .height = context.Length(groups[40]),
      .widthFactor = groups.Has(41) ? groups[41] : 1.0,
      .rotation = groups[50],
      .oblique = groups[51],
      .flags = groups.Int(71),
      .x = context.X(groups[10]),
      .y = context.Y(groups[20]),
  };
  std::string text = DxfTextToAnsi(groups.text);
  // The cut applies after conversion, so the limit counts converted characters.
  if (text.size() > kLongestText) text.resize(kLongestText);

  EntityUnit unit(context, groups, ObjectType::Text);
  UnitWriter& writer = unit.Writer();
  writer.BeginText(block::kText);
  writer.AppendText(text);
  writer.EndText();

  const Bytes style = writer.AddBlock(block::kTextStyle, text_style::kTextStyleSize);
  CopyField(kFontTagBytes, 0, style, kFontTag, kFontTagBytes.size());
  SetI16(style, kFontWord8, 0);
  SetI16(style, kFontWord10, kFontWord10Value);
  SetText(style, kFontName, kFontNameSize, context.values.standardFontName);
  // The style block carries its own copy of the unit's attributes at the shared text-attribute
  // offset.
  CopyField(writer.Unit(), kUnitAttributes, style, text_style::kTextAttributes, AttributeHead::kSize);
  const AffineMatrix placement = TextMatrix(frame, context.values.fontWidthFactor);
  // Each placement value is an 8-byte real, laid out one after another from kPlacement.
  for (std::size_t i = 0; i < kInsPlacementValues; ++i)
    SetF64(style, text_style::kPlacement + 8 * i, placement.Values()[i]);
  SetF64(style, text_style::kTextValue142, kStyleValue142);
  SetF64(style, text_style::kTextValue150, kStyleValue150);
  SetI16(style, text_style::kJustification, 0);
  unit.Write();
}

}  // namespace kw::dxfk3g
