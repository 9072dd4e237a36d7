// The text pass of the objects that carry texts: dimensions (types 25..29),
// labels (30..32) and texts (35). Text pieces are taken by their block
// position (text_object_blocks.h); the main text is the concatenation of
// its pieces:
//
//   type     main text     tolerances   position T, angle φ
//   25, 28   7, 8, 9       10, 11       as the dimension's first pass left
//   26, 27   6, 7, 8       9, 10        them (StoredTextPlacement)
//   29       8, 9, 10      11, 12       as 25, with an overline
//   30       3, 4, 5, 6, 7 8, 9         T = block 1, direction point block 2
//   31, 32   3, 4, 5       6, 7         T = block 0, direction point block 1
//   35       block 0       none         the placement of its style block 1
//
// Every text of an object is written with the attributes of its text style
// block. A label's angle is the direction from T to its direction point
// when its style's direction switch is set, turned by π where it would read
// upside down; otherwise 0.
#pragma once

#include "CONVERT/K3GDXF/dxf_writer.h"
#include "formats/k3g_reader.h"
#include "formats/unit_reader.h"

namespace kw::k3gdxf {

// Writes the texts of the unit, an OBJ of type 25..32 or 35 with at least
// RequiredBlocks of its type.
void WriteObjectTexts(DxfWriter& writer, const UnitReader& unit, const K3gTables& tables);

}  // namespace kw::k3gdxf
