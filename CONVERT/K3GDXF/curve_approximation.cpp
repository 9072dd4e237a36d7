#include "CONVERT/K3GDXF/curve_approximation.h"

#include <algorithm>
#include <cmath>

#include "CONVERT/K3GDXF/arc_geometry.h"

namespace kw::k3gdxf {

namespace {

constexpr std::size_t kMaxEllipseVertices = 360;
constexpr std::size_t kMaxCurveVertices = 100;
// An elliptic arc ends when no more than this much of its sweep is left.
constexpr double kArcRestTolerance = 0.001;
// The zigzag legs of a break line stand 15° off the perpendicular.
constexpr double kSin15 = 0.2588190451025;
constexpr double kCos15 = 0.9659258262891;

Point Difference(Point to, Point from) { return {to.x - from.x, to.y - from.y}; }

bool IsZero(Point vector) { return vector.x == 0.0 && vector.y == 0.0; }

double Length(Point vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

// ⌊value⌋ capped; a value that is no number gets the cap.
std::size_t CappedCount(double value, std::size_t cap) {
  const double count = std::floor(value);
  return count < static_cast<double>(cap) ? static_cast<std::size_t>(count) : cap;
}

// The tangent at a curve's first point, from its first chord d0 (length
// h0) and second chord d1 (length h1).
Point FirstTangent(Point d0, double h0, Point d1, double h1) {
  const double weight = 6.0 * h1 / h0 + 9.0;
  const double divisor = 6.0 * (h0 + h1);
  return {(weight * d0.x - 3.0 * (h0 / h1) * d1.x) / divisor, (weight * d0.y - 3.0 * (h0 / h1) * d1.y) / divisor};
}

// The tangent at an inner point with incoming chord d0 and outgoing d1.
Point InnerTangent(Point d0, double h0, Point d1, double h1) {
  return {(d0.x * h1 / h0 + d1.x * h0 / h1) / (h0 + h1), (d0.y * h1 / h0 + d1.y * h0 / h1) / (h0 + h1)};
}

// The tangent at a curve's last point, from its last two chords in order.
Point LastTangent(Point d0, double h0, Point d1, double h1) {
  const double weight = 6.0 * h0 / h1 + 9.0;
  const double divisor = 6.0 * (h0 + h1);
  return {(weight * d1.x - 3.0 * (h1 / h0) * d0.x) / divisor, (weight * d1.y - 3.0 * (h1 / h0) * d0.y) / divisor};
}

}  // namespace

std::size_t EllipseVertexCount(double x, double precision) {
  return CappedCount(kTwoPi * std::sqrt(std::fabs(x) / precision) + 16.0 + 0.5, kMaxEllipseVertices);
}

std::size_t CurveVertexCount(double x, double precision) {
  return CappedCount(std::sqrt(std::fabs(x) / precision) + 12.0 + 0.5, kMaxCurveVertices);
}

PointBuffer::PointBuffer(std::size_t bufferBytes, double precision)
    : capacity_(bufferBytes / sizeof(Point)), precision_(precision) {
  points_.reserve(capacity_);
}

std::span<const Point> PointBuffer::FillEllipse(Point centre, Point a1, Point a2) {
  const Ellipse ellipse = EllipseOf(centre, a1, a2);
  const std::size_t n = EllipseVertexCount((Distance(centre, a1) + Distance(centre, a2)) / 2.0, precision_);
  const double step = kTwoPi / static_cast<double>(n);
  const double cosStep = std::cos(step);
  const double sinStep = std::sin(step);
  points_.clear();
  double c = 1.0;
  double s = 0.0;
  for (std::size_t k = 0; k < n; ++k) {
    points_.push_back(ellipse.AtCosineSine(c, s));
    const double turned = cosStep * c - sinStep * s;
    s = cosStep * s + sinStep * c;
    c = turned;
  }
  return Made();
}

std::span<const Point> PointBuffer::FillEllipticArc(Point start, Point end, Point centre, Point a1, Point a2,
                                                    double t0, double sweep) {
  const Ellipse ellipse = EllipseOf(centre, a1, a2);
  const std::size_t n = EllipseVertexCount((Distance(centre, a1) + Distance(centre, a2)) / 2.0, precision_);
  const double step = kTwoPi / static_cast<double>(n);
  const double delta = sweep < 0.0 ? -step : step;
  const double cosDelta = std::cos(delta);
  const double sinDelta = std::sin(delta);
  points_.clear();
  points_.push_back(start);
  double rest = std::fabs(sweep);
  double c = std::cos(t0);
  double s = std::sin(t0);
  // A sweep is at most a full turn, which n steps cover; the bound only
  // keeps a sweep that is no number or infinite from running on.
  for (std::size_t k = 0; k < n; ++k) {
    rest = rest - step;
    if (!(rest > kArcRestTolerance)) break;
    const double turned = cosDelta * c - sinDelta * s;
    s = cosDelta * s + sinDelta * c;
    c = turned;
    points_.push_back(ellipse.AtCosineSine(c, s));
  }
  points_.push_back(end);
  return Made();
}

std::span<const Point> PointBuffer::FillBezier(Point p0, Point p1, Point p2, Point p3) {
  const double perimeter = Distance(p0, p1) + Distance(p1, p2) + Distance(p2, p3) + Distance(p3, p0);
  const std::size_t n = CurveVertexCount(perimeter / 2.0, precision_);
  const double count = static_cast<double>(n);
  // B(t) = P0 + 3t·d1 + 3t²·d2 + t³·d3.
  const Point d1 = Difference(p1, p0);
  const Point d2 = {p2.x - 2.0 * p1.x + p0.x, p2.y - 2.0 * p1.y + p0.y};
  const Point d3 = {p3.x - 3.0 * p2.x + 3.0 * p1.x - p0.x, p3.y - 3.0 * p2.y + 3.0 * p1.y - p0.y};
  points_.clear();
  points_.push_back(p0);
  for (std::size_t k = 1;; ++k) {
    const double t = static_cast<double>(k) / count;
    if (!(t < 1.0 - 0.5 / count)) break;
    const double t2 = t * t;
    const double t3 = t2 * t;
    points_.push_back({p0.x + 3.0 * t * d1.x + 3.0 * t2 * d2.x + t3 * d3.x,
                       p0.y + 3.0 * t * d1.y + 3.0 * t2 * d2.y + t3 * d3.y});
  }
  points_.push_back(p3);
  return Made();
}

// The cubic Hermite span from `from` to `to` over s in [0, chord]: its
// points at s = chord·j/k for j = 1..k. The last of them lies on `to`
// (up to rounding); the caller writes `to` itself after it.
void PointBuffer::AppendSpan(Point from, Point to, Point fromTangent, Point toTangent, double chord) {
  const std::size_t k = CurveVertexCount(chord, precision_);
  const Point dq = Difference(to, from);
  const double h2 = chord * chord;
  const double h3 = h2 * chord;
  const Point c2 = {3.0 * dq.x / h2 - (2.0 * fromTangent.x + toTangent.x) / chord,
                    3.0 * dq.y / h2 - (2.0 * fromTangent.y + toTangent.y) / chord};
  const Point c3 = {(fromTangent.x + toTangent.x) / h2 - 2.0 * dq.x / h3,
                    (fromTangent.y + toTangent.y) / h2 - 2.0 * dq.y / h3};
  for (std::size_t j = 1; j <= k; ++j) {
    const double s = chord * static_cast<double>(j) / static_cast<double>(k);
    const double s2 = s * s;
    const double s3 = s2 * s;
    points_.push_back({from.x + fromTangent.x * s + c2.x * s2 + c3.x * s3,
                       from.y + fromTangent.y * s + c2.y * s2 + c3.y * s3});
  }
}

std::span<const Point> PointBuffer::FillCurve(std::span<const Point> through) {
  through_.assign(through.begin(), through.end());
  const std::vector<Point>& q = through_;
  const std::size_t m = q.size();
  points_.clear();
  if (m < 3) {
    points_.assign(q.begin(), q.end());
    return Made();
  }
  points_.push_back(q[0]);
  // Each pass of this loop is one smooth run starting at q[i].
  std::size_t i = 0;
  for (;;) {
    if (i + 2 >= m) {
      points_.push_back(q[m - 1]);
      return Made();
    }
    const Point d0 = Difference(q[i + 1], q[i]);
    const Point d1 = Difference(q[i + 2], q[i + 1]);
    if (IsZero(d0)) {
      points_.push_back(q[i + 1]);
      ++i;
      if (IsZero(d1)) {
        points_.push_back(q[i + 1]);
        ++i;
      }
      continue;
    }
    if (IsZero(d1)) {
      points_.push_back(q[i + 1]);
      points_.push_back(q[i + 2]);
      i += 2;
      continue;
    }
    const double h0 = Length(d0);
    const double h1 = Length(d1);
    Point tangent = InnerTangent(d0, h0, d1, h1);
    AppendSpan(q[i], q[i + 1], FirstTangent(d0, h0, d1, h1), tangent, h0);
    points_.push_back(q[i + 1]);
    // Span j runs from q[j] to q[j + 1] and starts with `tangent`.
    for (std::size_t j = i + 1;; ++j) {
      const Point before = Difference(q[j], q[j - 1]);
      const Point chord = Difference(q[j + 1], q[j]);
      const double hBefore = Length(before);
      const double h = Length(chord);
      if (j == m - 2) {
        AppendSpan(q[j], q[j + 1], tangent, LastTangent(before, hBefore, chord, h), h);
        points_.push_back(q[m - 1]);
        return Made();
      }
      if (q[j + 2] == q[j + 1]) {
        i = j + 1;
        break;
      }
      const Point after = Difference(q[j + 2], q[j + 1]);
      const Point next = InnerTangent(chord, h, after, Length(after));
      AppendSpan(q[j], q[j + 1], tangent, next, h);
      points_.push_back(q[j + 1]);
      tangent = next;
    }
  }
}

std::span<const Point> PointBuffer::FillBreakLine(Point start, Point end, double step, double width) {
  const double size = std::max(10.0 * width, 1.0);
  const double distance = std::max(2.0 * size, step);
  const double length = Distance(start, end);
  points_.clear();
  const auto fits = [this](std::size_t more) { return points_.size() + more <= capacity_; };
  if (!fits(1)) return {};
  points_.push_back(start);
  if (length != 0.0) {
    const double ux = (end.x - start.x) / length;
    const double uy = (end.y - start.y) / length;
    // g leads to the right of the direction of travel, k back across it.
    const Point g = {kSin15 * ux + kCos15 * uy, kSin15 * uy - kCos15 * ux};
    const Point k = {kSin15 * ux - kCos15 * uy, kSin15 * uy + kCos15 * ux};
    const double twice = 2.0 * size;
    Point p = start;
    double rest = length;
    while (rest > distance) {
      if (!fits(4)) {
        points_.clear();
        return {};
      }
      rest = rest - distance;
      const Point m = {p.x + distance / 2.0 * ux, p.y + distance / 2.0 * uy};
      points_.push_back(m);
      points_.push_back({m.x + size * g.x, m.y + size * g.y});
      points_.push_back({m.x + size * g.x + twice * k.x, m.y + size * g.y + twice * k.y});
      points_.push_back({m.x + twice * g.x + twice * k.x, m.y + twice * g.y + twice * k.y});
      p = {p.x + distance * ux, p.y + distance * uy};
    }
  }
  if (!fits(1)) {
    points_.clear();
    return {};
  }
  points_.push_back(end);
  return Made();
}

}  // namespace kw::k3gdxf
