// KVGK2G: converts release-1 drawings (.kvg, "Kestrelwright KVG 1.00") into
// release-2 drawings.
#pragma once

#include <string>

#include "shell/shell.h"

namespace kw {

// The program's conversion entry; the unit count is the number of objects written.
bool ConvertKvgToK2g(Shell& shell, const std::string& source, const std::string& target);

}  // namespace kw
