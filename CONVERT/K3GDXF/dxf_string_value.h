// The value line of a DXF string group. A value is one line of at most 255
// bytes: characters 0..31 are dropped (a line break inside a name would end
// the value early and shift every group after it), and a longer value is cut
// to 255 bytes. The cut never splits a control code: "%%" and the character
// after it ("%%d", "%%p", "%%c", "%%%") stay whole or go whole.
#pragma once

#include <cstddef>
#include <string_view>

namespace kw::k3gdxf {

inline constexpr std::size_t kMaxStringValue = 255;

// Writes the value line's text for `text` (without its line end) at `out`,
// which has room for kMaxStringValue bytes; returns the end of what it wrote.
char* PutStringValue(char* out, std::string_view text);

}  // namespace kw::k3gdxf
