// The conversion of a legacy drawing (release 1 or MPG; the two share one
// layout under different identifications) into a release-2 drawing: the
// release-2 head with default tables and 256 layers, empty BLOCK and GEOMETRY
// sections, the converted objects as the OBJECT section.
#pragma once

#include <string>

#include "formats/file_header.h"
#include "shell/shell.h"

namespace kw::legacy {

// The conversion entry of KVGK2G (`accepted` Release1Drawing) and MPGK2G
// (MpgDrawing). The unit count is the number of objects written.
bool ConvertLegacyDrawing(Shell& shell, const std::string& source, const std::string& target, FileKind accepted);

}  // namespace kw::legacy
