// What the lister tells the user about a faulty library, in its own words.
#pragma once

#include <string>
#include <string_view>

namespace kw {

class Shell;

enum class LibraryFault {
  UnexpectedEnd = 0,
  UnitOutsideBlock = 1,   // OBJ, GEO or INS where a BLK is expected
  UnitInsideBlock = 2,    // GEO or BLK among a symbol's units
  DataTooLarge = 5,
  UnitLength = 6,
  BlockLength = 7,
  Identification = 8,
  UnknownUnit = 12,
};

// The message of a fault for the library `sourcePath`; `word` names the
// unit kind where the message has a place for it.
std::string LibraryFaultText(LibraryFault fault, std::string_view sourcePath, std::string_view word);

// Shows it: the two unit messages in the tall box, the others in the short
// one, each with "&Abbruch" only.
void ShowLibraryFault(Shell& shell, LibraryFault fault, std::string_view sourcePath, std::string_view word);

}  // namespace kw
