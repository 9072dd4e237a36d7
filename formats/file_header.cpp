#include "formats/file_header.h"

namespace kw {

std::string_view IdentificationText(FileKind kind) {
  for (const Identification& entry : kIdentifications)
    if (entry.kind == kind) return entry.text;
  return {};
}

FileKind IdentifyKind(ConstBytes identificationField, TerminatorRule rule) {
  if (identificationField.size() < kIdentificationFieldSize) return FileKind::None;
  if (rule == TerminatorRule::Required && identificationField[kIdentificationLength] != 0) return FileKind::None;
  const std::string_view text(reinterpret_cast<const char*>(identificationField.data()), kIdentificationLength);
  for (const Identification& entry : kIdentifications)
    if (entry.text == text) return entry.kind;
  return FileKind::None;
}

void SetIdentification(Bytes head, FileKind kind) {
  SetText(head, head::kIdentification, kIdentificationFieldSize, IdentificationText(kind));
}

void TerminateTextFields(Bytes head) {
  for (std::size_t last : {head::kSubject - 1, head::kAuthor - 1, head::kCreated - 1, head::kLastAuthor - 1,
                           head::kLastChange - 1, head::kComment - 1, head::kSheetFormat - 1}) {
    CheckField(head.size(), last, 1);
    head[last] = 0;
  }
}

}  // namespace kw
