#include "CONVERT/DXFK3G/polyline_entity.h"

#include <cstdint>
#include <string>

#include "CONVERT/DXFK3G/entity_unit.h"
#include "CONVERT/DXFK3G/polyline_mesh.h"
#include "CONVERT/DXFK3G/polyline_path.h"
#include "CONVERT/DXFK3G/polyline_vertex.h"

namespace kw::dxfk3g {

namespace {

constexpr int kClosed = 0x01;
constexpr int kPolygonMesh = 0x10;
constexpr int kPolyfaceMesh = 0x40;

// The groups of the POLYLINE entity itself. Its groups 66 (whether
// vertices follow: the next entity alone tells), 71, 73, 74 and all others
// are passed over.
struct PolylineGroups {
  EntityGroups common;  // 6, 8, 62 for the head; which of 40, 41, 70, 72 came
  double startWidth = 0.0;
  double endWidth = 0.0;
  std::int16_t flags = 0;
  std::int16_t rowLength = 0;  // 72: the vertices of a mesh row

  // The mean of both widths, the start width alone, half the end width
  // alone, or 0.0.
  double Width() const {
    const bool start = common.Has(40);
    const bool end = common.Has(41);
    if (start && end) return (startWidth + endWidth) / 2.0;
    if (start) return startWidth;
    if (end) return endWidth / 2.0;
    return 0.0;
  }
};

void ReadPolylineGroups(ImportContext& context, PolylineGroups& groups) {
  DxfReader& reader = context.reader;
  EntityGroups& common = groups.common;
  for (reader.ReadPair(); !context.status.IsSet() && reader.GroupCode() != 0; reader.ReadPair()) {
    const int code = reader.GroupCode();
    switch (code) {
      case 6: common.lineType = std::string(reader.GroupValue()); break;
      case 8: common.layer = std::string(reader.GroupValue()); break;
      case 62: common.colour = reader.GroupInt(); break;
      case 40: groups.startWidth = context.Length(reader.GroupReal()); break;
      case 41: groups.endWidth = context.Length(reader.GroupReal()); break;
      case 70: groups.flags = reader.GroupInt(); break;
      case 72: groups.rowLength = reader.GroupInt(); break;
      default: continue;
    }
    common.seen[static_cast<std::size_t>(code)] = true;
  }
  reader.LookUpKeyword();
}

// The vertices of a mesh whose rows cannot be held: read and dropped.
void PassOverVertices(ImportContext& context) {
  PolylineVertex vertex;
  while (context.reader.CurrentKeyword() == Keyword::Vertex)
    if (!ReadVertex(context, vertex)) return;
}

}  // namespace

void ConvertPolyline(ImportContext& context) {
  PolylineGroups groups;
  ReadPolylineGroups(context, groups);
  if (context.status.IsSet()) return;
  if (!groups.common.Has(8)) {
    context.status.Set(DxfStatus::PolylineWithoutLayer);
    return;
  }
  ObjectHead head = EntityHead(context, groups.common, ObjectType::Path, false);
  if ((groups.flags & (kPolygonMesh | kPolyfaceMesh)) == 0) {
    head.attributes.attributes.lineWidth = groups.Width();
    if (context.reader.CurrentKeyword() == Keyword::Vertex)
      ConvertPolylineVertices(context, head, (groups.flags & kClosed) != 0);
  } else if (groups.rowLength > 0 && groups.rowLength <= kLongestMeshRow) {
    ConvertMeshVertices(context, head, groups.rowLength);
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
