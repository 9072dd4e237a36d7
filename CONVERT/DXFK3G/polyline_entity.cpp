#include "CONVERT/DXFK3G/polyline_entity.h"

#include <cstdint>

#include "CONVERT/DXFK3G/entity_unit.h"
#include "CONVERT/DXFK3G/polyline_mesh.h"
#include "CONVERT/DXFK3G/polyline_path.h"
#include "CONVERT/DXFK3G/polyline_vertex.h"

namespace kw::dxfk3g {

namespace {

constexpr int kClosed = 0x01;
constexpr int kPolygonMesh = 0x10;
constexpr int kPolyfaceMesh = 0x40;

// The line width of a polyline from its groups 40 and 41: the mean of both
// widths, the start width alone, half the end width alone, or 0.0.
double PolylineWidth(const ImportContext& context, const EntityGroups& groups) {
  const double start = context.Length(groups[40]);
  const double end = context.Length(groups[41]);
  if (groups.Has(40) && groups.Has(41)) return (start + end) / 2.0;
  if (groups.Has(40)) return start;
  if (groups.Has(41)) return end / 2.0;
  return 0.0;
}

// The vertices of a mesh whose rows cannot be held: read and dropped.
void PassOverVertices(ImportContext& context) {
  PolylineVertex vertex;
  while (context.reader.CurrentKeyword() == Keyword::Vertex)
    if (!ReadVertex(context, vertex)) return;
}

}  // namespace

// The POLYLINE entity's groups 6, 8, 62, 40, 41, 70 and 72 count; 66
// (whether vertices follow: the next entity alone tells), 71, 73, 74 and
// all others are passed over.
void ConvertPolyline(ImportContext& context) {
  EntityGroups groups;
  if (!ReadEntity(context, groups, {8}, DxfStatus::PolylineWithoutLayer)) return;
  ObjectHead head = EntityHead(context, groups, ObjectType::Path, false);
  const std::int16_t flags = groups.Int(70);
  const std::int16_t rowLength = groups.Int(72);
  if ((flags & (kPolygonMesh | kPolyfaceMesh)) == 0) {
    head.attributes.attributes.lineWidth = PolylineWidth(context, groups);
    if (context.reader.CurrentKeyword() == Keyword::Vertex)
      ConvertPolylineVertices(context, head, (flags & kClosed) != 0);
  } else if (rowLength > 0 && rowLength <= kLongestMeshRow) {
    ConvertMeshVertices(context, head, rowLength);
  } else {
    PassOverVertices(context);
  }
  if (context.status.IsSet()) return;
  if (context.reader.CurrentKeyword() != Keyword::Seqend) {
    context.status.Set(DxfStatus::PolylineWithoutSeqend);
    return;
  }
  context.reader.SkipItem();
}

}  // namespace kw::dxfk3g
