// What the attribute groups of a DXF entity say: its colour number and the
// names of its line type and layer, as the LTYPE and LAYER tables name them.
#pragma once

#include <cstdint>
#include <string>

#include "formats/pen_attributes.h"

namespace kw::k3gdxf {

// The DXF colour 1..7 nearest to a drawing colour: the distance is the sum
// of the differences of red, green and blue; black counts as 7 (white on the
// usual dark screen), and a palette colour wins only when strictly nearer
// than every one before it (1 red, 2 yellow, 3 green, 4 cyan, 5 blue,
// 6 magenta, 7 white).
std::int16_t NearestDxfColor(DrawColor color);

// The colour group's value: the nearest colour, negative (the layer or
// entity is off) when the colour's hidden flag is set.
std::int16_t DxfColorNumber(DrawColor color);

// "0" for line style 0, otherwise "L%02d" of it.
std::string LineTypeName(std::int16_t lineStyle);

// "0" for layer 0, otherwise "E%03d" of it.
std::string LayerName(std::int16_t layer);

}  // namespace kw::k3gdxf
