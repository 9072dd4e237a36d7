#include "CONVERT/legacy/legacy_files.h"

#include "shell/alerts.h"

namespace kw::legacy {

bool LegacyFiles::Open(Shell& shell, const std::string& sourcePath, const std::string& targetPath) {
  sourcePath_ = sourcePath;
  targetPath_ = targetPath;
  source_ = BinaryFile::OpenForReading(sourcePath, ReadPattern::Records);
  if (!source_.IsOpen()) {
    shell.ShowFileMessage(sourcePath, kFileMissing);
    return false;
  }
  target_ = BinaryFile::CreateTarget(targetPath, sourcePath);
  if (!target_.IsOpen()) {
    source_.Close();
    shell.ShowFileMessage(targetPath, kFileNotCreatable);
    return false;
  }
  return true;
}

bool LegacyFiles::Finish(Shell& shell, LegacyFault fault) {
  struct Message {
    int kind;
    const std::string* path;
  };
  Message message{-1, nullptr};
  switch (fault) {
    case LegacyFault::None: break;
    case LegacyFault::SourceFaulty: message = {kFileFaulty, &sourcePath_}; break;
    case LegacyFault::NoValidIdentification: message = {kFileNoValidIdentification, &sourcePath_}; break;
    case LegacyFault::WriteError: message = {kFileWriteError, &targetPath_}; break;
  }
  // A failed close of the target may have lost written bytes, so the target
  // is not complete; a failed close of the source is reported as well.
  const bool targetClosed = target_.Close();
  const bool sourceClosed = source_.Close();
  if (message.path == nullptr && !targetClosed) message = {kFileFaulty, &targetPath_};
  if (message.path == nullptr && !sourceClosed) message = {kFileFaulty, &sourcePath_};
  if (message.path == nullptr) return true;

  // The program deleted the target of a write error before the box was
  // shown; every other failure now removes its target the same way.
  DeleteFile(targetPath_);
  shell.ShowFileMessage(*message.path, message.kind);
  return false;
}

}  // namespace kw::legacy
