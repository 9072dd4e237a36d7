// Builds one unit of a drawing body or a library at a time in a fixed
// buffer: the head first, then the data blocks, each behind the last.
//
// Every byte of a unit is written here (blocks start zeroed), so the buffer
// may hold anything before: a target's write buffer serves as well.
//
// The buffer is never overrun. A block that would not fit marks the unit as
// too large; from then on nothing more is stored, and the blocks handed out
// are a scratch area, so a builder can be written as a straight sequence of
// calls and ask Fits() once at the end.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/byte_fields.h"
#include "formats/entity_record.h"
#include "formats/unit_framing.h"

namespace kw {

class UnitWriter {
 public:
  explicit UnitWriter(Bytes buffer) : buffer_(buffer) {}

  // Starts a unit with an OBJ head.
  void StartObject(const ObjectHead& head);
  void SetObjectType(ObjectType type);
  // Starts a unit with a BLK head: zero attributes, the name cut to the 63
  // characters of its field, and the 32 bytes of `values` at offset 94.
  void StartBlock(std::string_view name, ConstBytes values);
  // Starts a unit with an INS head: the attributes, the block's source ("*"
  // for a block of this drawing) and name, each cut to 63 characters, and the
  // placement t0..t5.
  void StartInsertion(const AttributeHead& attributes, std::string_view source, std::string_view name,
                      const std::array<double, kInsPlacementValues>& placement);
  // Starts a unit with a GEO head of the given geometry type.
  void StartGeometry(std::int16_t geometryType);

  // A block of `length` bytes with its length and type set and the rest
  // zeroed; the caller fills it at offsets counted from the block's start.
  Bytes AddBlock(std::int16_t type, std::size_t length);
  // Paths add points by the hundred: a point that fits is written at once;
  // only one that does not goes the way of AddBlock.
  void AddPoint(std::int16_t type, double x, double y) {
    if (!fits_ || buffer_.size() - length_ < block::kPointSize) {
      AddPointThroughBlock(type, x, y);
      return;
    }
    SetPoint(buffer_.subspan(length_, block::kPointSize), 0, type, x, y);
    length_ += block::kPointSize;
  }
  // Room for `count` point blocks at once, for a path that has them all at
  // hand; SetPoint fills each. Empty where they would not all fit: nothing is
  // taken then, and the points are to be added one by one.
  Bytes AddPointRun(std::size_t count);
  // Point block `index` of a run: made up aside and copied in whole.
  static void SetPoint(Bytes run, std::size_t index, std::int16_t type, double x, double y) {
    std::array<std::uint8_t, block::kPointSize> point;
    SetU16(point, kBlockLength, static_cast<std::uint16_t>(block::kPointSize));
    SetI16(point, kBlockType, type);
    SetF64(point, block::kPointX, x);
    SetF64(point, block::kPointY, y);
    CheckField(run.size(), index * block::kPointSize, block::kPointSize);
    std::copy_n(point.begin(), point.size(), run.begin() + static_cast<std::ptrdiff_t>(index * block::kPointSize));
  }
  void AddReal(std::int16_t type, double value);
  void AddTwoReals(std::int16_t type, double first, double second);
  void AddFourWords(std::int16_t type, std::int16_t w0, std::int16_t w1, std::int16_t w2, std::int16_t w3);

  // A text block built from pieces: BeginText, AppendText for each piece,
  // EndText adds the terminating zero and pads the block to an even length.
  void BeginText(std::int16_t type);
  void AppendText(std::string_view piece);
  void EndText();

  // The terminator block that ends the unit's block list.
  void End();

  bool Fits() const { return fits_; }
  std::size_t Length() const { return length_; }
  ConstBytes Unit() const { return ConstBytes(buffer_).first(length_); }

 private:
  // Room for `size` more bytes; marks the unit too large when there is none.
  bool Reserve(std::size_t size);
  void AddPointThroughBlock(std::int16_t type, double x, double y);
  // Starts a unit whose head of `headSize` bytes is zero but for its length
  // and kind; empty when the head does not fit.
  Bytes StartUnit(UnitKind kind, std::size_t headSize);

  Bytes buffer_;
  std::size_t length_ = 0;
  std::size_t textStart_ = 0;
  bool fits_ = true;
  // Stands in for a block that did not fit: the largest fixed block is a
  // text style. Left unset: a writer is made per unit, and AddBlock zeroes
  // what it hands out.
  std::array<std::uint8_t, text_style::kTextStyleSize> scratch_;
};

}  // namespace kw
