/*
 * Moves colours and pen attribute sets between bytes and structs; WriteTo and ReadFrom share
 * offsets from a caller-given base, so ReadFrom gives back what WriteTo stored.
 */
#include "formats/pen_attributes.h"

namespace kw {

namespace {

// Stores the bytes in the order red, green, blue, flags, the same order ReadDrawColor reads them.
void WriteColor(Bytes bytes, std::size_t offset, const DrawColor& color) {
  CheckField(bytes.size(), offset, 4);
  bytes[offset] = color.red;
  bytes[offset + 1] = color.green;
  bytes[offset + 2] = color.blue;
  bytes[offset + 3] = color.flags;
}

}  // namespace

DrawColor ReadDrawColor(ConstBytes bytes, std::size_t offset) {
  CheckField(bytes.size(), offset, 4);
  return {bytes[offset], bytes[offset + 1], bytes[offset + 2], bytes[offset + 3]};
}

void PenAttributes::WriteTo(Bytes bytes, std::size_t offset) const {
  SetI16(bytes, offset + kFillMode, fillMode);
  WriteColor(bytes, offset + kFillColor, fillColor);
  WriteColor(bytes, offset + kLineColor, lineColor);
  // The width is an 8-byte double at 10, so the style at 18 closes the 20-byte set.
  SetF64(bytes, offset + kLineWidth, lineWidth);
  SetI16(bytes, offset + kLineStyle, lineStyle);
}

PenAttributes PenAttributes::ReadFrom(ConstBytes bytes, std::size_t offset) {
  PenAttributes pen;
  pen.fillMode = GetI16(bytes, offset + kFillMode);
  pen.fillColor = ReadDrawColor(bytes, offset + kFillColor);
  pen.lineColor = ReadDrawColor(bytes, offset + kLineColor);
  pen.lineWidth = GetF64(bytes, offset + kLineWidth);
  pen.lineStyle = GetI16(bytes, offset + kLineStyle);
  return pen;
}

}  // namespace kw
