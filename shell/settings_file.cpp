/*
 * Reads and writes a settings block as a raw file. Loading reads into a fresh block of the same
 * format and replaces the caller's block only when the read was whole and the identification and
 * the format's value test both pass. Saving stamps the identification, makes the folder and writes
 * through a target file that is committed, or discarded on any failure.
 */
#include "shell/settings_file.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "formats/file_access.h"
#include "formats/target_file.h"
#include "shell/path_routines.h"
#include "shell/shell.h"

namespace kw {

bool LoadSettings(Shell& shell, const std::string& path, SettingsBlock& block) {
  BinaryFile file = BinaryFile::OpenForReading(path);
  if (!file.IsOpen()) return false;
  SettingsBlock read(block.Format());
  const bool whole = file.ReadExact(read.Data());
  file.Close();
  const SettingsFormat& format = block.Format();
  if (!whole || !read.HasIdentification() || (format.valuesUsable != nullptr && !format.valuesUsable(read.Data()))) {
    shell.ShowFileMessage(path, kFileFaulty);
    return false;
  }
  block = read;
  return true;
}

bool SaveSettings(Shell& shell, const std::string& path, SettingsBlock& block) {
  // The identification is rewritten first, so a block whose first bytes were altered is still
  // saved with it.
  block.WriteIdentification();
  const std::string folder = SplitPath(path).folder;
  if (!folder.empty()) {
    std::error_code ignored;  // a folder that cannot be made fails the create below
    std::filesystem::create_directories(folder, ignored);
  }
  TargetFile target = TargetFile::Create(path, std::string(), 0);
  if (!target.IsOpen()) {
    shell.ShowFileMessage(path, kFileNotCreatable);
    return false;
  }
  if (!target.File().WriteExact(block.Data()) || !target.Commit()) {
    target.Discard();
    shell.ShowFileMessage(path, kFileWriteError);
    return false;
  }
  return true;
}

}  // namespace kw
