/*
 * Walks a path unit's blocks once, writing vertices into one polyline. For closed paths it writes
 * one closed polyline per contour. `current` tracks the point the next piece starts from. An arc
 * piece becomes a single bulge vertex, and a Bézier piece is expanded into vertices by the
 * PointBuffer.
 */
#include "CONVERT/K3GDXF/path_walk.h"

#include <initializer_list>
#include <optional>

namespace kw::k3gdxf {

namespace {

// Whether the blocks after `index` have the given types, in order.
bool FollowedBy(const UnitReader& unit, std::size_t index, std::initializer_list<std::int16_t> types) {
  // The pre-increment makes the first type compare against the block right after `index`. Running
  // past the last block fails the match.
  for (const std::int16_t type : types) {
    if (++index >= unit.BlockCount() || unit.Block(index).Type() != type) return false;
  }
  return true;
}

}  // namespace

void WritePath(DxfWriter& writer, const EntityAttributes& attributes, const UnitReader& unit,
               PointBuffer& points, PathKind kind) {
  const bool closed = kind == PathKind::ClosedContours;
  BeginPolyline(writer, attributes, closed);
  // The point the next piece starts from: none before the first vertex.
  std::optional<Point> current;
  bool contourBegun = false;
  for (std::size_t i = 0; i < unit.BlockCount(); ++i) {
    const MemoryBlock piece = unit.Block(i);
    switch (piece.Type()) {
      case block::kFirstPoint:
        // In a closed path, the second and later type-1 blocks end the polyline before them and
        // open a new closed one; the first only marks that a contour has begun. In an open path,
        // type-1 blocks simply add vertices.
        if (closed && contourBegun) {
          writer.DxfSeqEnd();
          BeginPolyline(writer, attributes, true);
        }
        contourBegun = true;
        current = piece.PointValue();
        writer.DxfVertex(*current);
        break;
      case block::kLineTo:
        current = piece.PointValue();
        writer.DxfVertex(*current);
        break;
      case block::kArcTo:
        // The type-9 block gives the end point. The following 102 block's second real is passed as
        // the bulge value, and the sign of its first real picks counter-clockwise. i then steps
        // past the 102 block.
        if (!FollowedBy(unit, i, {block::kArcPiece})) break;
        {
          const MemoryBlock arc = unit.Block(++i);
          current = piece.PointValue();
          writer.DxfBulgeVertex(*current, arc.Real(block::kSecondReal), arc.Real(block::kReal) >= 0.0);
        }
        break;
      case block::kFirstControl:
        if (!FollowedBy(unit, i, {block::kSecondControl, block::kLineTo})) break;
        {
          const Point p1 = piece.PointValue();
          const Point p2 = unit.Block(++i).PointValue();
          const Point p3 = unit.Block(++i).PointValue();
          // A piece with no point to start from has nothing to join.
          if (current) {
            const std::span<const Point> bezier = points.FillBezier(*current, p1, p2, p3);
            // The fill starts at the current point, which is already written, so its first vertex
            // is skipped to avoid a duplicate.
            for (std::size_t k = 1; k < bezier.size(); ++k) writer.DxfVertex(bezier[k]);
          }
          // Even when nothing was written, p3 becomes the start of the next piece.
          current = p3;
        }
        break;
      default: break;
    }
  }
  // Ends the last, or only, polyline the walk opened.
  writer.DxfSeqEnd();
}

}  // namespace kw::k3gdxf
