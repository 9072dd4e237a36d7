// PenAttributes: the 20-byte set of fill mode, fill colour, line colour, line
// width and line style found in pen and layer records and in every unit head.
//
//   offset width type      meaning
//   0      2     i16       fill mode: 0 outline, 1 filled area
//   2      4     DrawColor fill colour
//   6      4     DrawColor line colour
//   10     8     double    line width in mm
//   18     2     i16       line style: 0 solid, 1..40 LINE slot
//
// DrawColor: red, green, blue, flags; bit 7 of the flags marks the element
// as hidden.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/byte_fields.h"

namespace kw {

struct DrawColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t flags = 0;
  static constexpr std::uint8_t kHidden = 0x80;
  bool operator==(const DrawColor&) const = default;
};

// The 4 bytes of a colour at `offset`.
DrawColor ReadDrawColor(ConstBytes bytes, std::size_t offset);

struct PenAttributes {
  static constexpr std::size_t kSize = 20;
  static constexpr std::size_t kFillMode = 0;
  static constexpr std::size_t kFillColor = 2;
  static constexpr std::size_t kLineColor = 6;
  static constexpr std::size_t kLineWidth = 10;
  static constexpr std::size_t kLineStyle = 18;

  std::int16_t fillMode = 0;
  DrawColor fillColor;
  DrawColor lineColor;
  double lineWidth = 0.0;
  std::int16_t lineStyle = 0;
  bool operator==(const PenAttributes&) const = default;

  void WriteTo(Bytes bytes, std::size_t offset) const;
  static PenAttributes ReadFrom(ConstBytes bytes, std::size_t offset);
};

}  // namespace kw
