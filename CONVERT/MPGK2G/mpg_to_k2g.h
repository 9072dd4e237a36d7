// MPGK2G: converts MPG drawings (.mpg, "Kestrelwright MPG 1.00", as VEKMPG
// writes them) into release-2 drawings.
#pragma once

#include <string>

#include "shell/shell.h"

namespace kw {

// The program's conversion entry; the unit count is the number of objects written.
bool ConvertMpgToK2g(Shell& shell, const std::string& source, const std::string& target);

}  // namespace kw
