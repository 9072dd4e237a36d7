/*
 * Holds one program's block, its defaults and its file locations. At start the block is loaded
 * from kwconv's chosen file or else the located one, with the defaults copied in on failure. At
 * close it is saved only to the user's path.
 */
#include "shell/settings_lifecycle.h"

#include "shell/settings_file.h"

namespace kw {

ProgramSettings::ProgramSettings(const SettingsBlock& defaultBlock, std::string_view fileName)
    : block(defaultBlock), defaults(defaultBlock), location(LocateSettingsOfThisProgram(fileName)) {}

void ProgramSettings::LoadAtStart(Shell& shell) {
  const std::string path = chosenFile.empty() ? location.PathToRead() : chosenFile;
  if (!LoadSettings(shell, path, block)) block = defaults;
}

void ProgramSettings::SaveAtClose(Shell& shell, bool rememberSettings) {
  if (rememberSettings) SaveSettings(shell, location.userPath, block);
}

}  // namespace kw
