/*
 * Reads one vertex's group pairs in its own loop, so that a repeated group 10, 20, 42 or 70 sets
 * its status at once instead of overwriting the earlier value.
 */
#include "CONVERT/DXFK3G/polyline_vertex.h"

#include <cmath>
#include <limits>

namespace kw::dxfk3g {

namespace {

constexpr int kFittingFlags = 0x01 | 0x08 | 0x10;

// A bulge beyond the range of single precision becomes infinity of its
// sign, as the narrowing of the vertex record gives it.
float SinglePrecision(double value) {
  // Values inside the float range narrow as usual; beyond it, for example 1e39 or -1e39, only the
  // sign counts and gives +infinity or -infinity.
  if (std::fabs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
  const float infinity = std::numeric_limits<float>::infinity();
  return value > 0.0 ? infinity : -infinity;
}

}  // namespace

bool ReadVertex(ImportContext& context, PolylineVertex& vertex) {
  DxfReader& reader = context.reader;
  vertex = {};
  bool hasX = false;
  bool hasY = false;
  bool hasFlags = false;
  // Sets the status on a second occurrence and then returns false, so each value is stored only
  // the first time its group appears.
  const auto once = [&context](bool& seen, DxfStatus repeated) {
    if (seen) context.status.Set(repeated);
    seen = true;
    return !context.status.IsSet();
  };
  for (reader.ReadPair(); !context.status.IsSet() && reader.GroupCode() != 0; reader.ReadPair()) {
    switch (reader.GroupCode()) {
      case 10:
        if (once(hasX, DxfStatus::VertexSecond10)) vertex.x = context.X(reader.GroupReal());
        break;
      case 20:
        if (once(hasY, DxfStatus::VertexSecond20)) vertex.y = context.Y(reader.GroupReal());
        break;
      case 42:
        if (once(vertex.bulgeGiven, DxfStatus::VertexSecond42)) vertex.bulge = SinglePrecision(reader.GroupReal());
        break;
      case 70:
        if (once(hasFlags, DxfStatus::VertexSecond70)) vertex.fitting = (reader.GroupInt() & kFittingFlags) != 0;
        break;
      default: break;
    }
  }
  if (context.status.IsSet()) return false;
  // The loop has already read the next group 0; looking its keyword up lets callers test
  // CurrentKeyword for VERTEX or SEQEND.
  reader.LookUpKeyword();
  if (!hasX || !hasY) {
    context.status.Set(DxfStatus::VertexWithoutPoint);
    return false;
  }
  return true;
}

}  // namespace kw::dxfk3g
