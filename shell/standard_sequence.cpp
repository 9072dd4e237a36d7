#include "shell/standard_sequence.h"

namespace kw {

bool RunStandardSequence(Shell& shell, const std::string& sourcePath, const std::string& targetPath,
                         const ConversionStep& step, ReadPattern pattern) {
  BinaryFile source = BinaryFile::OpenForReading(sourcePath, pattern);
  if (!source.IsOpen()) {
    shell.ShowFileMessage(sourcePath, kFileNotFound);
    return false;
  }
  BinaryFile target = BinaryFile::CreateTarget(targetPath, sourcePath);
  if (!target.IsOpen()) {
    source.Close();
    shell.ShowFileMessage(targetPath, kFileNotCreatable);
    return false;
  }

  const ConversionStatus status = step(source, target);
  if (status == ConversionStatus::SourceFaulty) shell.ShowFileMessage(sourcePath, kFileFaulty);
  if (status == ConversionStatus::WriteError) shell.ShowFileMessage(targetPath, kFileWriteError);

  bool complete = status == ConversionStatus::None;
  if (!target.Close()) {
    // A failed close loses written data: that is a write error too, and it
    // must not pass as a complete target.
    if (complete) shell.ShowFileMessage(targetPath, kFileWriteError);
    complete = false;
  }
  if (!source.Close()) complete = false;
  if (!complete) DeleteFile(targetPath);
  return complete;
}

}  // namespace kw
