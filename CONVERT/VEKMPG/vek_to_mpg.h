// VEKMPG: turns a VEK vector file into an MPG drawing. Every accepted VEK
// record becomes one LegacyObject, written right after its conversion; the
// head is written first and its TotalLength filled in at the end.
#pragma once

#include <string>

#include "shell/shell.h"

namespace kw::vekmpg {

// The program's conversion entry. It shows the hourglass itself, converts
// with the resolution in the shell's state, and reports its failures with
// the file messages: 0 for a source that cannot be opened, 4 for a target
// that cannot be created, 3 naming the faulty file for everything later
// (the target is then removed).
bool ConvertFile(Shell& shell, const std::string& source, const std::string& target);

}  // namespace kw::vekmpg
