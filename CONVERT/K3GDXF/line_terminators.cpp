/*
 * Draws line-end terminators through the writer's polyline, line and circle writers, and draws the
 * lines and arcs that carry them. DrawTerminator both writes the shape and returns its length in
 * widths. WriteArrowLine and DrawArcTerminators use that length to move a line's end points or an
 * arc's angles outwards when a terminator sits outside, so the terminators are written before the
 * line or arc itself. WriteArrowArc works on its own copy of the arc, so the caller's angles and
 * sweep do not change.
 */
#include "CONVERT/K3GDXF/line_terminators.h"

#include <cmath>

namespace kw::k3gdxf {

namespace {

constexpr double kDegree = kPi / 180.0;
// A terminator placed 2 goes outside a line shorter than this many widths.
constexpr double kShortLineWidths = 30.0;

// The point `distance` from `from` in the direction `angle`.
Point Towards(Point from, double angle, double distance) {
  // The angle is in radians, taken counter-clockwise from the x axis; a negative distance gives
  // the point on the opposite side.
  return {from.x + distance * std::cos(angle), from.y + distance * std::sin(angle)};
}

}  // namespace

double DrawTerminator(DxfWriter& writer, const EntityAttributes& attributes, std::int16_t kind, Point tip,
                      double direction) {
  const double w = attributes.width;
  switch (kind) {
    case 1:
    case 2:
      // Kinds 1 and 2 draw the same closed three-vertex triangle.
      BeginPolyline(writer, attributes, true);
      writer.DxfVertex(tip);
      writer.DxfVertex(Towards(tip, direction - 10.0 * kDegree, 10.0 * w));
      writer.DxfVertex(Towards(tip, direction + 10.0 * kDegree, 10.0 * w));
      writer.DxfSeqEnd();
      return 30.0;
    case 3:
      // The open arrow consists of two separate LINE entities, not one polyline.
      WriteLine(writer, attributes, tip, Towards(tip, direction - 30.0 * kDegree, 10.0 * w));
      WriteLine(writer, attributes, tip, Towards(tip, direction + 30.0 * kDegree, 10.0 * w));
      return 30.0;
    case 4:
      // The distances -6w and +6w along the same angle centre the stroke on the tip.
      WriteLine(writer, attributes, Towards(tip, direction + 45.0 * kDegree, -6.0 * w),
                Towards(tip, direction + 45.0 * kDegree, 6.0 * w));
      return 5.0;
    // WriteCircle gets the centre and a point on the circle, so the radius is 1.5w; the direction
    // is not used.
    case 5: WriteCircle(writer, attributes, tip, {tip.x + 1.5 * w, tip.y}); return 5.0;
    case 6: WriteCircle(writer, attributes, tip, {tip.x + 2.5 * w, tip.y}); return 5.0;
    // Unknown kinds draw nothing and return 0, so placing them outside moves no end.
    default: return 0.0;
  }
}

bool PlacedOutside(std::int16_t placement, double length, double width) {
  // For example, at width 0.5, placement 2 is outside for lengths below 15; a length of exactly 15
  // stays inside.
  return placement == 1 || (placement == 2 && length < kShortLineWidths * width);
}

void WriteArrowLine(DxfWriter& writer, const EntityAttributes& attributes, Point start, Point end,
                    double startDirection, double endDirection, LineEnd atStart, LineEnd atEnd) {
  const double length = Distance(start, end);
  const double w = attributes.width;
  // The guard keeps the division by length below from being a division by zero; zero width also
  // skips the terminators.
  if (length > 0.0 && w > 0.0) {
    // The unit vector from start to end.
    const Point along = {(end.x - start.x) / length, (end.y - start.y) / length};
    Point newStart = start;
    Point newEnd = end;
    if (PlacedOutside(atStart.placement, length, w)) {
      // Turned by π, the terminator points away from the line. For example, kind 3 at w = 0.5
      // gives a shift of 30 · 0.5 = 15, so the start moves 15 units back along the line.
      const double shift = DrawTerminator(writer, attributes, atStart.kind, start, startDirection + kPi) * w;
      newStart = {start.x - shift * along.x, start.y - shift * along.y};
    } else {
      DrawTerminator(writer, attributes, atStart.kind, start, startDirection);
    }
    if (PlacedOutside(atEnd.placement, length, w)) {
      const double shift = DrawTerminator(writer, attributes, atEnd.kind, end, endDirection + kPi) * w;
      newEnd = {end.x + shift * along.x, end.y + shift * along.y};
    } else {
      DrawTerminator(writer, attributes, atEnd.kind, end, endDirection);
    }
    // Both ends are decided from the original points and length before either moves, so the end
    // terminator is drawn at the original end.
    start = newStart;
    end = newEnd;
  }
  // When the guard fails, the line is still written between its original points.
  WriteLine(writer, attributes, start, end);
}

void DrawArcTerminators(DxfWriter& writer, const EntityAttributes& attributes, TerminatedArc& arc, LineEnd atStart,
                        LineEnd atEnd) {
  // The arc length radius · |sweep| decides the placement, just as the length of a straight line
  // does.
  const double length = arc.radius * std::fabs(arc.sweep);
  const double w = attributes.width;
  // Lengthening moves an end against the arc's direction of travel at the
  // start and with it at the end; either way the sweep grows.
  const double turn = arc.sweep < 0.0 ? -1.0 : 1.0;
  if (PlacedOutside(atStart.placement, length, w)) {
    const double t = DrawTerminator(writer, attributes, atStart.kind, arc.start, arc.startDirection + kPi);
    // For example, t = 30, w = 0.2 and radius 12 give 30 · 0.2 / 12 = 0.5 rad.
    const double grown = t * w / arc.radius;
    // With a positive sweep the start angle falls and the sweep rises; with a negative sweep both
    // signs flip, so the sweep's magnitude still grows.
    arc.startAngle -= turn * grown;
    arc.sweep += turn * grown;
  } else {
    // Terminators are drawn at the stored end points, which stay as they are; only the angles and
    // the sweep change.
    DrawTerminator(writer, attributes, atStart.kind, arc.start, arc.startDirection);
  }
  if (PlacedOutside(atEnd.placement, length, w)) {
    const double t = DrawTerminator(writer, attributes, atEnd.kind, arc.end, arc.endDirection + kPi);
    const double grown = t * w / arc.radius;
    arc.endAngle += turn * grown;
    arc.sweep += turn * grown;
  } else {
    DrawTerminator(writer, attributes, atEnd.kind, arc.end, arc.endDirection);
  }
}

void WriteArcBetweenAngles(DxfWriter& writer, const EntityAttributes& attributes, const TerminatedArc& arc) {
  // The ends are recomputed from the angles, so the arc's stored start and end do not affect what
  // is written here.
  const Point start = Towards(arc.centre, arc.startAngle, arc.radius);
  const Point end = Towards(arc.centre, arc.endAngle, arc.radius);
  WriteArc(writer, attributes, arc.centre, start, end, arc.sweep);
}

void WriteArrowArc(DxfWriter& writer, const EntityAttributes& attributes, TerminatedArc arc, LineEnd atStart,
                   LineEnd atEnd) {
  // A length above 0 implies a nonzero radius, which DrawArcTerminators divides by.
  if (arc.radius * std::fabs(arc.sweep) > 0.0 && attributes.width > 0.0)
    DrawArcTerminators(writer, attributes, arc, atStart, atEnd);
  // The arc is written even when the guard skips the terminators.
  WriteArcBetweenAngles(writer, attributes, arc);
}

}  // namespace kw::k3gdxf
