/*
 * Hands release-1 drawings to the shared legacy drawing conversion, naming Release1Drawing as the
 * kind of source.
 */
#include "CONVERT/KVGK2G/kvg_to_k2g.h"

#include "CONVERT/legacy/legacy_drawing.h"

namespace kw {

bool ConvertKvgToK2g(Shell& shell, const std::string& source, const std::string& target) {
  return legacy::ConvertLegacyDrawing(shell, source, target, FileKind::Release1Drawing);
}

}  // namespace kw
