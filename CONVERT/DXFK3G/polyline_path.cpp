#include "CONVERT/DXFK3G/polyline_path.h"

#include <array>
#include <cstdint>

#include "CONVERT/DXFK3G/polyline_vertex.h"
#include "formats/unit_framing.h"
#include "formats/unit_writer.h"

namespace kw::dxfk3g {

namespace {

constexpr std::size_t kVerticesPerUnit = 2000;
// In memory every block takes its file length and a 4-byte link field.
constexpr std::size_t kPointInMemory = block::kPointSize + kBlockLinkSize;
constexpr std::size_t kArcInMemory = block::kPointSize + block::kTwoRealsSize + 2 * kBlockLinkSize;
// The head, the blocks (on file never more than in memory) and the terminator.
constexpr std::size_t kUnitCapacity = kObjHeadSize + kMaxBlockData + kBlockHeaderSize;
static_assert(kUnitCapacity <= 65536);

// Writes one polyline's path units as its vertices arrive.
class PathUnits {
 public:
  // `buffer` holds one unit; every byte of it is written before it is used.
  PathUnits(ImportContext& context, const ObjectHead& head, const PolylineVertex& first, Bytes buffer)
      : context_(context), head_(head), writer_(buffer), first_(first), previous_(first) {
    StartUnit();
  }

  void LineTo(const PolylineVertex& next) {
    Segment(next);
    previous_ = next;
    ++vertices_;
  }

  // Ends the polyline: the segment back to the first vertex when closed; a
  // polyline of one vertex gets its point once more, as P(2).
  void Finish(bool closed) {
    if (vertices_ == 1)
      writer_.AddPoint(block::kLineTo, first_.x, first_.y);
    else if (closed)
      Segment(first_);
    WriteUnit();
  }

 private:
  // P(1) at the vertex written last.
  void StartUnit() {
    writer_.StartObject(head_);
    writer_.AddPoint(block::kFirstPoint, previous_.x, previous_.y);
    inMemory_ = kPointInMemory;
  }

  void WriteUnit() {
    writer_.End();
    context_.output.Write(writer_.Unit());
  }

  // The segment from the previous vertex to `to`: an arc piece when the
  // previous vertex has a bulge b other than 0, with its sense and the
  // centre offset (1 - b²) / 4b; a straight segment otherwise. A new unit
  // begins first when the previous vertex is a 2000th one or the segment
  // would not fit; cut only where a segment follows, no unit is left with
  // its first point alone.
  void Segment(const PolylineVertex& to) {
    const bool arc = previous_.bulgeGiven && previous_.bulge != 0.0f;
    const std::size_t size = arc ? kArcInMemory : kPointInMemory;
    if (vertices_ % kVerticesPerUnit == 0 || inMemory_ + size > kMaxBlockData) {
      WriteUnit();
      StartUnit();
    }
    inMemory_ += size;
    if (!arc) {
      writer_.AddPoint(block::kLineTo, to.x, to.y);
      return;
    }
    const double b = previous_.bulge;
    writer_.AddPoint(block::kArcTo, to.x, to.y);
    writer_.AddTwoReals(block::kArcPiece, b > 0.0 ? 1.0 : -1.0, (1.0 - b * b) / (4.0 * b));
  }

  ImportContext& context_;
  ObjectHead head_;
  UnitWriter writer_;
  PolylineVertex first_;
  PolylineVertex previous_;
  std::size_t vertices_ = 1;  // of the whole polyline, the previous vertex included
  std::size_t inMemory_ = 0;  // the current unit's blocks as the exporter holds them
};

}  // namespace

void ConvertPolylineVertices(ImportContext& context, const ObjectHead& head, bool closed) {
  PolylineVertex vertex;
  if (!ReadVertex(context, vertex)) return;
  std::array<std::uint8_t, kUnitCapacity> buffer;
  PathUnits units(context, head, vertex, buffer);
  while (context.reader.CurrentKeyword() == Keyword::Vertex) {
    if (!ReadVertex(context, vertex)) return;
    units.LineTo(vertex);
  }
  units.Finish(closed);
}

}  // namespace kw::dxfk3g
