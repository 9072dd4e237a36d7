// The vertices of a polygon or polyface mesh written as its rows and the
// rungs between them: each row of n vertices a path, and from the second
// row on a line set joining every vertex of the row to the one of the row
// before. Fitting vertices take no place in a row.
#pragma once

#include "CONVERT/DXFK3G/import_context.h"
#include "formats/entity_record.h"

namespace kw::dxfk3g {

inline constexpr int kLongestMeshRow = 1000;

// Reads the VERTEX entities that follow (the current keyword is VERTEX) in
// rows of `rowLength` (1 to 1000) and writes each row's units with `head`.
// A row, once begun, takes the next entities as vertices whatever their
// keyword: a mesh that ends inside a row fails with status 1004 when its
// SEQEND is read as a vertex without a point.
void ConvertMeshVertices(ImportContext& context, const ObjectHead& head, int rowLength);

}  // namespace kw::dxfk3g
