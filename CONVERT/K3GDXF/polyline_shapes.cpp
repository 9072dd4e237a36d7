/*
 * Writes the basic POLYLINE shapes with one object's resolved attributes. Each writer opens a
 * polyline through BeginPolyline, emits its vertices and closes the sequence with DxfSeqEnd, so
 * every call yields one complete entity. Circles and circular arcs use bulge vertices instead of
 * approximated points.
 */
#include "CONVERT/K3GDXF/polyline_shapes.h"

#include "CONVERT/K3GDXF/arc_geometry.h"
#include "formats/effective_attributes.h"

namespace kw::k3gdxf {

namespace {

// The bulge of a half circle drawn counter-clockwise is 1: its arc
// parameter (the centre's distance from the chord) is 0.
constexpr double kHalfCircle = 0.0;

}  // namespace

// Of the resolved attributes, only the layer, line colour, line style and line width are kept.
EntityAttributes EntityAttributesOf(const AttributeHead& head, const K3gTables& tables) {
  const EffectiveAttributes effective = ResolveAttributes(head, tables);
  return {effective.layer, effective.attributes.lineColor, effective.attributes.lineStyle,
          effective.attributes.lineWidth};
}

void BeginPolyline(DxfWriter& writer, const EntityAttributes& attributes, bool closed) {
  writer.DxfBeginPolyline(attributes.layer, attributes.color, attributes.lineStyle, attributes.width, closed);
}

void WriteLine(DxfWriter& writer, const EntityAttributes& attributes, Point from, Point to) {
  BeginPolyline(writer, attributes, false);
  writer.DxfVertex(from);
  writer.DxfVertex(to);
  writer.DxfSeqEnd();
}

void WritePolyline(DxfWriter& writer, const EntityAttributes& attributes, std::span<const Point> points,
                   bool closed) {
  BeginPolyline(writer, attributes, closed);
  for (const Point& point : points) writer.DxfVertex(point);
  writer.DxfSeqEnd();
}

void WriteCircle(DxfWriter& writer, const EntityAttributes& attributes, Point centre, Point onCircle) {
  // Q is P reflected through the centre. Example: centre (1,1) and P (3,1) give Q (-1,1). The two
  // half circles P to Q and Q to P make up the whole circle.
  const Point opposite = {2.0 * centre.x - onCircle.x, 2.0 * centre.y - onCircle.y};
  BeginPolyline(writer, attributes, true);
  writer.DxfVertex(onCircle);
  writer.DxfBulgeVertex(opposite, kHalfCircle, true);
  writer.DxfBulgeVertex(onCircle, kHalfCircle, true);
  writer.DxfSeqEnd();
}

void WriteArc(DxfWriter& writer, const EntityAttributes& attributes, Point centre, Point start, Point end,
              double sweep, ArcOutline outline) {
  BeginPolyline(writer, attributes, outline != ArcOutline::Open);
  if (outline == ArcOutline::Sector) writer.DxfVertex(centre);
  writer.DxfVertex(start);
  // The sweep's sign only chooses the turning direction; the bulge value comes from ArcParameter
  // of the three points. For a sector, the centre comes first, so the closing edge runs from the
  // end back to the centre.
  writer.DxfBulgeVertex(end, ArcParameter(centre, start, end), sweep >= 0.0);
  writer.DxfSeqEnd();
}

}  // namespace kw::k3gdxf
