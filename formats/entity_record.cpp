/*
 * Moves attribute heads and OBJ heads between structs and raw bytes at the offsets named in the
 * header. ReadFrom reads the same fields at the same offsets that WriteTo writes.
 */
#include "formats/entity_record.h"

#include "formats/unit_framing.h"

namespace kw {

// Offsets count from `offset`, so one routine serves a unit head (offset 4) and the head inside a
// text style block (offset 68).
void AttributeHead::WriteTo(Bytes bytes, std::size_t offset) const {
  SetI16(bytes, offset + kFlags, flags);
  SetI16(bytes, offset + kPen, pen);
  attributes.WriteTo(bytes, offset + kPenAttributes);
  SetI16(bytes, offset + kLayer, layer);
}

AttributeHead AttributeHead::ReadFrom(ConstBytes bytes, std::size_t offset) {
  AttributeHead head;
  head.flags = GetI16(bytes, offset + kFlags);
  head.pen = GetI16(bytes, offset + kPen);
  head.attributes = PenAttributes::ReadFrom(bytes, offset + kPenAttributes);
  head.layer = GetI16(bytes, offset + kLayer);
  return head;
}

// Only the 32 head bytes are written, starting with the length and kind words.
void ObjectHead::WriteTo(Bytes unit) const {
  SetU16(unit, kUnitHeadLength, static_cast<std::uint16_t>(kObjHeadSize));
  SetU16(unit, kUnitKind, static_cast<std::uint16_t>(UnitKind::Obj));
  attributes.WriteTo(unit, kAttributes);
  SetI16(unit, kType, static_cast<std::int16_t>(type));
}

}  // namespace kw
