/*
 * Turns drawing pen attributes into DXF group values. A colour goes to the nearest of seven
 * palette entries by the sum of component differences, and line styles and layers get the names
 * the LTYPE and LAYER tables use, with 0 kept as "0".
 */
#include "CONVERT/K3GDXF/dxf_attributes.h"

#include <array>
#include <cstdlib>

#include "base/number_text.h"

namespace kw::k3gdxf {

namespace {

struct PaletteColor {
  std::int16_t number;
  int red, green, blue;
};

constexpr std::array<PaletteColor, 7> kPalette = {{
    {1, 255, 0, 0},
    {2, 255, 255, 0},
    {3, 0, 255, 0},
    {4, 0, 255, 255},
    {5, 0, 0, 255},
    {6, 255, 0, 255},
    {7, 255, 255, 255},
}};

// "%0Nd" of a number: zeros fill the field after a minus sign, which takes
// one place of the width.
std::string ZeroPadded(char prefix, std::int16_t number, std::size_t width) {
  // A negative number gives up one digit place to its sign, so ZeroPadded('E', -5, 3) asks
  // DecimalText for 2 digits.
  const std::size_t digits = number < 0 ? width - 1 : width;
  return prefix + number_text::DecimalText(number, digits);
}

}  // namespace

std::int16_t NearestDxfColor(DrawColor color) {
  // The search starts at 7 with the colour's distance from black, so a palette entry must beat
  // that to win. For (200,30,30) the start is 260 and red scores 55+30+30 = 115, which wins.
  std::int16_t nearest = 7;
  int nearestDistance = color.red + color.green + color.blue;
  for (const PaletteColor& entry : kPalette) {
    const int distance =
        std::abs(color.red - entry.red) + std::abs(color.green - entry.green) + std::abs(color.blue - entry.blue);
    if (distance < nearestDistance) {
      nearest = entry.number;
      nearestDistance = distance;
    }
  }
  return nearest;
}

std::int16_t DxfColorNumber(DrawColor color) {
  const std::int16_t nearest = NearestDxfColor(color);
  return (color.flags & DrawColor::kHidden) != 0 ? static_cast<std::int16_t>(-nearest) : nearest;
}

std::string LineTypeName(std::int16_t lineStyle) { return lineStyle == 0 ? "0" : ZeroPadded('L', lineStyle, 2); }

std::string LayerName(std::int16_t layer) { return layer == 0 ? "0" : ZeroPadded('E', layer, 3); }

}  // namespace kw::k3gdxf
