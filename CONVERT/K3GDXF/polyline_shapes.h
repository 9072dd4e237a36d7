// The polylines the geometric objects of a drawing are made of: lines,
// point runs, circles and circular arcs, each one POLYLINE entity written
// with the current entity attributes of the object being converted. Circular
// arcs are carried by the bulge of their end vertex.
#pragma once

#include <cstdint>
#include <span>

#include "CONVERT/K3GDXF/dxf_writer.h"
#include "base/plane_geometry.h"
#include "formats/entity_record.h"
#include "formats/k3g_reader.h"

namespace kw::k3gdxf {

// What every entity made from one object carries.
struct EntityAttributes {
  std::int16_t layer = 0;      // 0: the default layer
  DrawColor color;             // the line colour
  std::int16_t lineStyle = 0;  // 0: solid
  double width = 0.0;          // line width in millimetres
};

// The attributes of an attribute head (a unit's or a text style's) once its
// layer, pen and line style are resolved against the drawing's tables.
EntityAttributes EntityAttributesOf(const AttributeHead& head, const K3gTables& tables);

void BeginPolyline(DxfWriter& writer, const EntityAttributes& attributes, bool closed);

// An open polyline of the two points.
void WriteLine(DxfWriter& writer, const EntityAttributes& attributes, Point from, Point to);

// A polyline of the points in order.
void WritePolyline(DxfWriter& writer, const EntityAttributes& attributes, std::span<const Point> points,
                   bool closed);

// The full circle about `centre` through `onCircle` (P): the closed polyline
// P, Q, P with Q = 2·centre - P, both halves half circles counter-clockwise
// (bulge 1).
void WriteCircle(DxfWriter& writer, const EntityAttributes& attributes, Point centre, Point onCircle);

// How the outline of a circular arc is closed: not at all, through the
// centre (a sector) or by its chord (a segment).
enum class ArcOutline { Open, Sector, Segment };

// The arc about `centre` from `start` to `end`, counter-clockwise when the
// sweep is >= 0: the start vertex, then the end vertex with the bulge of
// ArcParameter(centre, start, end). A sector begins at the centre.
void WriteArc(DxfWriter& writer, const EntityAttributes& attributes, Point centre, Point start, Point end,
              double sweep, ArcOutline outline = ArcOutline::Open);

}  // namespace kw::k3gdxf
