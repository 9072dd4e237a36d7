#include "CONVERT/VEKMPG/mpg_object.h"

namespace kw::vekmpg {

namespace {

namespace object = legacy::object;
namespace slot = legacy::slot;

// Offsets of the values P5 and P7 inside a parameter slot (P0..P7 are the
// i16 values at slot offsets 2, 4, ..., 16).
constexpr std::size_t kParameterP5 = slot::kX + 2 * 5;
constexpr std::size_t kParameterP7 = slot::kX + 2 * 7;

constexpr std::size_t kHeadClearedEnd = object::kLayer;  // 62

}  // namespace

void MpgObject::Begin() {
  for (std::size_t offset = 0; offset < kHeadClearedEnd; ++offset) buffer_[offset] = 0;
  SetU16(buffer_, object::kMarker, static_cast<std::uint16_t>(object::kHeadSize));
  for (std::size_t i = 0; i < 4; ++i) SetF64(buffer_, object::kValues + 8 * i, 0.0);
  size_ = object::kHeadSize;
  lastSlot_ = 0;
  tooLarge_ = false;
}

Bytes MpgObject::NextSlot(std::uint8_t role) {
  if (tooLarge_ || size_ + slot::kSize > buffer_.size()) {
    tooLarge_ = true;
    return {};
  }
  // A slot starts as zeros: the unused bytes of a polygon or parameter slot
  // stay 0.
  const Bytes bytes = Bytes(buffer_).subspan(size_, slot::kSize);
  for (std::uint8_t& byte : bytes) byte = 0;
  SetU16(bytes, slot::kFlags, role);
  lastSlot_ = size_;
  size_ += slot::kSize;
  return bytes;
}

void MpgObject::AddPoint(Point point, std::uint8_t role) {
  const Bytes bytes = NextSlot(role);
  if (bytes.empty()) return;
  SetF64(bytes, slot::kX, point.x);
  SetF64(bytes, slot::kY, point.y);
}

void MpgObject::AddAngles(double first, double second) {
  const Bytes bytes = NextSlot(slot::kAngle);
  if (bytes.empty()) return;
  SetF64(bytes, slot::kX, first);
  SetF64(bytes, slot::kY, second);
}

void MpgObject::AddPolygon(double firstCornerAngle, std::int16_t cornerCount) {
  const Bytes bytes = NextSlot(slot::kPolygon);
  if (bytes.empty()) return;
  SetF64(bytes, slot::kX, firstCornerAngle);
  // The count takes the first two bytes of y; the other six stay 0.
  SetI16(bytes, slot::kY, cornerCount);
}

void MpgObject::AddTerminators(std::int16_t startCode, std::int16_t endCode) {
  const Bytes bytes = NextSlot(slot::kTerminator);
  if (bytes.empty()) return;
  SetI16(bytes, kParameterP5, startCode);
  SetI16(bytes, kParameterP7, endCode);
}

ConstBytes MpgObject::Finish() {
  if (lastSlot_ != 0) {
    const std::size_t flags = lastSlot_ + slot::kFlags;
    SetU16(buffer_, flags, static_cast<std::uint16_t>(GetU16(buffer_, flags) | slot::kLastSlot));
  }
  SetU32(buffer_, object::kRecordSize, static_cast<std::uint32_t>(size_));
  return ConstBytes(buffer_).first(size_);
}

}  // namespace kw::vekmpg
