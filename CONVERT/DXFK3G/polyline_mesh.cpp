#include "CONVERT/DXFK3G/polyline_mesh.h"

#include <array>
#include <cstdint>

#include "CONVERT/DXFK3G/polyline_vertex.h"
#include "base/plane_geometry.h"
#include "formats/unit_writer.h"

namespace kw::dxfk3g {

namespace {

constexpr std::size_t kRowCapacity = kLongestMeshRow;
// The largest unit: the line set of a longest row, two points per vertex,
// and the terminator.
constexpr std::size_t kUnitCapacity = kObjHeadSize + 2 * kRowCapacity * block::kPointSize + kBlockHeaderSize;

// Two rows, the current one and the one before, in alternate halves.
struct MeshRows {
  std::array<Point, 2 * kRowCapacity> points;
  std::array<std::uint8_t, kUnitCapacity> unit;  // every byte of a unit is written before it is used
};

void WriteUnit(ImportContext& context, UnitWriter& writer) {
  writer.End();
  context.output.Write(writer.Unit());
}

}  // namespace

void ConvertMeshVertices(ImportContext& context, const ObjectHead& head, int rowLength) {
  MeshRows rows;
  UnitWriter writer(rows.unit);
  const std::size_t length = static_cast<std::size_t>(rowLength);
  for (std::size_t row = 0; context.reader.CurrentKeyword() == Keyword::Vertex; ++row) {
    Point* current = rows.points.data() + (row % 2) * kRowCapacity;
    const Point* previous = rows.points.data() + ((row + 1) % 2) * kRowCapacity;
    for (std::size_t column = 0; column < length;) {
      PolylineVertex vertex;
      if (!ReadVertex(context, vertex)) return;
      current[column] = {vertex.x, vertex.y};
      if (!vertex.fitting) ++column;
    }
    writer.StartObject(head);
    writer.SetObjectType(ObjectType::Path);
    writer.AddPoint(block::kFirstPoint, current[0].x, current[0].y);
    for (std::size_t column = 1; column < length; ++column)
      writer.AddPoint(block::kLineTo, current[column].x, current[column].y);
    WriteUnit(context, writer);
    if (row == 0) continue;
    writer.StartObject(head);
    writer.SetObjectType(ObjectType::LineSet);
    for (std::size_t column = 0; column < length; ++column) {
      writer.AddPoint(block::kFirstPoint, current[column].x, current[column].y);
      writer.AddPoint(block::kLineTo, previous[column].x, previous[column].y);
    }
    WriteUnit(context, writer);
  }
}

}  // namespace kw::dxfk3g
