#include "shell/conversion_sequence.h"

#include "formats/target_file.h"
#include "shell/shell_variant.h"

namespace kw {

namespace {

void ShowFailure(Shell& shell, const std::string& sourcePath, const std::string& targetPath,
                 const SequencePolicy& policy, ConversionStatus status) {
  switch (status) {
    case ConversionStatus::None:
    case ConversionStatus::Reported: return;
    case ConversionStatus::SourceFaulty: shell.ShowFileMessage(sourcePath, kFileFaulty); return;
    case ConversionStatus::NoValidIdentification: shell.ShowFileMessage(sourcePath, kFileNoValidIdentification); return;
    case ConversionStatus::WriteError: shell.ShowFileMessage(targetPath, policy.writeErrorKind); return;
    case ConversionStatus::TargetFaulty: shell.ShowFileMessage(targetPath, kFileFaulty); return;
  }
}

// Everything after a complete step: the buffered rest written, the source
// closed, and the target given its name. The first failure counts.
ConversionStatus Finish(BinaryFile& source, TargetFile& target, const SequencePolicy& policy) {
  if (!target.File().Flush()) return ConversionStatus::WriteError;
  if (!source.Close()) return ConversionStatus::SourceFaulty;
  if (!target.Commit()) return policy.closeFailure;
  return ConversionStatus::None;
}

}  // namespace

bool RunConversionSequence(Shell& shell, const std::string& sourcePath, const std::string& targetPath,
                           const SequencePolicy& policy, const ConversionStep& step) {
  // Where the driver does not show the hourglass around the conversion (the
  // older shell), the conversion shows it itself and takes it away before a
  // conversion's failure message, after an opening failure's.
  ShellUi& ui = shell.Ui();
  const bool busyInside = !shell.Profile().Variant().busyAroundConversion;
  if (busyInside) ui.BeginBusy();
  const auto endBusy = [&] {
    if (busyInside) ui.EndBusy();
  };

  BinaryFile source = BinaryFile::OpenForReading(sourcePath, policy.readPattern);
  if (!source.IsOpen()) {
    shell.ShowFileMessage(sourcePath, policy.missingSourceKind);
    endBusy();
    return false;
  }
  TargetFile target = TargetFile::Create(targetPath, sourcePath, policy.writeBufferSize);
  if (!target.IsOpen()) {
    source.Close();
    shell.ShowFileMessage(targetPath, kFileNotCreatable);
    endBusy();
    return false;
  }

  ConversionStatus status = step(source, target.File());
  if (status == ConversionStatus::None) status = Finish(source, target, policy);
  if (status == ConversionStatus::None) {
    endBusy();
    return true;
  }

  if (policy.discardBeforeMessage) target.Discard();
  endBusy();
  ShowFailure(shell, sourcePath, targetPath, policy, status);
  target.Discard();
  return false;
}

}  // namespace kw
