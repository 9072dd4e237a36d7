// The attributes of a VEK record as the head of an MPG object carries them:
// layer, the carried bytes, line colour, fill mode and pattern, line style
// and width.
//
//   VEK field            MPG head
//   LayerBit 1,2,4,8     layer (62) 0, 1, 2, 3
//   byte 21              i16 at 64; i16 0 at 66
//   ColourByte           line colour (68): white for 0, else black
//   byte 23              i16 at 80 when 0 or 1, else 0
//   fill mode (24)       fill mode (82)
//   FillPattern          second colour (72), fill colour (76), pattern variant (84)
//   LineKind 0..7        line style (86) 2, 4, 3, 3, 9, 10, 6, 8; kind 3 also
//                        draws the line blue
//   LineWidthTenths 1..9 line width (88) 10..90 (1/100 mm)
//
// A LayerBit, LineKind or LineWidthTenths outside these values leaves the
// layer, line style or line width as the object before set it (0 before the
// first object of a conversion).
#pragma once

#include "formats/byte_fields.h"
#include "formats/vek_file.h"

namespace kw::vekmpg {

// Writes the attributes of `record` into an object head that still holds
// the previous object's attributes.
void MapVekAttributes(const vek::VekRecord& record, Bytes objectHead);

}  // namespace kw::vekmpg
