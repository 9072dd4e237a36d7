// The fixed HEADER section every export starts with, 494 bytes; it depends
// neither on the drawing nor on the unit setting.
#pragma once

#include <string_view>

namespace kw::k3gdxf {

std::string_view DxfHeaderText();

}  // namespace kw::k3gdxf
