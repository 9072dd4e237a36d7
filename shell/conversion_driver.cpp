#include "shell/conversion_driver.h"

#include "formats/file_access.h"
#include "shell/file_select_dialog.h"
#include "shell/path_routines.h"
#include "shell/text_format.h"

namespace kw {

namespace {

void ShowConverting(Shell& shell, const std::string& source, const std::string& target) {
  const std::string sourceName = FileNamePart(source, NameCase::Upper);
  const std::string targetName = FileNamePart(target, NameCase::Upper);
  shell.SetStatusText(FormatText(shell.Profile().prompts.convertingFormat, {sourceName, targetName}));
}

bool ChooseOrIdle(Shell& shell, FileDialogMode mode, const std::string& prompt, const std::string& title,
                  FileSelectState& state, const std::string& filter) {
  shell.SetStatusText(prompt);
  if (RunFileSelect(shell, mode, title, state, filter)) return true;
  shell.SetStatusText(shell.Profile().prompts.idle);
  return false;
}

}  // namespace

void ConvertOneFileCommand(Shell& shell) {
  const ConverterProfile& profile = shell.Profile();
  ShellState& state = shell.State();
  if (!ChooseOrIdle(shell, FileDialogMode::ExistingFile, profile.prompts.sourceFile, profile.prompts.sourceFileTitle,
                    state.sourceSelect, profile.SourcePatternUpper()))
    return;
  state.currentSourcePath = state.sourceSelect.chosenPath;

  // Offer the source's name with the target extension in the folder the
  // target dialog was last left in.
  const std::string sourceName = SplitPath(state.sourceSelect.chosenPath).name;
  const std::string targetFolder = SplitPath(state.targetSelect.chosenPath).folder;
  state.targetSelect.chosenPath = targetFolder + ReplaceExtension(sourceName, profile.TargetExtension());

  if (!ChooseOrIdle(shell, FileDialogMode::NewFile, profile.prompts.targetFile, profile.prompts.targetFileTitle,
                    state.targetSelect, profile.TargetPatternUpper()))
    return;
  state.currentTargetPath = state.targetSelect.chosenPath;
  ConvertChosenFile(shell, state.currentSourcePath, state.currentTargetPath);
}

bool ConvertChosenFile(Shell& shell, const std::string& source, const std::string& target) {
  ShellState& state = shell.State();
  state.currentSourcePath = source;
  state.currentTargetPath = target;
  ShowConverting(shell, source, target);
  state.fileCount = 0;
  state.unitCount = 0;
  shell.DrawCounter();
  shell.Ui().BeginBusy();
  const bool converted = shell.Convert(source, target);
  shell.Ui().EndBusy();

  // The completion text is shown after a failure too; the conversion has
  // already said what went wrong.
  shell.Ui().Beep();
  shell.SetStatusText(FormatText(shell.Profile().prompts.fileDoneFormat, {std::int64_t{state.unitCount}}));
  state.unitCount = 0;
  return converted;
}

void ConvertFolderCommand(Shell& shell) {
  const ConverterProfile& profile = shell.Profile();
  ShellState& state = shell.State();
  if (!ChooseOrIdle(shell, FileDialogMode::Folder, profile.prompts.sourceFolder, profile.prompts.sourceFolderTitle,
                    state.sourceSelect, profile.SourcePatternUpper()))
    return;
  const std::string sourceFolder = SplitPath(state.sourceSelect.chosenPath).folder;
  if (!ChooseOrIdle(shell, FileDialogMode::Folder, profile.prompts.targetFolder, profile.prompts.targetFolderTitle,
                    state.targetSelect, profile.TargetPatternUpper()))
    return;
  const std::string targetFolder = SplitPath(state.targetSelect.chosenPath).folder;
  ConvertChosenFolder(shell, sourceFolder, targetFolder);
}

FolderRunResult ConvertChosenFolder(Shell& shell, const std::string& sourceFolder, const std::string& targetFolder) {
  const ConverterProfile& profile = shell.Profile();
  ShellState& state = shell.State();
  FolderRunResult result;
  state.fileCount = 0;
  for (const std::string& name : ListMatchingFiles(sourceFolder, profile.SourcePatternLower())) {
    state.currentSourcePath = sourceFolder + name;
    state.currentTargetPath = targetFolder + ReplaceExtension(name, profile.TargetExtension());
    ShowConverting(shell, state.currentSourcePath, state.currentTargetPath);
    if (state.fileCount < INT16_MAX) ++state.fileCount;
    ++result.filesStarted;
    state.unitCount = 0;
    shell.DrawCounter();
    shell.Ui().BeginBusy();
    const bool converted = shell.Convert(state.currentSourcePath, state.currentTargetPath);
    shell.Ui().EndBusy();
    state.unitCount = 0;
    if (!converted) {
      ++result.filesFailed;
      if (shell.AlertBox(profile.prompts.continueQuestion, kLabelYes, kLabelNo, 0, 1) != kLabelYes) break;
    }
  }
  shell.Ui().Beep();
  shell.SetStatusText(FormatText(profile.prompts.folderDoneFormat, {std::int64_t{state.fileCount}}));
  return result;
}

}  // namespace kw
