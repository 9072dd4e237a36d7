// K2LK3L: upgrades a release-2 symbol library to release 3. Only the head's
// identification changes; the body is copied unchanged and not checked.
#pragma once

#include <string>

#include "shell/shell.h"

namespace kw {

// The program's conversion entry; the unit count is the number of source bytes.
bool ConvertK2lToK3l(Shell& shell, const std::string& source, const std::string& target);

}  // namespace kw
