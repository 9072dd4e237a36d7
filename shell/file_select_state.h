// The record the shell keeps per side (source, target) for the file dialog,
// so that each dialog reopens where it was left.
#pragma once

#include <cstdint>
#include <string>

namespace kw {

struct FileSelectState {
  std::string standardFolder;    // set once at start-up to the start folder
  std::string chosenPath;        // folder + name (modes 0 and 1), folder (mode 2)
  std::int16_t fileListTop = 0;  // first visible row of the file list at the last OK
  std::int16_t folderListTop = 0;
};

enum class FileDialogMode {
  ExistingFile = 0,
  NewFile = 1,
  Folder = 2,
};

}  // namespace kw
