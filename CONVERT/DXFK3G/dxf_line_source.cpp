#include "CONVERT/DXFK3G/dxf_line_source.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace kw::dxfk3g {

namespace {

using line_scan::FindLineByte;
using line_scan::kWord;

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

}  // namespace

LineSource::LineSource(BinaryFile& source, std::size_t capacity)
    : source_(source),
      capacity_(std::max(capacity, kMaxLineLength + 1)),
      buffer_(std::make_unique<std::uint8_t[]>(capacity_ + kWord)) {
  buffer_[0] = '\n';  // the stop mark of the empty buffer
}

bool LineSource::Refill() {
  std::memmove(buffer_.get(), buffer_.get() + position_, fill_ - position_);
  fill_ -= position_;
  position_ = 0;
  const std::optional<std::size_t> count = source_.ReadSome(Bytes(buffer_.get() + fill_, capacity_ - fill_));
  if (!count) return false;
  if (*count == 0) endOfFile_ = true;
  fill_ += *count;
  buffer_[fill_] = '\n';
  return true;
}

bool LineSource::SkipLineEndRest() {
  for (;;) {
    while (position_ < fill_ && buffer_[position_] == skip_) ++position_;
    if (position_ < fill_ || endOfFile_) break;
    if (!Refill()) return false;
  }
  skip_ = 0;
  return true;
}

LineResult LineSource::NextAnyCase(std::string_view& text) {
  if (skip_ != 0 && !SkipLineEndRest()) return LineResult::ReadError;
  std::size_t scan = position_;
  std::size_t firstZero = kNone;
  for (;;) {
    const auto at = static_cast<std::size_t>(FindLineByte(buffer_.get() + scan) - buffer_.get());
    // Every byte before `at` on this line is part of it.
    if (at - position_ > kMaxLineLength) return LineResult::TooLong;
    if (at < fill_ && buffer_[at] == 0) {
      if (firstZero == kNone) firstZero = at;
      scan = at + 1;
      continue;
    }
    const bool lineEnd = at < fill_;
    if (!lineEnd && !endOfFile_) {
      const std::size_t shift = position_;
      if (!Refill()) return LineResult::ReadError;
      scan = at - shift;
      if (firstZero != kNone) firstZero -= shift;
      continue;
    }
    if (!lineEnd && at == position_) return LineResult::EndOfFile;
    text = std::string_view(reinterpret_cast<const char*>(buffer_.get() + position_),
                            std::min(firstZero, at) - position_);
    position_ = at;
    if (lineEnd) {
      // The other line-end byte that follows is passed over here as far as
      // the buffer goes; a run that reaches its end goes on at the next call.
      const std::uint8_t skip = buffer_[at] == '\n' ? std::uint8_t{'\r'} : std::uint8_t{'\n'};
      ++position_;
      while (position_ < fill_ && buffer_[position_] == skip) ++position_;
      skip_ = position_ < fill_ ? std::uint8_t{0} : skip;
    }
    return LineResult::Line;
  }
}

}  // namespace kw::dxfk3g
