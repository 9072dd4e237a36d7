/*
 * Writes a VEK record's attributes into an MPG object head by fixed rules. The carried words, line
 * colour, fill mode and fill look are always written. Layer, line style and line width are written
 * only for values the rules know, so otherwise the head's earlier contents stand. FillLookOf turns
 * a pattern number into two colours and a variant, and SetColor packs each colour into two words.
 */
#include "CONVERT/VEKMPG/vek_attributes.h"

#include <array>

#include "formats/legacy_file.h"
#include "formats/pen_attributes.h"

namespace kw::vekmpg {

namespace {

namespace object = legacy::object;

constexpr DrawColor kWhite{255, 255, 255, 0};
constexpr DrawColor kBlack{0, 0, 0, 0};
constexpr DrawColor kBlue{0, 0, 255, 0};

// A colour is red, green, blue and a flag byte, read as two words.
void SetColor(Bytes head, std::size_t offset, DrawColor color) {
  // Red goes in the low byte of the first word and green in its high byte. Blue and the flags fill
  // the second word in the same way.
  SetU16(head, offset, static_cast<std::uint16_t>(color.red | (color.green << 8)));
  SetU16(head, offset + 2, static_cast<std::uint16_t>(color.blue | (color.flags << 8)));
}

// The three fill fields of the head for one pattern number.
struct FillLook {
  DrawColor second;   // the pattern colour
  DrawColor fill;
  std::uint16_t variant;
};

// Patterns 1 to 6 are solid greys, lightest first.
constexpr std::array<std::uint8_t, 6> kGreys{243, 230, 218, 205, 192, 128};
// Patterns 8 to 19 come in pairs, black (even) and blue (odd) on white; the
// pattern variant of each pair.
constexpr std::array<std::uint16_t, 6> kPairVariants{2, 1, 3, 4, 5, 6};

// The pattern ranges are: 0 white, 1 to 6 greys, 7 black, 8 to 19 pairs, 20 and 21 inverted, and
// everything above 21 solid blue. For example, pattern 11 is odd, so it is blue on white, with
// variant kPairVariants[(11 - 8) / 2] = kPairVariants[1] = 1.
FillLook FillLookOf(std::uint8_t pattern) {
  if (pattern == 0) return {kWhite, kWhite, 0};
  if (pattern <= 6) {
    const std::uint8_t g = kGreys[pattern - 1u];
    // A solid grey: the pattern colour and the fill colour are the same grey, with variant 0.
    return {{g, g, g, 0}, {g, g, g, 0}, 0};
  }
  if (pattern == 7) return {kBlack, kBlack, 0};
  if (pattern <= 19) return {pattern % 2 == 0 ? kBlack : kBlue, kWhite, kPairVariants[(pattern - 8u) / 2]};
  if (pattern == 20) return {kWhite, kBlack, 5};
  if (pattern == 21) return {kWhite, kBlue, 5};
  // Every pattern from 22 to 255 ends here.
  return {kBlue, kBlue, 0};
}

// Indexed by LineKind. Kinds 2 and 3 share style 3, and kind 3 differs only by the blue line
// colour set below.
constexpr std::array<std::uint16_t, 8> kLineStyles{2, 4, 3, 3, 9, 10, 6, 8};
constexpr std::uint8_t kBlueLineKind = 3;

}  // namespace

void MapVekAttributes(const vek::VekRecord& record, Bytes objectHead) {
  // Only a single bit matches a case. A record with layer bits 3 (two layers) matches none and
  // keeps the layer of the object before.
  switch (record.LayerBit()) {
    case 1: SetU16(objectHead, object::kLayer, 0); break;
    case 2: SetU16(objectHead, object::kLayer, 1); break;
    case 4: SetU16(objectHead, object::kLayer, 2); break;
    case 8: SetU16(objectHead, object::kLayer, 3); break;
    default: break;
  }
  // Byte 21 is widened to an i16, and the word after it is cleared for every record.
  SetI16(objectHead, object::kVekWords, record.CarriedByte21());
  SetI16(objectHead, object::kVekWords + 2, 0);
  // The colour must be written before the line kind is handled, because kind 3 overwrites it with
  // blue below.
  SetColor(objectHead, object::kLineColor, record.ColourByte() == 0 ? kWhite : kBlack);
  const std::uint8_t byte23 = record.CarriedByte23();
  // Byte 23 values 2 to 255 all write 0.
  SetI16(objectHead, object::kVekWord80, byte23 <= 1 ? byte23 : 0);
  SetI16(objectHead, object::kFillMode, record.FillMode());

  // The fill fields are written for every record. Patterns above 21 also have a look, so nothing
  // here keeps the previous object's fill.
  const FillLook look = FillLookOf(record.FillPattern());
  SetColor(objectHead, object::kSecondColor, look.second);
  SetColor(objectHead, object::kFillColor, look.fill);
  SetU16(objectHead, object::kFillVariant, look.variant);

  const std::uint8_t lineKind = record.LineKind();
  // Kinds 8 and up leave both the line style and the line colour as set above.
  if (lineKind < kLineStyles.size()) {
    SetU16(objectHead, object::kLineStyle, kLineStyles[lineKind]);
    if (lineKind == kBlueLineKind) SetColor(objectHead, object::kLineColor, kBlue);
  }
  // The width in tenths of a millimetre becomes hundredths: 3 gives 30. A width of 0 or of 10 and
  // more keeps the earlier width.
  const std::uint8_t widthTenths = record.LineWidthTenths();
  if (widthTenths >= 1 && widthTenths <= 9)
    SetI16(objectHead, object::kLineWidth, static_cast<std::int16_t>(widthTenths * 10));
}

}  // namespace kw::vekmpg
