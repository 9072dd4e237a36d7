#include "formats/legacy_file.h"

namespace kw::legacy {

HeadResult ReadLegacyHead(BinaryFile& file, Bytes head, FileKind expected) {
  if (!file.ReadExact(head)) return HeadResult::Short;
  head[kIdentificationFieldSize - 1] = 0;
  if (IdentifyKind(head, TerminatorRule::Required) != expected) return HeadResult::WrongIdentification;
  return HeadResult::Ok;
}

RecordResult ReadLegacyObject(BinaryFile& file, Bytes buffer) {
  if (!file.ReadExact(buffer.first(object::kHeadSize))) return RecordResult::Short;
  const std::int32_t recordSize = RecordSize(buffer);
  if (recordSize < static_cast<std::int32_t>(object::kHeadSize) ||
      recordSize > static_cast<std::int32_t>(std::min(buffer.size(), object::kBufferSize)))
    return RecordResult::OutOfBounds;
  const auto size = static_cast<std::size_t>(recordSize);
  if (!file.ReadExact(buffer.subspan(object::kHeadSize, size - object::kHeadSize))) return RecordResult::Short;
  return RecordResult::Ok;
}

RecordResult ReadSymbolHead(BinaryFile& file, Bytes head) {
  if (!file.ReadExact(head.first(symbol::kSize))) return RecordResult::Short;
  if (RecordSize(head) < static_cast<std::int32_t>(symbol::kSize)) return RecordResult::OutOfBounds;
  return RecordResult::Ok;
}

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
  for (const TextField& field : kFields)
    SetText(fileHeader, field.to, field.width, TextIn(legacyHead, field.from, field.width));
}

}  // namespace kw::legacy
