/*
 * Computes and writes a linear dimension in two steps that share the unit's dimension cache.
 * LinearDimensionGeometry reads the style and the unit's stored points, derives the dimension line
 * S–E and the second point P2', stores the text placement, and caches S, E, P2' and the two line
 * directions. WriteLinearDimension reads those cached values back, so LinearDimensionGeometry must
 * have run on the same unit first; it then writes the extension lines and the dimension line with
 * its terminators.
 */
#include "CONVERT/K3GDXF/linear_dimension.h"

#include <cmath>

#include "CONVERT/K3GDXF/dimension_construction.h"
#include "CONVERT/K3GDXF/dimension_style.h"
#include "CONVERT/K3GDXF/line_terminators.h"
#include "CONVERT/K3GDXF/object_geometry.h"
#include "CONVERT/K3GDXF/text_object_blocks.h"

namespace kw::k3gdxf {

namespace {

// The dimension cache after the text placement: S, E, P2' and the
// directions of the line at S and at E.
namespace cached {
// Each point takes two reals and each direction one, so the five values occupy kStart through
// kStart + 7.
inline constexpr std::size_t kStart = dimension_cache::kFirstGeometryReal;
inline constexpr std::size_t kEnd = kStart + 2;
inline constexpr std::size_t kSecondFoot = kEnd + 2;
inline constexpr std::size_t kStartDirection = kSecondFoot + 2;
inline constexpr std::size_t kEndDirection = kStartDirection + 1;
}  // namespace cached
// 14 reals fit into the cache of a linear dimension.
static_assert(cached::kEndDirection < 14);

// Line mode 2 draws a partial dimension line: no extension lines and no
// end terminator.
constexpr std::int16_t kPartialLine = 2;

struct DimensionLine {
  Point start;       // S
  Point end;         // E
  Point secondFoot;  // P2'
};

Point PointAt(const UnitReader& unit, std::size_t index) { return unit.Block(index).PointValue(); }

// Modes 1 to 3 measure along the direction point, so P2 is projected onto the line from P1 towards
// that point; other modes use P2 itself.
bool MeasuredAlongDirectionPoint(std::int16_t measuringMode) { return measuringMode >= 1 && measuringMode <= 3; }

DimensionLine LineOf(const UnitReader& unit, const DimensionStyle& style) {
  namespace b = linear_dimension_blocks;
  const Point p1 = PointAt(unit, b::kFirstPoint);
  const Point p2 = PointAt(unit, b::kSecondPoint);
  const Point drawn = PointAt(unit, b::kLinePoint);
  DimensionLine line;
  if (MeasuredAlongDirectionPoint(style.measuringMode)) {
    const Point direction = PointAt(unit, b::kDirectionPoint);
    line.secondFoot = FootOnLine(p2, p1, {direction.x - p1.x, direction.y - p1.y});
  } else {
    line.secondFoot = p2;
  }
  // The measured vector P2' − P1 fixes both the direction and the length of the dimension line.
  const Point measured = {line.secondFoot.x - p1.x, line.secondFoot.y - p1.y};
  const Point through = DimensionLinePoint(FootOnLine(drawn, p1, measured), drawn, style.distanceMode, style.distance);
  // P1 is taken onto the dimension line, which passes through `through` parallel to the measured
  // vector.
  const Point firstFoot = FootOnLine(p1, through, measured);
  switch (style.lineMode) {
    case 1:
      // Mode 1 starts the line where it meets the line from P1 towards the drawn point; when there
      // is no intersection, it falls back to the first foot.
      line.start = LineIntersection(through, measured, p1, {drawn.x - p1.x, drawn.y - p1.y}).value_or(firstFoot);
      // For example, P1 = (0,0) and P2' = (40,0) give measured = (40,0), so E = S + (40,0) and the
      // line keeps the measured length.
      line.end = {line.start.x + measured.x, line.start.y + measured.y};
      break;
    case kPartialLine:
      line.start = firstFoot;
      // A partial line ends at the partial end point, taken onto the dimension line.
      line.end = FootOnLine(PointAt(unit, b::kPartialEnd), through, measured);
      break;
    default:
      line.start = firstFoot;
      line.end = {firstFoot.x + measured.x, firstFoot.y + measured.y};
      break;
  }
  return line;
}

TextPlacement TextOf(const UnitReader& unit, const DimensionStyle& style, const DimensionLine& line) {
  namespace b = linear_dimension_blocks;
  // Without a dimension line, the text keeps its stored position and angle 0, except for the type
  // 25 case below.
  TextPlacement text{PointAt(unit, b::kTextPosition), 0.0};
  if (style.dimensionLine) {
    const Point along = {line.end.x - line.start.x, line.end.y - line.start.y};
    text.angle = ReadingAngle(VectorAngle(along.x, along.y));
    if (style.textCentred) {
      const Point middle = {(line.start.x + line.end.x) / 2.0, (line.start.y + line.end.y) / 2.0};
      // This moves the text onto the perpendicular through the middle of S–E.
      text.position = FootOnLine(text.position, middle, {-along.y, along.x});
    }
    if (style.textOnLine) {
      const Point foot = FootOnLine(text.position, line.start, along);
      const double lift = 0.4 * style.mainHeight;
      // The offset runs along the text's upward normal (−sin, cos); for example, mainHeight 5
      // lifts the text 2 units off the line.
      text.position = {foot.x - lift * std::sin(text.angle), foot.y + lift * std::cos(text.angle)};
    }
  }
  // The angle is replaced only after the position has been set, so the lift above used the line's
  // angle.
  if (unit.ObjectTypeNumber() == 25 && style.textAlongDirectionPoint)
    text.angle = ReadingAngle(DirectionAngle(text.position, PointAt(unit, b::kTextDirectionPoint)));
  return text;
}

}  // namespace

void LinearDimensionGeometry(const UnitReader& unit) {
  const DimensionStyle style = ReadDimensionStyle(unit.Block(TextStyleBlockOf(unit.ObjectTypeNumber())));
  const DimensionLine line = LineOf(unit, style);
  // The text placement is stored before the cached geometry is written.
  StoreTextPlacement(unit, TextOf(unit, style, line));
  const MemoryBlock cache = DimensionCache(unit);
  CachePoint(cache, cached::kStart, line.start);
  CachePoint(cache, cached::kEnd, line.end);
  CachePoint(cache, cached::kSecondFoot, line.secondFoot);
  // Start direction points S→E and end direction E→S, matching what WriteArrowLine expects.
  cache.SetReal(CacheReal(cached::kStartDirection), DirectionAngle(line.start, line.end));
  cache.SetReal(CacheReal(cached::kEndDirection), DirectionAngle(line.end, line.start));
}

void WriteLinearDimension(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit) {
  const DimensionStyle style = ReadDimensionStyle(unit.Block(TextStyleBlockOf(unit.ObjectTypeNumber())));
  // Without a dimension line, nothing is written, not even extension lines.
  if (!style.dimensionLine) return;
  const MemoryBlock cache = DimensionCache(unit);
  const Point start = CachedPoint(cache, cached::kStart);
  const Point end = CachedPoint(cache, cached::kEnd);
  LineEnd atEnd = style.endTerminator;
  if (style.lineMode == kPartialLine) {
    // Clearing the kind on the copy leaves the style untouched; partial lines also get no
    // extension lines.
    atEnd.kind = 0;
  } else {
    // This is P1 as read from the unit, not the computed first foot.
    const Point firstFoot = PointAt(unit, linear_dimension_blocks::kFirstPoint);
    const Point secondFoot = CachedPoint(cache, cached::kSecondFoot);
    // An extension line is skipped when its point coincides with the line's end, where there is no
    // direction from one to the other.
    if (style.firstExtensionLine && firstFoot != start)
      WriteLine(writer, attributes, firstFoot, OneBeyond(firstFoot, start));
    if (style.secondExtensionLine && secondFoot != end)
      WriteLine(writer, attributes, secondFoot, OneBeyond(secondFoot, end));
  }
  // The directions come from the cache, as LinearDimensionGeometry computed them.
  WriteArrowLine(writer, attributes, start, end, cache.Real(CacheReal(cached::kStartDirection)),
                 cache.Real(CacheReal(cached::kEndDirection)), style.startTerminator, atEnd);
}

}  // namespace kw::k3gdxf
