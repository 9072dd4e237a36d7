// One LegacyObject of an MPG drawing being built: its 90-byte head and its
// 18-byte point slots, in one buffer of 40000 bytes that a conversion
// allocates once and reuses for every object. The slot roles are those of
// legacy_file.h.
#pragma once

#include <array>
#include <cstdint>

#include "base/plane_geometry.h"
#include "formats/byte_fields.h"
#include "formats/legacy_file.h"

namespace kw::vekmpg {

namespace role = legacy::slot;

class MpgObject {
 public:
  // Starts a new object: head offsets 0 to 15 zero, i16 90 at 16, the four
  // doubles at 18 zero, offsets 50 to 61 zero (so LegacyType is 0), and no
  // slots. Offsets 62 to 89 keep what the object before wrote there: the
  // attributes that a VEK record leaves unset keep their earlier values.
  void Begin();

  // The head, for its fields.
  Bytes Head() { return Bytes(buffer_).first(legacy::object::kHeadSize); }

  // Slots, appended in order. A slot that would not fit the buffer is not
  // written and makes the object too large; later slots are ignored.
  void AddPoint(Point point, std::uint8_t role = role::kPoint);
  // An angle slot: two angles in radians.
  void AddAngles(double first, double second);
  // A polygon slot: the direction of the first corner and the corner count.
  void AddPolygon(double firstCornerAngle, std::int16_t cornerCount);
  // The parameter slot of a line or an arc with terminators: P5 the
  // terminator code at the start, P7 the one at the end, all others 0.
  void AddTerminators(std::int16_t startCode, std::int16_t endCode);

  bool TooLarge() const { return tooLarge_; }
  // Marks the last slot with LastSlot and stores RecordSize; the record's
  // bytes. Only for an object that is not too large.
  ConstBytes Finish();

 private:
  // The 18 bytes of the next slot with its flags written, or an empty span
  // when it does not fit.
  Bytes NextSlot(std::uint8_t role);

  std::array<std::uint8_t, legacy::object::kBufferSize> buffer_{};
  std::size_t size_ = legacy::object::kHeadSize;
  std::size_t lastSlot_ = 0;  // offset of the last slot written, 0 when none
  bool tooLarge_ = false;
};

}  // namespace kw::vekmpg
