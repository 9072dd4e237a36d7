// Where a program keeps its settings file. The user's copy lives in
// "$XDG_CONFIG_HOME/kestrelwright/" (by default "~/.config/kestrelwright/");
// a file of the same name beside the program is read while the user has
// none yet (a portable copy), and is never written.
#pragma once

#include <string>
#include <string_view>

namespace kw {

struct SettingsLocation {
  std::string userPath;           // read first, and the one written
  std::string besideProgramPath;  // "" when the program's folder is not known

  // The user's file when it exists, else the one beside the program when
  // that exists, else the user's (which then is missing).
  std::string PathToRead() const;
};

// The folder of the user's configuration files: $XDG_CONFIG_HOME when it is
// set to an absolute path, else "$HOME/.config/". Ends with a separator.
std::string UserConfigFolder(const char* xdgConfigHome, const char* home);

// The settings file named `fileName` for a configuration folder and the
// program's own folder.
SettingsLocation LocateSettings(std::string_view fileName, std::string_view configFolder,
                                std::string_view programFolder);

// The same for this process: its environment and the folder of its
// executable.
SettingsLocation LocateSettingsOfThisProgram(std::string_view fileName);

}  // namespace kw
