// A DXF program's settings from its start to its end: loaded when the
// program starts (the defaults when that fails), changed by its parameter
// dialog, saved when the main window closes while "&Einstellungen merken" is
// checked. kwconv loads them the same way, or from the file its --settings
// names, and never saves them.
#pragma once

#include <string>
#include <string_view>

#include "shell/settings_block.h"
#include "shell/settings_location.h"

namespace kw {

class Shell;

struct ProgramSettings {
  // The defaults, and the places of the file named `fileName` for this
  // process.
  ProgramSettings(const SettingsBlock& defaultBlock, std::string_view fileName);

  SettingsBlock block;     // what every conversion uses
  SettingsBlock defaults;  // installed when loading fails
  SettingsLocation location;
  std::string chosenFile;  // kwconv's --settings; "" for the program's own file

  // Loads the block from the chosen file, else from where the program finds
  // its own; the defaults when that fails (a faulty file is told).
  void LoadAtStart(Shell& shell);
  // Saves the block to the user's settings file when `rememberSettings` is
  // on; a failure is told, and the program closes all the same.
  void SaveAtClose(Shell& shell, bool rememberSettings);
};

}  // namespace kw
