// The conversion of one OBJ unit of a drawing into DXF entities. First the
// derived geometry of the object is computed into its unit (object_geometry.h);
// then the object is dispatched by its type:
//
//   types                          written
//   0, 1, 5..8, 10..18, 20, 21     the geometric pass: POLYLINE entities
//   25..29 dimensions              their lines and arcs, then their texts
//   30..32 labels, 35 texts        their texts
//   all others                     nothing
//
// The entities of an object carry its effective layer, its line colour,
// line style and width (a pen replaces the head's attributes; an empty or
// dash-less line style is solid). An object holding a value that is no
// finite number is left out whole.
#pragma once

#include "CONVERT/K3GDXF/curve_approximation.h"
#include "CONVERT/K3GDXF/dxf_writer.h"
#include "formats/k3g_reader.h"
#include "formats/unit_reader.h"

namespace kw::k3gdxf {

// Converts the OBJ unit `unit` has just read. The unit's memory receives
// the derived geometry. `points` holds the vertices of approximated curves.
// False once the export's error state is set (a write failed): nothing more
// is written then.
bool ConvertObject(UnitReader& unit, const K3gTables& tables, DxfWriter& writer, PointBuffer& points);

}  // namespace kw::k3gdxf
