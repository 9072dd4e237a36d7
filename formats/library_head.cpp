/*
 * Builds a release-3 library head from a release-2 one, carrying the document texts and both
 * library values.
 */
#include "formats/library_head.h"

namespace kw::library {

Head MakeRelease3Head(const Head& release2) {
  Head head{};
  SetIdentification(head, FileKind::Release3Library);
  SetU16(head, head::kHeadLength, static_cast<std::uint16_t>(kHeadSize));
  CopyHeadTexts(release2, head);
  CopyField(release2, kValues, head, kValues, kValuesSize);
  return head;
}

}  // namespace kw::library
