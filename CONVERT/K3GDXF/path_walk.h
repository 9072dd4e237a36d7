// Paths (object type 12) and closed paths (13, 14) walked block by block
// into polylines: straight pieces, circular arc pieces carried by bulges and
// cubic Bézier pieces approximated by vertices.
//
// In a path every type-1 and type-2 block is a vertex. In a closed path
// each type-1 block begins a contour of its own, a closed polyline. A type-9
// block followed by a type-102 block is an arc piece to the type-9 point
// (its bulge from the 102 block's sense and centre offset); a type-7 block
// followed by types 8 and 2 is a Bézier piece from the current point to the
// type-2 point. Other blocks, and a 9 or 7 without its followers, are
// skipped.
#pragma once

#include "CONVERT/K3GDXF/curve_approximation.h"
#include "CONVERT/K3GDXF/dxf_writer.h"
#include "CONVERT/K3GDXF/polyline_shapes.h"
#include "formats/unit_reader.h"

namespace kw::k3gdxf {

enum class PathKind { Open, ClosedContours };

void WritePath(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit,
               PointBuffer& points, PathKind kind);

}  // namespace kw::k3gdxf
