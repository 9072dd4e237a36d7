/*
 * Handles the older file kinds. It checks a legacy head's identification and reads variable-length
 * object records, either in place from the file's read-ahead buffer or copied into a caller's
 * buffer. It also builds a drawing head of the MPG kind and copies legacy document texts into a
 * current head. LegacyObjectWriter builds one object record: Begin resets it, each Add call
 * appends a 16-bit-flagged slot, and Finish marks the last slot and stores the total size.
 */
#include "formats/legacy_file.h"

namespace kw::legacy {

HeadResult ReadLegacyHead(BinaryFile& file, Bytes head, FileKind expected) {
  if (!file.ReadExact(head)) return HeadResult::Short;
  // Byte 23 is zeroed in the caller's head; the Required check still looks at byte 22.
  head[kIdentificationFieldSize - 1] = 0;
  if (IdentifyKind(head, TerminatorRule::Required) != expected) return HeadResult::WrongIdentification;
  return HeadResult::Ok;
}

RecordResult ReadLegacyObject(BinaryFile& file, Bytes buffer, ConstBytes& record) {
  // A valid size covers at least the object head and fits both the caller's buffer and
  // object::kBufferSize.
  const auto inBounds = [&buffer](std::int32_t recordSize) {
    return recordSize >= static_cast<std::int32_t>(object::kHeadSize) &&
           recordSize <= static_cast<std::int32_t>(std::min(buffer.size(), object::kBufferSize));
  };
  // Most records lie whole in the read-ahead buffer and are not copied.
  if (const ConstBytes head = file.Peek(object::kHeadSize); !head.empty() && inBounds(RecordSize(head))) {
    record = file.ReadInPlace(static_cast<std::size_t>(RecordSize(head)));
    if (!record.empty()) return RecordResult::Ok;
  }
  // Copying path: the head comes first because it holds the record size.
  if (!file.ReadExact(buffer.first(object::kHeadSize))) return RecordResult::Short;
  const std::int32_t recordSize = RecordSize(buffer);
  if (!inBounds(recordSize)) return RecordResult::OutOfBounds;
  const auto size = static_cast<std::size_t>(recordSize);
  // Example: a record size of 100 reads the remaining 100 minus the head size bytes right after
  // the head.
  if (!file.ReadExact(buffer.subspan(object::kHeadSize, size - object::kHeadSize))) return RecordResult::Short;
  record = buffer.first(size);
  return RecordResult::Ok;
}

RecordResult ReadSymbolHead(BinaryFile& file, Bytes head) {
  if (!file.ReadExact(head.first(symbol::kSize))) return RecordResult::Short;
  // The size field must at least cover the symbol head just read.
  if (RecordSize(head) < static_cast<std::int32_t>(symbol::kSize)) return RecordResult::OutOfBounds;
  return RecordResult::Ok;
}

void BuildMpgHead(Bytes head) {
  CheckField(head.size(), 0, kDrawingHeadSize);
  // Only the first 686 bytes are cleared; anything beyond them in `head` is left as it was.
  for (std::uint8_t& byte : head.first(kDrawingHeadSize)) byte = 0;
  SetIdentification(head, FileKind::MpgDrawing);
  // A head length equal to the drawing head size means readers skip no surplus bytes.
  SetU16(head, head::kHeadLength, static_cast<std::uint16_t>(kDrawingHeadSize));
  WriteDrawingSettings(head);
}

void WriteDrawingSettings(Bytes head) { SetF64(head, head::kSettingsDouble736, 1.0); }

void CopyDocumentTexts(ConstBytes legacyHead, Bytes fileHeader) {
  struct TextField {
    std::size_t from;
    std::size_t to;
    std::size_t width;
  };
  constexpr TextField kFields[] = {
      {head::kTitle, kw::head::kTitle, head::kTextSize},
      {head::kSubject, kw::head::kSubject, head::kTextSize},
      {head::kAuthor, kw::head::kAuthor, head::kTextSize},
      {head::kCreated, kw::head::kCreated, head::kTextSize},
      {head::kLastAuthor, kw::head::kLastAuthor, head::kTextSize},
      {head::kLastChange, kw::head::kLastChange, head::kTextSize},
      {head::kComment, kw::head::kComment, head::kCommentSize},
  };
  // Source and target offsets differ while the widths match. Each text is taken up to its zero,
  // and the rest of the target field is zero.
  for (const TextField& field : kFields)
    SetText(fileHeader, field.to, field.width, TextIn(legacyHead, field.from, field.width));
}

void LegacyObjectWriter::Begin() {
  // Only the bytes before object::kLayer are zeroed; from there on the buffer keeps its contents.
  for (std::size_t offset = 0; offset < object::kLayer; ++offset) buffer_[offset] = 0;
  SetU16(buffer_, object::kMarker, static_cast<std::uint16_t>(object::kHeadSize));
  size_ = object::kHeadSize;
  // A lastSlot_ of 0 means no slot yet. No slot can start at 0, because size_ starts at the head
  // size.
  lastSlot_ = 0;
  tooLarge_ = false;
}

Bytes LegacyObjectWriter::NextSlot(std::uint8_t role) {
  // Once a slot does not fit, tooLarge_ stays set and every later slot is refused until Begin.
  if (tooLarge_ || size_ + slot::kSize > buffer_.size()) {
    tooLarge_ = true;
    return {};
  }
  // A slot starts as zeros: the unused bytes of a polygon or parameter slot
  // stay 0.
  const Bytes bytes = Bytes(buffer_).subspan(size_, slot::kSize);
  for (std::uint8_t& byte : bytes) byte = 0;
  SetU16(bytes, slot::kFlags, role);
  // The start of the newest slot is remembered so that Finish can flag it as the last.
  lastSlot_ = size_;
  size_ += slot::kSize;
  return bytes;
}

void LegacyObjectWriter::AddPoint(double x, double y, std::uint8_t role) {
  const Bytes bytes = NextSlot(role);
  if (bytes.empty()) return;
  SetF64(bytes, slot::kX, x);
  SetF64(bytes, slot::kY, y);
}

void LegacyObjectWriter::AddAngles(double first, double second) {
  const Bytes bytes = NextSlot(slot::kAngle);
  if (bytes.empty()) return;
  SetF64(bytes, slot::kX, first);
  SetF64(bytes, slot::kY, second);
}

void LegacyObjectWriter::AddPolygon(double firstCornerAngle, std::int16_t cornerCount) {
  const Bytes bytes = NextSlot(slot::kPolygon);
  if (bytes.empty()) return;
  SetF64(bytes, slot::kX, firstCornerAngle);
  // The count takes the first two bytes of y; the other six stay 0.
  SetI16(bytes, slot::kX + 2 * kPolygonCornerWord, cornerCount);
}

void LegacyObjectWriter::AddTerminators(std::int16_t startCode, std::int16_t endCode) {
  const Bytes bytes = NextSlot(slot::kTerminator);
  if (bytes.empty()) return;
  // The two codes go into 16-bit words counted from slot::kX; the other bytes of the slot stay 0.
  SetI16(bytes, slot::kX + 2 * parameter::kStartTerminator, startCode);
  SetI16(bytes, slot::kX + 2 * parameter::kEndTerminator, endCode);
}

ConstBytes LegacyObjectWriter::Finish() {
  // With no slots added, no flag is set and the record is the head alone.
  if (lastSlot_ != 0) {
    const std::size_t flags = lastSlot_ + slot::kFlags;
    SetU16(buffer_, flags, static_cast<std::uint16_t>(GetU16(buffer_, flags) | slot::kLastSlot));
  }
  // The size field gets the bytes written so far, head plus accepted slots.
  SetU32(buffer_, object::kRecordSize, static_cast<std::uint32_t>(size_));
  return ConstBytes(buffer_).first(size_);
}

}  // namespace kw::legacy
