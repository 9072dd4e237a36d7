/*
 * Walks the path of a function-215 record from offset 36, one element per call. Next reads a tag
 * and keeps its kind in kind_; for kinds 1 and 2 it keeps handing out triples or single points
 * through ReadPoints until a tag stands next. Every fault, and the end tag, goes through Stop,
 * which latches the step so each later call returns the same step again.
 */
#include "formats/vek_path.h"

namespace kw::vek {

namespace {

constexpr std::uint32_t kMoveTag = 3;
constexpr std::uint32_t kLineTag = 2;
constexpr std::uint32_t kBezierTag = 1;
constexpr std::uint32_t kEndTag = 4;

}  // namespace

bool VekPathReader::TagAt(std::size_t offset) const {
  // The shift is done on the unsigned value, so a value of FFFFxxxxh gives FFFFh and counts as a
  // tag as well.
  return (static_cast<std::uint32_t>(record_.Value(offset)) >> 16) >= kPathTagMark;
}

PathElement VekPathReader::Stop(PathStep step) {
  stopped_ = true;
  stoppedAt_ = step;
  return {step, {}};
}

PathElement VekPathReader::ReadPoints(PathStep step, std::size_t count) {
  PathElement element{step, {}};
  for (std::size_t i = 0; i < count; ++i) {
    // Both four-byte values of a point are checked before either is read, so a point cut off by
    // the record's end, or holding a tag, yields no partial element.
    for (std::size_t value = offset_; value < offset_ + record::kPointSize; value += record::kValueSize) {
      if (value + record::kValueSize > record_.Length()) return Stop(PathStep::PastRecord);
      if (TagAt(value)) return Stop(PathStep::Malformed);
    }
    element.points[i] = record_.Point(offset_);
    offset_ += record::kPointSize;
  }
  return element;
}

PathElement VekPathReader::Next() {
  if (stopped_) return {stoppedAt_, {}};
  for (;;) {
    // When offset_ stands exactly at the record's end, no value follows, and the path has ended
    // without its end tag.
    const bool valueFollows = offset_ + record::kValueSize <= record_.Length();
    // Triples and single points go on up to the next tag.
    if (valueFollows && !TagAt(offset_)) {
      if (kind_ == kBezierTag) return ReadPoints(PathStep::BezierTo, 3);
      if (kind_ == kLineTag) return ReadPoints(PathStep::LineTo, 1);
    }
    if (!valueFollows) return Stop(PathStep::PastRecord);

    const auto tag = static_cast<std::uint32_t>(record_.Value(offset_));
    // TagAt accepts any upper half from 8000h up, but only exactly 8000h opens a sub-list here.
    // With kind_ 0 (before the first tag or after a move) a coordinate also lands here and is
    // Malformed.
    if ((tag >> 16) != kPathTagMark) return Stop(PathStep::Malformed);
    offset_ += record::kValueSize;
    kind_ = tag & 0xFFFF;
    switch (kind_) {
      case kBezierTag:
      case kLineTag: continue;
      case kMoveTag: {
        const PathElement element = ReadPoints(PathStep::MoveTo, 1);
        kind_ = 0;  // exactly one point: a tag must follow
        return element;
      }
      case kEndTag: return Stop(PathStep::End);
      default: return Stop(PathStep::Malformed);
    }
  }
}

}  // namespace kw::vek
