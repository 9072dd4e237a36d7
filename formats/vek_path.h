// The path of a function-215 record: after P28, sub-lists each opened by a
// tag (the four bytes 80h, 00h, 00h, kind).
//
//   kind  followed by
//   1     point triples: first control point, second control point, end
//         point of a Bezier segment, up to the next tag
//   2     single points (line segments) up to the next tag
//   3     exactly one point (a move to a new start)
//   4     nothing: the end of the path
//
// A value whose upper 16 bits are 8000h or more is a tag, anything below a
// coordinate.
#pragma once

#include <array>
#include <cstddef>

#include "formats/vek_file.h"

namespace kw::vek {

inline constexpr std::uint32_t kPathTagMark = 0x8000;

enum class PathStep {
  MoveTo,        // one point: a new start
  LineTo,        // one point: a line to it
  BezierTo,      // three points: two control points and the end point
  End,           // the end tag
  PastRecord,    // the record ends before the end tag
  Malformed,     // a coordinate where a tag belongs, a tag kind other than 1
                 // to 4, or a tag inside a point or a triple
};

struct PathElement {
  PathStep step = PathStep::End;
  std::array<VekPoint, 3> points{};  // 1 for MoveTo and LineTo, 3 for BezierTo
};

// Reads the path of a function-215 record step by step. Every value is read
// only after its place has been checked to lie inside the record; after End
// or a fault it stays at that step.
class VekPathReader {
 public:
  explicit VekPathReader(const VekRecord& record) : record_(record) {}
  PathElement Next();

 private:
  bool TagAt(std::size_t offset) const;
  // Reads `count` points at offset_; a fault when they do not fit the record
  // or one of their values is a tag.
  PathElement ReadPoints(PathStep step, std::size_t count);
  PathElement Stop(PathStep step);

  const VekRecord& record_;
  std::size_t offset_ = record::kFirstPathTag;
  std::uint32_t kind_ = 0;  // the sub-list being read; 0 before the first tag
  bool stopped_ = false;
  PathStep stoppedAt_ = PathStep::End;
};

}  // namespace kw::vek
