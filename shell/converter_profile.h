// What makes the one shell into nine programs: titles, file patterns, the
// texts of the status line and dialog titles, the menu and its keys.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/file_header.h"

namespace kw {

// The thirteen texts of the one-file and folder commands, in the order of the
// program's text table.
struct Prompts {
  std::string idle;
  std::string sourceFile;
  std::string sourceFileTitle;
  std::string targetFile;
  std::string targetFileTitle;
  std::string convertingFormat;  // two %s: source name, target name
  std::string fileDoneFormat;    // %ld: UnitCount (where the text has a count)
  std::string sourceFolder;
  std::string sourceFolderTitle;
  std::string targetFolder;
  std::string targetFolderTitle;
  std::string folderDoneFormat;  // %d: FileCount (where the text has a count)
  std::string continueQuestion;
};

enum class MenuLayoutKind { A, B, C, Vek };

struct MenuItem {
  int command = 0;  // 0 for a separator
  std::string text;
  bool checkable = false;  // "&Einstellungen merken", checked at start
};

struct Accelerator {
  std::string key;  // "F2", "F3", "F4"
  int command = 0;
};

struct MenuLayout {
  MenuLayoutKind kind;
  std::string popupTitle;             // "&Datei"
  std::string acceleratorTableName;   // "CONVERTMENU" or "SHORTMENU"
  std::vector<MenuItem> items;
  std::vector<Accelerator> accelerators;
};

// What each command number of a layout does.
enum class ShellCommand { None, ConvertFile, ConvertFolder, Parameters, ToggleRememberSettings, About, Exit };

// The dialog templates come in two generations of sizes.
enum class DialogGeneration { First, Second };

// The form of the shell a program is built on (shell/shell_variant.h).
struct ShellVariant;
extern const ShellVariant kLaterShell;

struct ConverterProfile {
  std::string name;  // "K2GK3G"
  std::string windowTitle;
  std::string version;
  std::string sourceTag;  // "K2G"
  std::string targetTag;  // "K3G"
  Prompts prompts;
  MenuLayoutKind menuLayout = MenuLayoutKind::C;
  DialogGeneration dialogGeneration = DialogGeneration::Second;
  bool hasSettings = false;
  std::string settingsFileName;  // "K3GDXF.INF", only where hasSettings
  // In the folder and drive lists of the file dialog a single click already
  // changes folder (KVGK2G, MPGK2G, KVLK2L) instead of a double click.
  bool folderListFollowsSelection = false;
  // The later shell of eight programs, or the older one of VEKMPG.
  const ShellVariant* shellVariant = &kLaterShell;
  // The file kinds whose document information the file information shows in
  // full, and those it shows in the short form; others show file-system data.
  std::vector<FileKind> infoFullKinds;
  std::vector<FileKind> infoShortKinds;

  const ShellVariant& Variant() const { return *shellVariant; }
  std::string AboutTitle() const;          // window title + " · Version " + version
  std::string SourcePatternLower() const;  // "*.k2g"
  std::string SourcePatternUpper() const;  // "*.K2G"
  std::string TargetPatternLower() const;
  std::string TargetPatternUpper() const;
  std::string TargetExtension() const;  // "k3g"
};

const MenuLayout& MenuLayoutOf(MenuLayoutKind kind);
ShellCommand CommandMeaning(MenuLayoutKind kind, int command);

// All nine programs, in a fixed order.
std::span<const ConverterProfile> AllProfiles();
// The profile of a program, the name compared without regard to case; null
// when there is none of that name.
const ConverterProfile* FindProfile(std::string_view name);

}  // namespace kw
