/*
 * Converts one object unit into DXF entities. ConvertObject first skips a unit that is too short
 * for its type or holds a non-finite value. It then runs the first pass, which fills the cache and
 * moves arc ends, and picks a pass from the type number. Geometric types are written by
 * WriteGeometricObject from fixed block indices and the cache. Dimensions write their lines and
 * then their texts, and text-only types write texts alone. The shared PointBuffer holds
 * approximated vertices, and each span it returns is written out before the next fill.
 */
#include "CONVERT/K3GDXF/object_conversion.h"

#include <optional>
#include <span>

#include "CONVERT/K3GDXF/angular_dimension.h"
#include "CONVERT/K3GDXF/line_terminators.h"
#include "CONVERT/K3GDXF/linear_dimension.h"
#include "CONVERT/K3GDXF/object_geometry.h"
#include "CONVERT/K3GDXF/path_walk.h"
#include "CONVERT/K3GDXF/polyline_shapes.h"
#include "CONVERT/K3GDXF/text_pass.h"

namespace kw::k3gdxf {

namespace {

// Which passes an object type goes through.
enum class ObjectPasses { None, Geometric, Dimension, TextOnly };

// Types 2..4, 9, 19, 22..24, 33, 34 and any other number fall to None and write nothing. Angular
// types 28 and 29 land in Dimension with the linear ones, and WriteDimensionLines later tells them
// apart.
ObjectPasses PassesOf(std::int16_t objectType) {
  switch (objectType) {
    case 0:
    case 1:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 20:
    case 21: return ObjectPasses::Geometric;
    case 25:
    case 26:
    case 27:
    case 28:
    case 29: return ObjectPasses::Dimension;
    case 30:
    case 31:
    case 32:
    case 35: return ObjectPasses::TextOnly;
    default: return ObjectPasses::None;
  }
}

// The fixed indices callers pass rely on ConvertObject's RequiredBlocks check having passed for
// the type.
Point PointAt(const UnitReader& unit, std::size_t index) { return unit.Block(index).PointValue(); }

// LineSet: each type-2 block is a line of its own from the point of the
// last type-1 block; one before any type-1 block has no start and is left
// out.
void WriteLineSet(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit) {
  // start is moved only by type-1 blocks, so several type-2 blocks after one type-1 block all fan
  // out from it. Example: blocks 1(A), 2(B), 2(C) write A-B and A-C, not B-C.
  std::optional<Point> start;
  for (std::size_t i = 0; i < unit.BlockCount(); ++i) {
    const MemoryBlock piece = unit.Block(i);
    if (piece.Type() == block::kFirstPoint) start = piece.PointValue();
    if (piece.Type() == block::kLineTo && start) WriteLine(writer, attributes, *start, piece.PointValue());
  }
}

// Curve: the smooth curve through its type-1 and type-2 points in order.
void WriteCurve(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit,
                PointBuffer& points) {
  // Only type-1 and type-2 blocks give points, in block order; other blocks are passed over.
  points.StartGathering();
  for (std::size_t i = 0; i < unit.BlockCount(); ++i) {
    const MemoryBlock piece = unit.Block(i);
    if (piece.Type() == block::kFirstPoint || piece.Type() == block::kLineTo) points.Gather(piece.PointValue());
  }
  // An empty result from FillCurve writes no entity at all, rather than an empty polyline.
  const std::span<const Point> curve = points.FillCurve(points.Gathered());
  if (!curve.empty()) WritePolyline(writer, attributes, curve, false);
}

// The first pass has already snapped both ends onto the circle and cached the sweep in slot 0.
// Here only the sweep's sign is used, to choose the bulge direction in WriteArc.
void WriteCircularArc(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit,
                      ArcOutline outline) {
  namespace b = arc_blocks;
  WriteArc(writer, attributes, PointAt(unit, b::kCentre), PointAt(unit, b::kStart), PointAt(unit, b::kEnd),
           unit.Block(b::kCache).Real(CacheReal(0)), outline);
}

// Elliptic arc, sector (closed through the centre) and segment (closed by
// its chord).
void WriteEllipticArc(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit,
                      PointBuffer& points, ArcOutline outline) {
  namespace b = elliptic_arc_blocks;
  // FillEllipticArc gets the cached start parameter (slot 0) and parameter sweep (slot 1) from
  // EllipticArcGeometry. Sector and segment are closed polylines. A sector adds the centre as its
  // last vertex, so the closing edge runs centre to start; a segment closes by the chord from end
  // to start.
  const Point centre = PointAt(unit, b::kCentre);
  const MemoryBlock cache = unit.Block(b::kCache);
  const std::span<const Point> arc =
      points.FillEllipticArc(PointAt(unit, b::kStart), PointAt(unit, b::kEnd), centre, PointAt(unit, b::kFirstAxis),
                             PointAt(unit, b::kSecondAxis), cache.Real(CacheReal(0)), cache.Real(CacheReal(1)));
  BeginPolyline(writer, attributes, outline != ArcOutline::Open);
  for (const Point& point : arc) writer.DxfVertex(point);
  if (outline == ArcOutline::Sector) writer.DxfVertex(centre);
  writer.DxfSeqEnd();
}

// With `word` 0 the two words sit at kFirstWord + 0 and + 2; with `word` 2 they sit at + 4 and +
// 6. The callers pass 0 for the start end and 2 for the far end.
LineEnd LineEndAt(const MemoryBlock& terminators, std::size_t word) {
  return {terminators.Word(block::kFirstWord + 2 * word), terminators.Word(block::kFirstWord + 2 * word + 2)};
}

// Slot 0 holds the direction start to end and slot 1 end to start, both cached by
// ArrowLineGeometry.
void WriteArrowLineObject(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit) {
  namespace b = arrow_line_blocks;
  const MemoryBlock terminators = unit.Block(b::kTerminators);
  const MemoryBlock cache = unit.Block(b::kCache);
  WriteArrowLine(writer, attributes, PointAt(unit, b::kStart), PointAt(unit, b::kEnd), cache.Real(CacheReal(0)),
                 cache.Real(CacheReal(1)), LineEndAt(terminators, 0), LineEndAt(terminators, 2));
}

// The radius is measured here from the centre to the radius point, while the ends are used as
// stored. The five cache reals are read in the order ArrowArcGeometry wrote them: sweep, start
// angle, end angle, start direction, end direction.
void WriteArrowArcObject(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit) {
  namespace b = arc_blocks;
  const MemoryBlock terminators = unit.Block(b::kArrowTerminators);
  const MemoryBlock cache = unit.Block(b::kArrowCache);
  TerminatedArc arc;
  arc.centre = PointAt(unit, b::kCentre);
  arc.radius = Distance(arc.centre, PointAt(unit, b::kRadiusPoint));
  arc.start = PointAt(unit, b::kStart);
  arc.end = PointAt(unit, b::kEnd);
  arc.sweep = cache.Real(CacheReal(0));
  arc.startAngle = cache.Real(CacheReal(1));
  arc.endAngle = cache.Real(CacheReal(2));
  arc.startDirection = cache.Real(CacheReal(3));
  arc.endDirection = cache.Real(CacheReal(4));
  WriteArrowArc(writer, attributes, arc, LineEndAt(terminators, 0), LineEndAt(terminators, 2));
}

// For type 10, block 2's real and the line width go to FillBreakLine. Type 15 builds a closed
// polyline from blocks 0..2. Types 13 and 14 are both walked as closed contours. The default case
// writes nothing; PassesOf only sends geometric types here.
void WriteGeometricObject(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit,
                          PointBuffer& points) {
  switch (unit.ObjectTypeNumber()) {
    case 0: WriteLine(writer, attributes, PointAt(unit, 0), PointAt(unit, 1)); break;
    case 1: WriteLineSet(writer, attributes, unit); break;
    case 5: WriteCircle(writer, attributes, PointAt(unit, 0), PointAt(unit, 1)); break;
    case 6: WriteCircularArc(writer, attributes, unit, ArcOutline::Open); break;
    case 7: WriteCircularArc(writer, attributes, unit, ArcOutline::Sector); break;
    case 8: WriteCircularArc(writer, attributes, unit, ArcOutline::Segment); break;
    case 10: {
      const std::span<const Point> zigzag =
          points.FillBreakLine(PointAt(unit, 0), PointAt(unit, 1), unit.Block(2).Real(block::kReal), attributes.width);
      if (!zigzag.empty()) WritePolyline(writer, attributes, zigzag, false);
      break;
    }
    case 11: WriteCurve(writer, attributes, unit, points); break;
    case 12: WritePath(writer, attributes, unit, points, PathKind::Open); break;
    case 13:
    case 14: WritePath(writer, attributes, unit, points, PathKind::ClosedContours); break;
    case 15: {
      const std::span<const Point> ellipse = points.FillEllipse(PointAt(unit, 0), PointAt(unit, 1), PointAt(unit, 2));
      if (!ellipse.empty()) WritePolyline(writer, attributes, ellipse, true);
      break;
    }
    case 16: WriteEllipticArc(writer, attributes, unit, points, ArcOutline::Open); break;
    case 17: WriteEllipticArc(writer, attributes, unit, points, ArcOutline::Sector); break;
    case 18: WriteEllipticArc(writer, attributes, unit, points, ArcOutline::Segment); break;
    case 20: WriteArrowLineObject(writer, attributes, unit); break;
    case 21: WriteArrowArcObject(writer, attributes, unit); break;
    default: break;
  }
}

// The lines, arcs and terminators of a dimension.
void WriteDimensionLines(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit) {
  // Only types 25..29 arrive here, so 28 and 29 are angular and 25..27 linear.
  if (unit.ObjectTypeNumber() >= 28) {
    WriteAngularDimension(writer, attributes, unit);
  } else {
    WriteLinearDimension(writer, attributes, unit);
  }
}

}  // namespace

bool ConvertObject(UnitReader& unit, const K3gTables& tables, DxfWriter& writer, PointBuffer& points) {
  const std::int16_t type = unit.ObjectTypeNumber();
  // An object without the blocks its type reads from, or with a value DXF
  // cannot carry, is left out whole.
  if (unit.BlockCount() <= RequiredBlocks(type) || HoldsNonFiniteValue(unit)) return !writer.Silent();
  // This must run before any writing. The writers read the cache it fills, and the arc writers
  // expect ends already moved onto their curves.
  ComputeDerivedGeometry(unit);
  switch (PassesOf(type)) {
    case ObjectPasses::Geometric:
      // Attributes are resolved for each object from its own head against the drawing's tables.
      WriteGeometricObject(writer, EntityAttributesOf(unit.Attributes(), tables), unit, points);
      break;
    case ObjectPasses::Dimension:
      WriteDimensionLines(writer, EntityAttributesOf(unit.Attributes(), tables), unit);
      // The texts are written after the lines, using the text placement the first pass computed.
      WriteObjectTexts(writer, unit, tables);
      break;
    case ObjectPasses::TextOnly: WriteObjectTexts(writer, unit, tables); break;
    case ObjectPasses::None: break;
  }
  // Becomes false once a write has failed, and stays false for the rest of the export.
  return !writer.Silent();
}

}  // namespace kw::k3gdxf
