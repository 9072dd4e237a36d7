// KVLK2L: converts release-1 symbol libraries (.kvl, "Kestrelwright KVL
// 1.00") into release-2 libraries: the library head, an empty list of
// library data, and per symbol a block named "%03d: name" holding the
// symbol's converted objects.
#pragma once

#include <string>
#include <span>
#include <string_view>

#include "formats/byte_fields.h"
#include "shell/shell.h"

namespace kw {

// The program's conversion entry; the unit count is the number of objects
// written (block heads are not counted).
bool ConvertKvlToK2l(Shell& shell, const std::string& source, const std::string& target);

// The block name of a legacy symbol head: its number with at least three
// digits, a colon, a space and its name ("007: Ventil"), at most 65
// characters, written into `name`.
std::string_view SymbolBlockName(ConstBytes symbolHead, std::span<char, 72> name);

}  // namespace kw
