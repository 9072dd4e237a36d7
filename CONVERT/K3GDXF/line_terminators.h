// Terminators at the ends of lines and arcs (arrows, strokes, dots) and the
// lines and arcs that carry them. A terminator is drawn at a point with a
// direction g and the line width w; it reaches into the line from its tip,
// and its length in widths tells how far a line end moves when the
// terminator is put outside the line.
//
//   kind  drawing                                                  length
//   1, 2  closed triangle: the tip, tip + 10w at g - 10°, at g + 10°  30
//   3     two lines from the tip to tip + 10w at g - 30° and g + 30°   30
//   4     a stroke from tip - 6w to tip + 6w at g + 45°                5
//   5     circle of radius 1.5w about the tip                          5
//   6     circle of radius 2.5w about the tip                          5
//   other nothing                                                      0
#pragma once

#include <cstdint>

#include "CONVERT/K3GDXF/dxf_writer.h"
#include "CONVERT/K3GDXF/polyline_shapes.h"
#include "base/plane_geometry.h"

namespace kw::k3gdxf {

// One end's terminator as the terminator blocks store it.
struct LineEnd {
  std::int16_t kind = 0;
  // 1: outside the line; 2: outside when the line is shorter than 30
  // widths; any other value: inside.
  std::int16_t placement = 0;
};

// Draws the terminator `kind` with its tip at `tip` and its direction;
// returns its length in widths.
double DrawTerminator(DxfWriter& writer, const EntityAttributes& attributes, std::int16_t kind, Point tip,
                      double direction);

// Whether a terminator of this placement goes outside a line or arc of this
// length drawn with this width.
bool PlacedOutside(std::int16_t placement, double length, double width);

// A straight line with terminators. `startDirection` points from the start
// along the line, `endDirection` from the end back along it. A terminator
// placed outside is drawn turned round (direction + π) and moves its end
// of the line outwards by its length times the width. A line of length 0 or
// one drawn with width 0 gets no terminators.
void WriteArrowLine(DxfWriter& writer, const EntityAttributes& attributes, Point start, Point end,
                    double startDirection, double endDirection, LineEnd atStart, LineEnd atEnd);

// A circular arc with what its terminators need: its ends as stored, their
// angles about the centre, the signed sweep and the directions of the arc
// at its ends, pointing into the arc.
struct TerminatedArc {
  Point centre;
  double radius = 0.0;
  Point start;
  Point end;
  double sweep = 0.0;
  double startAngle = 0.0;
  double endAngle = 0.0;
  double startDirection = 0.0;
  double endDirection = 0.0;
};

// Draws the terminators at both ends of the arc (with the width of the
// attributes, which must not be 0, on an arc of radius other than 0). A
// terminator placed outside is drawn turned round and lengthens the arc at
// its end by the angle length · width / radius: the end angle moves and the
// sweep grows in magnitude.
void DrawArcTerminators(DxfWriter& writer, const EntityAttributes& attributes, TerminatedArc& arc, LineEnd atStart,
                        LineEnd atEnd);

// The arc from the point at its start angle to the point at its end angle,
// in the direction of its sweep.
void WriteArcBetweenAngles(DxfWriter& writer, const EntityAttributes& attributes, const TerminatedArc& arc);

// The arc with terminators at its ends (DrawArcTerminators), then the arc
// between its (possibly moved) end angles. An arc of length 0 or one drawn
// with width 0 gets no terminators.
void WriteArrowArc(DxfWriter& writer, const EntityAttributes& attributes, TerminatedArc arc, LineEnd atStart,
                   LineEnd atEnd);

}  // namespace kw::k3gdxf
