// K3LTXT: lists a release-3 symbol library as text: the list file's name,
// the library's title, subject and comment, and one line per symbol. It
// checks the library's structure as it goes and names what is wrong.
#pragma once

#include <string>

#include "shell/shell.h"

namespace kw {

// The program's conversion entry; the unit count is the number of symbols.
bool ListLibrary(Shell& shell, const std::string& source, const std::string& target);

}  // namespace kw
