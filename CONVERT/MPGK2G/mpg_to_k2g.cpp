/*
 * Converts an MPG drawing by handing it to the shared legacy drawing converter, tagged with the
 * MPG file kind.
 */
#include "CONVERT/MPGK2G/mpg_to_k2g.h"

#include "CONVERT/legacy/legacy_drawing.h"

namespace kw {

bool ConvertMpgToK2g(Shell& shell, const std::string& source, const std::string& target) {
  return legacy::ConvertLegacyDrawing(shell, source, target, FileKind::MpgDrawing);
}

}  // namespace kw
