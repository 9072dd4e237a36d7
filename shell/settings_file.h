// Reading and writing a DXF program's settings file: the settings block,
// byte for byte.
#pragma once

#include <string>

#include "shell/settings_block.h"

namespace kw {

class Shell;

// Reads the settings block from `path` into `block`. A missing file gives
// false without a message (first start, or the file was removed). A file
// shorter than the block, one without the program's identification or one
// with values the program cannot use gives "Die Datei\n%s\nist fehlerhaft."
// and false; `block` is then left as it was, for the defaults the caller
// installs. Bytes beyond the block are not read.
bool LoadSettings(Shell& shell, const std::string& path, SettingsBlock& block);

// Writes the identification into `block` and the block to `path`, whole or
// not at all, making the file's folder when it is missing. A file that
// cannot be made gives "Die Datei\n%s\nist nicht erstellbar.", one that
// cannot be written completely "Schreibfehler in der Datei\n%s\n\n
// Diskette/Festplatte voll?"; an older file of the name survives both.
bool SaveSettings(Shell& shell, const std::string& path, SettingsBlock& block);

}  // namespace kw
