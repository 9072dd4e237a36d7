// The vertices by which the DXF export writes what AC1009 has no entity
// for: full ellipses, elliptic arcs, cubic Bézier pieces, smooth curves
// through points and break lines, at the precision the user chose. The
// number of vertices grows with the square root of size over precision and
// is capped per piece (360 per ellipse, 100 per Bézier piece or curve span).
//
// Every generator computes in the order its comment gives and turns its
// angles by recurrences, as the exporter always did: the vertices end up in
// the DXF text digit for digit.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/plane_geometry.h"

namespace kw::k3gdxf {

// min(360, ⌊2π·sqrt(|x| / precision) + 16 + 0.5⌋), for an ellipse whose
// semi-axes average x.
std::size_t EllipseVertexCount(double x, double precision);

// min(100, ⌊sqrt(|x| / precision) + 12 + 0.5⌋), for a Bézier piece or a
// curve span of size x.
std::size_t CurveVertexCount(double x, double precision);

// The points of one approximated curve, made once per file and reused from
// object to object. Its room is that of the buffer-size setting, 16 bytes a
// point. Ellipses, elliptic arcs, Bézier pieces and curves take more room
// when they need it, so that none is left out for the buffer's size (their
// vertex caps bound it); a break line that does not fit is left out.
//
// Each Fill returns the points it made; they stay valid until the next Fill.
class PointBuffer {
 public:
  PointBuffer(std::size_t bufferBytes, double precision);

  // How many points the buffer-size setting has room for.
  std::size_t Capacity() const { return capacity_; }

  // The closed ellipse of centre C and axis ends A1, A2: n points at the
  // parameters 2π·k/n from t = 0 (at A2), without repeating the first.
  // The caller writes them as a closed polyline.
  std::span<const Point> FillEllipse(Point centre, Point a1, Point a2);

  // The elliptic arc from `start` (at parameter t0) over `sweep`: the start
  // point, a point every 2π/n of parameter while more than 0.001 of the
  // sweep is left, and the end point.
  std::span<const Point> FillEllipticArc(Point start, Point end, Point centre, Point a1, Point a2, double t0,
                                         double sweep);

  // The cubic Bézier piece P0..P3: P0, the curve at t = k/n for k = 1..n-1
  // and P3 itself, n + 1 points. The caller has written P0 already and
  // skips it.
  std::span<const Point> FillBezier(Point p0, Point p1, Point p2, Point p3);

  // The smooth curve through `through` (which may be the points of the
  // previous Fill): piecewise cubic, parameterised by chord length. Fewer
  // than three points come back as they are. A chord of length 0 breaks the
  // curve: the pieces next to it are straight.
  std::span<const Point> FillCurve(std::span<const Point> through);

  // Gathers points one at a time in place of the last Fill's (the points a
  // curve passes through, taken from its blocks); Gathered() shows them, to
  // be handed to FillCurve.
  void StartGathering() { points_.clear(); }
  void Gather(Point point) { points_.push_back(point); }
  std::span<const Point> Gathered() const { return Made(); }

  // The break line from `start` to `end`: zigzags of size max(10·width, 1)
  // every max(2·size, step) millimetres. No points at all when they would
  // not fit into the buffer's room.
  std::span<const Point> FillBreakLine(Point start, Point end, double step, double width);

 private:
  void AppendSpan(Point from, Point to, Point fromTangent, Point toTangent, double chord);
  std::span<const Point> Made() const { return points_; }

  std::size_t capacity_;
  double precision_;
  std::vector<Point> points_;
  // The points a curve passes through, copied aside while its vertices are
  // written over them.
  std::vector<Point> through_;
};

}  // namespace kw::k3gdxf
