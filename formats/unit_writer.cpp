/*
 * Builds one unit at a time in buffer_ in file form, without link fields: a Start call resets the
 * length and writes a head, Add calls append fixed blocks, and BeginText, AppendText and EndText
 * build a text block. End appends the end-unit bytes. Once a reservation fails, fits_ stays false
 * until the next Start, and nothing more reaches buffer_. AddBlock then hands out scratch_, so
 * callers can fill a block without checking room; the unit written is then incomplete.
 */
#include "formats/unit_writer.h"

#include <algorithm>
#include <cstdlib>

namespace kw {

bool UnitWriter::Reserve(std::size_t size) {
  // Written as a subtraction, so a huge size cannot wrap; a failure makes every later reservation
  // fail until the next Start call.
  if (fits_ && size <= buffer_.size() - length_) return true;
  fits_ = false;
  return false;
}

void UnitWriter::StartObject(const ObjectHead& head) {
  length_ = 0;
  fits_ = true;
  // A buffer smaller than the head leaves length_ at 0, and SetObjectType then writes nothing.
  if (!Reserve(kObjHeadSize)) return;
  head.WriteTo(buffer_.first(kObjHeadSize));
  length_ = kObjHeadSize;
}

void UnitWriter::SetObjectType(ObjectType type) {
  if (length_ >= kObjHeadSize) SetI16(buffer_, ObjectHead::kType, static_cast<std::int16_t>(type));
}

Bytes UnitWriter::StartUnit(UnitKind kind, std::size_t headSize) {
  length_ = 0;
  fits_ = true;
  // Callers test for an empty span and leave the head unwritten.
  if (!Reserve(headSize)) return {};
  const Bytes head = buffer_.first(headSize);
  std::fill(head.begin(), head.end(), std::uint8_t{0});
  SetU16(head, kUnitHeadLength, static_cast<std::uint16_t>(headSize));
  SetU16(head, kUnitKind, static_cast<std::uint16_t>(kind));
  length_ = headSize;
  return head;
}

void UnitWriter::StartBlock(std::string_view name, ConstBytes values) {
  const Bytes head = StartUnit(UnitKind::Blk, kBlkHeadSize);
  if (head.empty()) return;
  SetText(head, kBlkName, kBlkNameSize, name);
  CopyField(values, 0, head, kBlkValues, kBlkValuesSize);
}

void UnitWriter::StartInsertion(const AttributeHead& attributes, std::string_view source, std::string_view name,
                                const std::array<double, kInsPlacementValues>& placement) {
  const Bytes head = StartUnit(UnitKind::Ins, kInsHeadSize);
  if (head.empty()) return;
  attributes.WriteTo(head, kUnitAttributes);
  SetText(head, kInsSource, kInsNameSize, source);
  SetText(head, kInsName, kInsNameSize, name);
  for (std::size_t i = 0; i < placement.size(); ++i) SetF64(head, kInsPlacement + 8 * i, placement[i]);
}

void UnitWriter::StartGeometry(std::int16_t geometryType) {
  const Bytes head = StartUnit(UnitKind::Geo, kGeoHeadSize);
  if (head.empty()) return;
  SetI16(head, kGeoType, geometryType);
}

Bytes UnitWriter::AddBlock(std::int16_t type, std::size_t length) {
  // Fixed blocks only; texts go through BeginText.
  if (length < kBlockHeaderSize || length > scratch_.size()) std::abort();
  Bytes block = Bytes(scratch_).first(length);
  // Without room the block lands in scratch_, so the header and value writes below still have a
  // target but add nothing to the unit.
  if (Reserve(length)) {
    block = buffer_.subspan(length_, length);
    length_ += length;
  }
  std::fill(block.begin(), block.end(), std::uint8_t{0});
  SetU16(block, kBlockLength, static_cast<std::uint16_t>(length));
  SetI16(block, kBlockType, type);
  return block;
}

Bytes UnitWriter::AddPointRun(std::size_t count) {
  // The division avoids an overflow of count times the point size; the run has no block header and
  // is not zeroed, so the caller writes every byte.
  if (!fits_ || count > (buffer_.size() - length_) / block::kPointSize) return {};
  const Bytes run = buffer_.subspan(length_, count * block::kPointSize);
  length_ += run.size();
  return run;
}

void UnitWriter::AddPointThroughBlock(std::int16_t type, double x, double y) {
  const Bytes block = AddBlock(type, block::kPointSize);
  SetF64(block, block::kPointX, x);
  SetF64(block, block::kPointY, y);
}

void UnitWriter::AddReal(std::int16_t type, double value) {
  SetF64(AddBlock(type, block::kRealSize), block::kReal, value);
}

void UnitWriter::AddTwoReals(std::int16_t type, double first, double second) {
  const Bytes block = AddBlock(type, block::kTwoRealsSize);
  SetF64(block, block::kReal, first);
  SetF64(block, block::kSecondReal, second);
}

void UnitWriter::AddFourWords(std::int16_t type, std::int16_t w0, std::int16_t w1, std::int16_t w2,
                              std::int16_t w3) {
  const Bytes block = AddBlock(type, block::kFourWordsSize);
  SetI16(block, block::kFirstWord, w0);
  SetI16(block, block::kFirstWord + 2, w1);
  SetI16(block, block::kFirstWord + 4, w2);
  SetI16(block, block::kFirstWord + 6, w3);
}

void UnitWriter::BeginText(std::int16_t type) {
  // Recorded even without room; EndText's reservation then also fails because fits_ is false.
  textStart_ = length_;
  if (!Reserve(kBlockHeaderSize)) return;
  SetU16(buffer_, length_ + kBlockLength, 0);  // set by EndText
  SetI16(buffer_, length_ + kBlockType, type);
  length_ += kBlockHeaderSize;
}

void UnitWriter::AppendText(std::string_view piece) {
  if (!Reserve(piece.size())) return;
  std::copy(piece.begin(), piece.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(length_));
  length_ += piece.size();
}

void UnitWriter::EndText() {
  // The terminating zero and, where the length would be odd, one pad byte.
  const std::size_t unpadded = length_ - textStart_;
  // Rounds up to even after one zero byte: a 4-byte header and 5 characters (9) give 10, one zero;
  // 6 characters (10) give 12, a zero and a pad byte.
  const std::size_t blockLength = (unpadded + 2) & ~std::size_t{1};
  if (!Reserve(blockLength - unpadded)) return;
  std::fill_n(buffer_.begin() + static_cast<std::ptrdiff_t>(length_), blockLength - unpadded, std::uint8_t{0});
  length_ += blockLength - unpadded;
  SetU16(buffer_, textStart_ + kBlockLength, static_cast<std::uint16_t>(blockLength));
}

void UnitWriter::End() {
  // The end unit goes behind the last block in the same buffer.
  if (!Reserve(kEndUnit.size())) return;
  std::copy(kEndUnit.begin(), kEndUnit.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(length_));
  length_ += kEndUnit.size();
}

}  // namespace kw
