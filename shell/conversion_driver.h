// The two main commands of every program: convert one file (F2) and convert
// every matching file of a folder (F3).
#pragma once

#include <string>

#include "shell/shell.h"

namespace kw {

// The target's name for a source name: its extension replaced by the
// program's target extension.
std::string TargetNameFor(const ConverterProfile& profile, const std::string& sourceName);

// Command 100: asks for the source and the target, then converts.
void ConvertOneFileCommand(Shell& shell);
// Command 101: asks for the source and the target folder, then converts.
void ConvertFolderCommand(Shell& shell);

// Converts one chosen pair with the status line kept informed and ends with
// the completion text. Returns what the conversion returned.
bool ConvertChosenFile(Shell& shell, const std::string& source, const std::string& target);

struct FolderRunResult {
  int filesStarted = 0;
  int filesFailed = 0;
};

// Converts every matching file of `sourceFolder` into `targetFolder` (both
// ending with a separator), asking after a failed file whether to go on, and
// ends with the completion text.
FolderRunResult ConvertChosenFolder(Shell& shell, const std::string& sourceFolder, const std::string& targetFolder);

}  // namespace kw
