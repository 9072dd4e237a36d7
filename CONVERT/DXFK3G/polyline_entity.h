// POLYLINE with its VERTEX entities and the SEQEND after them. An ordinary
// polyline becomes paths with its width, bulged segments as arc pieces; a
// polygon or polyface mesh becomes a path per row and line sets between
// the rows.
#pragma once

#include "CONVERT/DXFK3G/import_context.h"

namespace kw::dxfk3g {

// Converts the current POLYLINE and the entities that belong to it, and
// leaves the item after its SEQEND current. Status 1008 without a layer,
// 1009 when the vertices are not followed by SEQEND, 1000 to 1004 for a
// faulty vertex.
void ConvertPolyline(ImportContext& context);

}  // namespace kw::dxfk3g
