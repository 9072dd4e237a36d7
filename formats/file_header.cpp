/*
 * Maps file kinds to and from the 22-character identification text, using kIdentifications as the
 * only pairing of kind and text. It also terminates and copies the fixed-width document texts of a
 * drawing or library head. IdentifyKind and IdentificationText both scan that table in order, so
 * the first matching entry wins.
 */
#include "formats/file_header.h"

namespace kw {

std::string_view IdentificationText(FileKind kind) {
  for (const Identification& entry : kIdentifications)
    if (entry.kind == kind) return entry.text;
  // FileKind::None and any kind without an entry get an empty view.
  return {};
}

FileKind IdentifyKind(ConstBytes identificationField, TerminatorRule rule) {
  // Fewer than 24 bytes cannot hold the text and its terminator, so a short field counts as no
  // known kind.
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
  for (const TextField& field : kDocumentTexts) {
    // The last byte of each field; for the title at 26 with width 64 that is byte 89.
    const std::size_t last = field.offset + field.width - 1;
    CheckField(head.size(), last, 1);
    head[last] = 0;
  }
}

void CopyHeadTexts(ConstBytes from, Bytes to) {
  for (const TextField& field : kDocumentTexts)
    SetText(to, field.offset, field.width, TextIn(from, field.offset, field.width));
}

}  // namespace kw
