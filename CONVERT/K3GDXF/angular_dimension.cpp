/*
 * Computes the geometry of angular dimensions and writes them to DXF. AngularDimensionGeometry
 * builds the dimension arc from either a circle-arc unit (type 29) or a two-leg unit. It stores
 * the text placement and caches the arc, its tangents and the extension-line feet in the unit's
 * dimension cache. WriteAngularDimension reads that cache back, so the geometry step must have run
 * on the same unit first. For type 29 the geometry step also writes the snapped ends back into the
 * unit.
 */
#include "CONVERT/K3GDXF/angular_dimension.h"

#include <cmath>

#include "CONVERT/K3GDXF/arc_geometry.h"
#include "CONVERT/K3GDXF/dimension_construction.h"
#include "CONVERT/K3GDXF/dimension_style.h"
#include "CONVERT/K3GDXF/line_terminators.h"
#include "CONVERT/K3GDXF/object_geometry.h"
#include "CONVERT/K3GDXF/text_object_blocks.h"

namespace kw::k3gdxf {

namespace {

// The dimension cache after the text placement: the arc with its ends,
// angles, sweep and terminator directions, then the starts of the two
// extension lines.
namespace cached {
// Positions in the cache, counted in reals; each point takes two.
inline constexpr std::size_t kCentre = dimension_cache::kFirstGeometryReal;
inline constexpr std::size_t kRadius = kCentre + 2;
inline constexpr std::size_t kSweep = kRadius + 1;
inline constexpr std::size_t kStartAngle = kSweep + 1;
inline constexpr std::size_t kEndAngle = kStartAngle + 1;
inline constexpr std::size_t kStartDirection = kEndAngle + 1;
inline constexpr std::size_t kEndDirection = kStartDirection + 1;
inline constexpr std::size_t kStart = kEndDirection + 1;
inline constexpr std::size_t kEnd = kStart + 2;
inline constexpr std::size_t kFirstFoot = kEnd + 2;
inline constexpr std::size_t kSecondFoot = kFirstFoot + 2;
}  // namespace cached
// 21 reals fit into the cache of an angular dimension.
static_assert(cached::kSecondFoot + 1 < 21);

// A line passing outside the circle by less than this share of r² (in
// squared distance) touches it.
constexpr double kTouching = 1.002;

// The arc of either unit form, with the points that the text placement and the cache take from it.
struct DimensionArc {
  TerminatedArc arc;
  Point firstFoot;   // where the extension line to the arc's start begins
  Point secondFoot;  // where the one to its end begins
  Point through;     // D', a point of the arc's circle
  Point bisector;    // direction of a centred text from the centre
};

Point PointAt(const UnitReader& unit, std::size_t index) { return unit.Block(index).PointValue(); }

// D': the drawn point placed by the distance mode from the point where the
// ray from the centre towards it meets the circle through `onCircle` (the
// drawn point itself when it is the centre).
Point ArcPoint(Point centre, Point onCircle, Point drawn, const DimensionStyle& style) {
  // The ray from the centre to the drawn point has no direction when the two coincide, so the
  // drawn point itself is used.
  const Point base = drawn == centre ? drawn : SnapToCircle(centre, onCircle, drawn).point;
  return DimensionLinePoint(base, drawn, style.distanceMode, style.distance);
}

// Whether `angle` lies on the counter-clockwise way from `from` to `to`,
// both ends included.
bool OnCounterClockwiseWay(double from, double to, double angle) {
  // Compares counter-clockwise sweeps from `from`: an angle is on the way when reaching it sweeps
  // no farther than reaching `to`.
  return SweepBetween(from, angle, true) <= SweepBetween(from, to, true);
}

// The tangents at the ends, pointing along the arc into it.
void SetDirections(TerminatedArc& arc) {
  const double quarter = kPi / 2.0;
  // A zero sweep counts as counter-clockwise.
  const bool counterClockwise = arc.sweep >= 0.0;
  // Example: a counter-clockwise arc from 0 to 90 degrees starts heading at 90 degrees. At its end
  // it points back into the arc at 0 degrees.
  arc.startDirection = counterClockwise ? arc.startAngle + quarter : arc.startAngle - quarter;
  arc.endDirection = counterClockwise ? arc.endAngle - quarter : arc.endAngle + quarter;
}

// Two-leg form: the legs run p0→p1 and p2→p3. The arc's circle is centred on their intersection
// and passes D'. Its ends lie on that circle in the directions of the legs.
DimensionArc LegsArc(const UnitReader& unit, const DimensionStyle& style) {
  namespace b = angular_dimension_blocks;
  const Point p0 = PointAt(unit, b::kFirstLegStart);
  const Point p1 = PointAt(unit, b::kFirstLegEnd);
  const Point p2 = PointAt(unit, b::kSecondLegStart);
  const Point p3 = PointAt(unit, b::kSecondLegEnd);
  const Point drawn = PointAt(unit, b::kArcPoint);
  const Point firstLeg = {p1.x - p0.x, p1.y - p0.y};
  const Point secondLeg = {p3.x - p2.x, p3.y - p2.y};
  const Point mean = {(p0.x + p1.x + p2.x + p3.x) / 4.0, (p0.y + p1.y + p2.y + p3.y) / 4.0};
  // Parallel legs have no intersection; the mean of the four points then serves as the centre.
  const Point centre = LineIntersection(p0, firstLeg, p2, secondLeg).value_or(mean);
  // The leg end farther from the centre sets the circle that D' is snapped to.
  const Point farther = Distance(centre, p1) > Distance(centre, p3) ? p1 : p3;
  DimensionArc dimension;
  dimension.through = ArcPoint(centre, farther, drawn, style);
  const CurvePoint start = SnapToCircle(centre, dimension.through, {centre.x + firstLeg.x, centre.y + firstLeg.y});
  const CurvePoint end = SnapToCircle(centre, dimension.through, {centre.x + secondLeg.x, centre.y + secondLeg.y});
  // The arc runs counter-clockwise only when the drawn point's direction lies on the
  // counter-clockwise way from start to end, so the arc passes the drawn point's side.
  const bool counterClockwise = OnCounterClockwiseWay(start.parameter, end.parameter, DirectionAngle(centre, drawn));
  TerminatedArc& arc = dimension.arc;
  arc.centre = centre;
  arc.radius = Distance(centre, dimension.through);
  arc.start = start.point;
  arc.end = end.point;
  arc.sweep = ArcSweep(centre, start.point, end.point, counterClockwise);
  arc.startAngle = start.parameter;
  arc.endAngle = end.parameter;
  dimension.firstFoot = p1;
  dimension.secondFoot = p3;
  dimension.bisector = Bisector(centre, start.point, end.point);
  return dimension;
}

// Where the extension line from `foot` along `along` meets the circle of
// the arc about `centre` through `through` (radius r).
Point ArcEndAlong(Point centre, double r, Point through, Point foot, Point along) {
  // The radial snap of the foot is returned when there is no direction or when the line misses the
  // circle.
  const Point radial = SnapToCircle(centre, through, foot).point;
  if (along == Point{}) return radial;
  const Point e = UnitVector(along);
  // t projects the foot's offset from the centre onto e; subtracting it gives the line's point
  // nearest the centre.
  const double t = (foot.x - centre.x) * e.x + (foot.y - centre.y) * e.y;
  const Point nearest = {foot.x - e.x * t, foot.y - e.y * t};
  const double dx = nearest.x - centre.x;
  const double dy = nearest.y - centre.y;
  const double squared = dx * dx + dy * dy;
  const double rr = r * r;
  // Squared distances from r² up to 1.002 r² count as touching and give the nearest point; beyond
  // that the line misses.
  if (squared >= kTouching * rr) return radial;
  if (squared >= rr) return nearest;
  // Otherwise the meeting point lies on e's side of the nearest point. Example: centre (0,0), r
  // 10, foot (3,0), along (0,1): t is 0 and nearest is (3,0). Half is √91 ≈ 9.54, so the result is
  // (3, 9.54).
  const double half = std::sqrt(rr - squared);
  return {nearest.x + e.x * half, nearest.y + e.y * half};
}

DimensionArc CircleArc(const UnitReader& unit, const DimensionStyle& style) {
  namespace b = arc_dimension_blocks;
  const Point centre = PointAt(unit, b::kCentre);
  const Point radiusPoint = PointAt(unit, b::kRadiusPoint);
  const MemoryBlock startBlock = unit.Block(b::kStart);
  const MemoryBlock endBlock = unit.Block(b::kEnd);
  DimensionArc dimension;
  // The feet are moved onto the circle through the radius point and written back into the unit.
  // The unit and the bisector then use the snapped ends.
  dimension.firstFoot = SnapToCircle(centre, radiusPoint, startBlock.PointValue()).point;
  dimension.secondFoot = SnapToCircle(centre, radiusPoint, endBlock.PointValue()).point;
  startBlock.SetPointValue(dimension.firstFoot);
  endBlock.SetPointValue(dimension.secondFoot);
  dimension.bisector = Bisector(centre, dimension.firstFoot, dimension.secondFoot);
  dimension.through = ArcPoint(centre, radiusPoint, PointAt(unit, b::kArcPoint), style);
  TerminatedArc& arc = dimension.arc;
  arc.centre = centre;
  arc.radius = Distance(centre, dimension.through);
  // The arc ends lie where lines from the feet, parallel to the bisector, meet the dimension
  // circle.
  arc.start = ArcEndAlong(centre, arc.radius, dimension.through, dimension.firstFoot, dimension.bisector);
  arc.end = ArcEndAlong(centre, arc.radius, dimension.through, dimension.secondFoot, dimension.bisector);
  // The sign of the sense block's real picks the direction: zero or above is counter-clockwise.
  arc.sweep = ArcSweep(centre, arc.start, arc.end, unit.Block(b::kSense).Real(block::kReal) >= 0.0);
  arc.startAngle = DirectionAngle(centre, arc.start);
  arc.endAngle = DirectionAngle(centre, arc.end);
  return dimension;
}

TextPlacement TextOf(const UnitReader& unit, const DimensionStyle& style, const DimensionArc& dimension) {
  const bool onCircle = unit.ObjectTypeNumber() == 29;
  const Point centre = dimension.arc.centre;
  TextPlacement text{
      PointAt(unit, onCircle ? arc_dimension_blocks::kTextPosition : angular_dimension_blocks::kTextPosition), 0.0};
  if (style.dimensionLine) {
    if (style.textCentred && dimension.bisector != Point{})
      text.position = FootOnLine(text.position, centre, dimension.bisector);
    text.angle = ReadingAngle(VectorAngle(text.position.y - centre.y, centre.x - text.position.x));
    if (style.textOnLine) {
      const Point onArc = SnapToCircle(centre, dimension.through, text.position).point;
      // Example: a main height of 5 lifts the text 2 from the arc at right angles to its angle,
      // which at angle 0 is 2 upward.
      const double lift = 0.4 * style.mainHeight;
      text.position = {onArc.x - lift * std::sin(text.angle), onArc.y + lift * std::cos(text.angle)};
    }
  }
  // A direction point overrides any angle set above, also when there is no dimension line.
  if (style.textAlongDirectionPoint) {
    const Point towards = PointAt(
        unit, onCircle ? arc_dimension_blocks::kTextDirectionPoint : angular_dimension_blocks::kTextDirectionPoint);
    text.angle = ReadingAngle(DirectionAngle(text.position, towards));
  }
  return text;
}

}  // namespace

void AngularDimensionGeometry(const UnitReader& unit) {
  const std::int16_t type = unit.ObjectTypeNumber();
  const DimensionStyle style = ReadDimensionStyle(unit.Block(TextStyleBlockOf(type)));
  // Type 29 is the circle-arc form; every other type goes through the legs.
  DimensionArc dimension = type == 29 ? CircleArc(unit, style) : LegsArc(unit, style);
  // Neither form sets the end directions, so they are derived here from the finished angles and
  // sweep.
  SetDirections(dimension.arc);
  StoreTextPlacement(unit, TextOf(unit, style, dimension));
  const MemoryBlock cache = DimensionCache(unit);
  const TerminatedArc& arc = dimension.arc;
  CachePoint(cache, cached::kCentre, arc.centre);
  cache.SetReal(CacheReal(cached::kRadius), arc.radius);
  cache.SetReal(CacheReal(cached::kSweep), arc.sweep);
  cache.SetReal(CacheReal(cached::kStartAngle), arc.startAngle);
  cache.SetReal(CacheReal(cached::kEndAngle), arc.endAngle);
  cache.SetReal(CacheReal(cached::kStartDirection), arc.startDirection);
  cache.SetReal(CacheReal(cached::kEndDirection), arc.endDirection);
  CachePoint(cache, cached::kStart, arc.start);
  CachePoint(cache, cached::kEnd, arc.end);
  CachePoint(cache, cached::kFirstFoot, dimension.firstFoot);
  CachePoint(cache, cached::kSecondFoot, dimension.secondFoot);
}

void WriteAngularDimension(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit) {
  const DimensionStyle style = ReadDimensionStyle(unit.Block(TextStyleBlockOf(unit.ObjectTypeNumber())));
  // Without a dimension line nothing is written, extension lines included.
  if (!style.dimensionLine) return;
  const MemoryBlock cache = DimensionCache(unit);
  TerminatedArc arc;
  arc.centre = CachedPoint(cache, cached::kCentre);
  arc.radius = cache.Real(CacheReal(cached::kRadius));
  arc.sweep = cache.Real(CacheReal(cached::kSweep));
  arc.startAngle = cache.Real(CacheReal(cached::kStartAngle));
  arc.endAngle = cache.Real(CacheReal(cached::kEndAngle));
  arc.startDirection = cache.Real(CacheReal(cached::kStartDirection));
  arc.endDirection = cache.Real(CacheReal(cached::kEndDirection));
  arc.start = CachedPoint(cache, cached::kStart);
  arc.end = CachedPoint(cache, cached::kEnd);
  const Point firstFoot = CachedPoint(cache, cached::kFirstFoot);
  const Point secondFoot = CachedPoint(cache, cached::kSecondFoot);
  // An extension line is drawn only when its foot differs from the arc end it leads to.
  if (style.firstExtensionLine && firstFoot != arc.start)
    WriteLine(writer, attributes, firstFoot, OneBeyond(firstFoot, arc.start));
  if (style.secondExtensionLine && secondFoot != arc.end)
    WriteLine(writer, attributes, secondFoot, OneBeyond(secondFoot, arc.end));
  // Terminators need a non-zero radius and a positive line width.
  if (arc.radius != 0.0 && attributes.width > 0.0)
    DrawArcTerminators(writer, attributes, arc, style.startTerminator, style.endTerminator);
  WriteArcBetweenAngles(writer, attributes, arc);
}

}  // namespace kw::k3gdxf
