// The vertices of an ordinary polyline (neither polygon nor polyface mesh)
// written as paths while they are read: straight segments and, behind a
// vertex with a bulge, arc segments.
//
// A path unit is cut where the exporter could not take it whole: after
// every 2000 vertices of the polyline, and before a segment that would take
// the unit's blocks past the 60000 bytes the exporter's unit reader holds
// in memory. Each further unit has the same head and starts with P(1) at
// the vertex the last one ended with. Only the unit being filled and the
// previous vertex are kept, whatever the number of vertices.
#pragma once

#include "CONVERT/DXFK3G/import_context.h"
#include "formats/entity_record.h"

namespace kw::dxfk3g {

// Reads the VERTEX entities that follow (the current keyword is VERTEX)
// and writes their path units with `head`; `closed` adds the segment from
// the last vertex back to the first. Stops at the first item that is no
// VERTEX, or at a failure.
void ConvertPolylineVertices(ImportContext& context, const ObjectHead& head, bool closed);

}  // namespace kw::dxfk3g
