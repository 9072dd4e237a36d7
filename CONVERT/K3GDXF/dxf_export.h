// K3GDXF: exports a release-3 drawing as a DXF file of version AC1009 with
// the sections HEADER, TABLES (LTYPE and LAYER), BLOCKS and ENTITIES. Source
// and target are read and written together, one table and one unit at a
// time: neither file is held in memory.
#pragma once

#include <string>

#include "shell/shell.h"

namespace kw::k3gdxf {

// The program's conversion entry; the unit count is the number of units
// read (end units not counted).
bool ConvertK3gToDxf(Shell& shell, const std::string& source, const std::string& target);

}  // namespace kw::k3gdxf
