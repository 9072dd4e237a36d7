#include "CONVERT/legacy/legacy_paths.h"

#include <cmath>

#include "CONVERT/legacy/legacy_geometry.h"

namespace kw::legacy {

namespace {

// The parameter of a ring's circle pieces: counter-clockwise half circles.
constexpr double kCounterClockwise = 1.0;
constexpr double kClockwise = -1.0;
constexpr double kMaxEllipseSteps = 360.0;

void AddPoint(UnitWriter& writer, std::int16_t type, Point point) { writer.AddPoint(type, point.x, point.y); }

// The unit vector from `from` towards `to`; the zero vector when they coincide.
Point Direction(Point from, Point to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double length = Distance(from, to);
  if (length == 0.0) return {0.0, 0.0};
  return {dx / length, dy / length};
}

// About one point per millimetre of the axes' extent, at least 4 and at
// most 360 to the full turn; N stays a real number.
double EllipseStep(const Ellipse& ellipse) {
  double n = kTwoPi * (std::fabs(ellipse.sineAxis.x) + std::fabs(ellipse.sineAxis.y) +
                       std::fabs(ellipse.cosineAxis.x) + std::fabs(ellipse.cosineAxis.y)) + 4.0;
  // The cap also catches axes that are not numbers, which would give no end.
  if (!(n <= kMaxEllipseSteps)) n = kMaxEllipseSteps;
  return kTwoPi / n;
}

Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

// The outer ellipse of an elliptic ring: slots 1 and 2; the inner: 3 and 4.
Ellipse OuterEllipse(const LegacyObject& record) {
  const Point c = SlotPoint(record, 0);
  return {c, Minus(SlotPoint(record, 1), c), Minus(SlotPoint(record, 2), c)};
}

Ellipse InnerEllipse(const LegacyObject& record) {
  const Point c = SlotPoint(record, 0);
  return {c, Minus(SlotPoint(record, 3), c), Minus(SlotPoint(record, 4), c)};
}

// The points of `ellipse` along the walk, the first of type `firstType`,
// the others line points; each piece of the walk in one run of blocks where
// it fits.
void AddWalk(UnitWriter& writer, EllipseWalks& walks, const Ellipse& ellipse, const ParameterWalk& walk,
             std::int16_t firstType) {
  std::int16_t type = firstType;
  walks.Walk(walk, [&](std::span<const CosineSine> values) {
    const Bytes run = writer.AddPointRun(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      const Point point = ellipse.AtCosineSine(values[i].cosine, values[i].sine);
      if (run.empty())
        AddPoint(writer, type, point);
      else
        UnitWriter::SetPoint(run, i, type, point.x, point.y);
      type = block::kLineTo;
    }
  });
}

// A whole ellipse as one contour, from the end of its cosine axis clockwise
// in parameter, from 2π down while the parameter stays above one step; the
// path closes it, so the last point written lies one to two steps before the
// start.
void WriteEllipseContour(UnitWriter& writer, EllipseWalks& walks, const Ellipse& ellipse) {
  const double step = EllipseStep(ellipse);
  AddWalk(writer, walks, ellipse, {.from = kTwoPi, .step = step, .bound = step, .ascending = false},
          block::kFirstPoint);
}

}  // namespace

bool WriteRegularPolygon(const LegacyObject& record, UnitWriter& writer, PolygonSlots slots) {
  writer.SetObjectType(ObjectType::ClosedPath);
  const int corners = record.SlotWord(slots.polygon, kPolygonCornerWord);
  if (corners < 0) return false;
  const Point c = SlotPoint(record, slots.centre);
  const Point radiusPoint = SlotPoint(record, 1);
  const Point d = SlotPoint(record, slots.direction);

  const double radius = Distance(c, radiusPoint);
  const double dx = d.x - c.x;
  const double dy = d.y - c.y;
  const double distance = Distance(c, d);
  double vx = radius;
  double vy = 0.0;
  if (distance != 0.0) {
    vx = dx * radius / distance;
    vy = dy * radius / distance;
  }
  if (corners < 1) return true;

  const double cosine = std::cos(kTwoPi / corners);
  const double sine = std::sin(kTwoPi / corners);
  writer.AddPoint(block::kFirstPoint, c.x + vx, c.y + vy);
  // Each corner turns the previous one; a count too large for the unit stops
  // at the first corner that does not fit.
  for (int corner = 1; corner < corners && writer.Fits(); ++corner) {
    const double nextX = cosine * vx - sine * vy;
    vy = cosine * vy + sine * vx;
    vx = nextX;
    writer.AddPoint(block::kLineTo, c.x + vx, c.y + vy);
  }
  return true;
}

void WriteRing(const LegacyObject& record, UnitWriter& writer) {
  writer.SetObjectType(ObjectType::ClosedPath);
  const Point c = SlotPoint(record, 0);
  // Each circle is one contour of two counter-clockwise half circles.
  for (const std::size_t k : {std::size_t{1}, std::size_t{2}}) {
    const Point q = SlotPoint(record, k);
    AddPoint(writer, block::kFirstPoint, q);
    writer.AddPoint(block::kArcTo, 2.0 * c.x - q.x, 2.0 * c.y - q.y);
    writer.AddTwoReals(block::kArcPiece, kCounterClockwise, 0.0);
    AddPoint(writer, block::kArcTo, q);
    writer.AddTwoReals(block::kArcPiece, kCounterClockwise, 0.0);
  }
}

void WriteRingSector(const LegacyObject& record, UnitWriter& writer) {
  writer.SetObjectType(ObjectType::ClosedPath);
  const Point c = SlotPoint(record, 0);
  const Point u1 = Direction(c, SlotPoint(record, 3));
  const Point u2 = Direction(c, SlotPoint(record, 4));
  const Point s1 = SlotPoint(record, 1);
  const Point s2 = SlotPoint(record, 2);
  const double r1 = Distance(c, s1);
  const double r2 = Distance(c, s2);
  const Point a{c.x + r1 * u1.x, c.y + r1 * u1.y};
  const Point b{c.x + r1 * u2.x, c.y + r1 * u2.y};
  const Point innerB{c.x + r2 * u2.x, c.y + r2 * u2.y};
  const Point innerA{c.x + r2 * u1.x, c.y + r2 * u1.y};
  AddPoint(writer, block::kFirstPoint, a);
  AddPoint(writer, block::kArcTo, b);
  writer.AddTwoReals(block::kArcPiece, kCounterClockwise, ChordCentreRatio(c, a, b));
  AddPoint(writer, block::kLineTo, innerB);
  AddPoint(writer, block::kArcTo, innerA);
  writer.AddTwoReals(block::kArcPiece, kClockwise, ChordCentreRatio(c, innerB, innerA));
}

void WriteEllipticRing(const LegacyObject& record, UnitWriter& writer, EllipseWalks& walks) {
  writer.SetObjectType(ObjectType::ClosedPath);
  WriteEllipseContour(writer, walks, OuterEllipse(record));
  WriteEllipseContour(writer, walks, InnerEllipse(record));
}

void WriteEllipticRingSector(const LegacyObject& record, UnitWriter& writer, EllipseWalks& walks) {
  writer.SetObjectType(ObjectType::ClosedPath);
  const Ellipse outer = OuterEllipse(record);
  const Ellipse inner = InnerEllipse(record);
  const double t1 = outer.ParameterOf(SlotPoint(record, 5));
  double t2 = outer.ParameterOf(SlotPoint(record, 6));
  if (t2 < t1) t2 = t2 + kTwoPi;
  const double t3 = inner.ParameterOf(SlotPoint(record, 7));
  double t4 = inner.ParameterOf(SlotPoint(record, 8));
  if (t4 < t3) t4 = t4 + kTwoPi;

  // Out along the outer arc from t1 up to t2, back along the inner one from
  // t4 down to t3.
  AddWalk(writer, walks, outer, {.from = t1, .step = EllipseStep(outer), .bound = t2, .ascending = true},
          block::kFirstPoint);
  AddPoint(writer, block::kLineTo, outer.At(t2));
  AddWalk(writer, walks, inner, {.from = t4, .step = EllipseStep(inner), .bound = t3, .ascending = false},
          block::kLineTo);
  AddPoint(writer, block::kLineTo, inner.At(t3));
}

void WriteSymmetricParabola(const LegacyObject& record, UnitWriter& writer) {
  // Slot 0 is the apex, slot 1 a point on the axis, slot 2 one end: the other
  // end is its mirror image in the axis.
  const Point apex = SlotPoint(record, 0);
  const Point end = SlotPoint(record, 2);
  const Point otherEnd = MirrorPoint(apex, SlotPoint(record, 1), end);
  ParabolaPoints(writer, end, apex, otherEnd);
}

void WriteThreePointParabola(const LegacyObject& record, UnitWriter& writer) {
  const Point p0 = SlotPoint(record, 0);
  const Point p1 = SlotPoint(record, 1);
  ParabolaPoints(writer, p0, ParabolaApex(p0, p1, SlotPoint(record, 2)), p1);
}

void WriteBezierPath(const LegacyObject& record, UnitWriter& writer) {
  writer.SetObjectType(ObjectType::Path);
  AddPoint(writer, block::kFirstPoint, SlotPoint(record, 0));
  // Triples of slots make cubic pieces; a list that ends inside a triple
  // ends in straight lines.
  for (std::size_t k = 0;;) {
    if (record.EndsList(k + 1)) {
      AddPoint(writer, block::kLineTo, SlotPoint(record, k + 1));
      return;
    }
    if (record.EndsList(k + 2)) {
      AddPoint(writer, block::kLineTo, SlotPoint(record, k + 1));
      AddPoint(writer, block::kLineTo, SlotPoint(record, k + 2));
      return;
    }
    AddPoint(writer, block::kFirstControl, SlotPoint(record, k + 1));
    AddPoint(writer, block::kSecondControl, SlotPoint(record, k + 2));
    AddPoint(writer, block::kLineTo, SlotPoint(record, k + 3));
    k += 3;
    if (record.EndsList(k)) return;
  }
}

void WriteContourPath(const LegacyObject& record, UnitWriter& writer) {
  writer.SetObjectType(ObjectType::ClosedPath);
  AddPoint(writer, block::kFirstPoint, SlotPoint(record, 0));
  // The role bits of each further slot, the highest set bit deciding: bit 2
  // starts a cubic piece (this slot and the next two), bit 1 is a line point,
  // bit 0 starts a new contour. A slot with none of them is taken as a line
  // point, so that every slot still gives a block.
  for (std::size_t k = 1;; ++k) {
    const std::uint8_t role = record.SlotRole(k);
    if ((role & 0x04) != 0) {
      AddPoint(writer, block::kFirstControl, SlotPoint(record, k));
      AddPoint(writer, block::kSecondControl, SlotPoint(record, k + 1));
      AddPoint(writer, block::kLineTo, SlotPoint(record, k + 2));
      k += 2;
    } else if ((role & 0x02) != 0 || (role & 0x01) == 0) {
      AddPoint(writer, block::kLineTo, SlotPoint(record, k));
    } else {
      AddPoint(writer, block::kFirstPoint, SlotPoint(record, k));
    }
    if (record.EndsList(k)) return;
  }
}

}  // namespace kw::legacy
