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
  const std::int32_t recordSize = static_cast<std::int32_t>(GetU32(buffer, object::kRecordSize));
  if (recordSize < static_cast<std::int32_t>(object::kHeadSize) ||
      recordSize > static_cast<std::int32_t>(std::min(buffer.size(), object::kBufferSize)))
    return RecordResult::OutOfBounds;
  const auto size = static_cast<std::size_t>(recordSize);
  if (!file.ReadExact(buffer.subspan(object::kHeadSize, size - object::kHeadSize))) return RecordResult::Short;
  return RecordResult::Ok;
}

void TerminateLegacyTexts(Bytes head) {
  for (std::size_t last : {head::kTitle + head::kTextSize - 1, head::kSubject + head::kTextSize - 1,
                           head::kAuthor + head::kTextSize - 1, head::kComment + head::kCommentSize - 1,
                           head::kCreated + head::kTextSize - 1, head::kLastChange + head::kTextSize - 1,
                           head::kLastAuthor + head::kTextSize - 1}) {
    CheckField(head.size(), last, 1);
    head[last] = 0;
  }
}

}  // namespace kw::legacy
