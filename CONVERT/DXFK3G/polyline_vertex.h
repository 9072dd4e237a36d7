// One VERTEX entity of a polyline: its point, its bulge and whether it is a
// fitting vertex. Unlike other entities a vertex must not repeat a group:
// its own pair loop sees every group as it comes.
#pragma once

#include "CONVERT/DXFK3G/import_context.h"

namespace kw::dxfk3g {

struct PolylineVertex {
  double x = 0.0;  // converted with the current offset
  double y = 0.0;
  float bulge = 0.0f;  // kept in single precision, as the DXF vertex record has it
  bool bulgeGiven = false;
  bool fitting = false;  // flags 0x01, 0x08 or 0x10: a vertex added by curve or spline fitting
};

// Reads the current entity as a vertex, whatever its keyword, up to the
// next group 0 and looks that up. False with the status set when a group
// 10, 20, 42 or 70 comes twice (1000 to 1003, at once) or the point lacks
// 10 or 20 (1004).
bool ReadVertex(ImportContext& context, PolylineVertex& vertex);

}  // namespace kw::dxfk3g
