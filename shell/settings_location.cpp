/*
 * Works out where a program's settings file lives: the user's copy in a kestrelwright folder under
 * the configuration folder and, when /proc/self/exe reveals the executable's folder, a copy beside
 * the program. The configuration folder comes from XDG_CONFIG_HOME, else HOME, else the account's
 * home folder.
 */
#include "shell/settings_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "formats/file_access.h"
#include "shell/path_routines.h"

namespace kw {

namespace {

constexpr std::string_view kSuiteFolder = "kestrelwright";

// $HOME, or the home folder of the user's account when it is not set.
std::string HomeFolder(const char* home) {
  if (home != nullptr && *home != '\0') return home;
  const passwd* account = getpwuid(getuid());
  return account != nullptr && account->pw_dir != nullptr ? account->pw_dir : "";
}

std::string ProgramFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // A failed link read gives an empty folder, which LocateSettings takes as having no path beside
  // the program.
  if (error || executable.empty()) return {};
  return WithTrailingSeparator(executable.parent_path().string());
}

}  // namespace

std::string SettingsLocation::PathToRead() const {
  // With no user file and an existing file beside the program, all three tests fail and the beside
  // path is returned; with neither file present, the user path is returned.
  if (FileExists(userPath) || besideProgramPath.empty() || !FileExists(besideProgramPath)) return userPath;
  return besideProgramPath;
}

std::string UserConfigFolder(const char* xdgConfigHome, const char* home) {
  // A relative $XDG_CONFIG_HOME is not valid and is ignored.
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == kPathSeparator) return WithTrailingSeparator(xdgConfigHome);
  return WithTrailingSeparator(HomeFolder(home)) + ".config/";
}

SettingsLocation LocateSettings(std::string_view fileName, std::string_view configFolder,
                                std::string_view programFolder) {
  SettingsLocation location;
  location.userPath = WithTrailingSeparator(configFolder) + std::string(kSuiteFolder) + kPathSeparator + std::string(fileName);
  if (!programFolder.empty()) location.besideProgramPath = WithTrailingSeparator(programFolder) + std::string(fileName);
  return location;
}

SettingsLocation LocateSettingsOfThisProgram(std::string_view fileName) {
  return LocateSettings(fileName, UserConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")),
                        ProgramFolder());
}

}  // namespace kw
