/*
 * Looks up the resolution table either by index, for the dots per centimetre, or by dpi text, for
 * the index.
 */
#include "CONVERT/VEKMPG/resolution_table.h"

#include <cstddef>
#include <cstdlib>

#include "base/number_text.h"

namespace kw::vekmpg {

int DotsPerCentimetre(int resolutionIndex) {
  // Checked before indexing, because the array subscript below does no check of its own.
  if (resolutionIndex < 0 || resolutionIndex >= kResolutionCount) std::abort();
  return kDotsPerCentimetre[static_cast<std::size_t>(resolutionIndex)];
}

// A linear search with exact text comparison. "300" gives index 3, while " 300" or "300dpi" give
// nothing.
std::optional<int> ResolutionIndexOfDpi(std::string_view dpiText) {
  for (int index = 0; index < kResolutionCount; ++index)
    if (dpiText == number_text::DecimalText(kDotsPerInch[static_cast<std::size_t>(index)])) return index;
  return std::nullopt;
}

}  // namespace kw::vekmpg
