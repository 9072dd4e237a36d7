// K2GK3G: upgrades a release-2 drawing to release 3. The head and its tables
// are rewritten; the drawing body is copied unchanged.
#pragma once

#include <string>

#include "shell/shell.h"

namespace kw {

// The program's conversion entry. The unit count is the number of source
// bytes processed.
bool ConvertK2gToK3g(Shell& shell, const std::string& source, const std::string& target);

}  // namespace kw
