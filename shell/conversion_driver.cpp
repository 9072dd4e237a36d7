/*
 * Drives the two main commands. Each asks for a source and a target through file dialogs,
 * restoring the idle text when either dialog is cancelled, then hands ConvertChosenFile or
 * ConvertChosenFolder to the UI's RunConversion. Those fill the shell state's current paths, show
 * the converting text, run shell.Convert and end with a beep and a completion text built from
 * unitCount or fileCount. unitCount is cleared after each file, so every file's count starts from
 * zero.
 */
#include "shell/conversion_driver.h"

#include "formats/file_access.h"
#include "shell/file_select_dialog.h"
#include "shell/path_routines.h"
#include "shell/shell_variant.h"
#include "shell/text_format.h"

namespace kw {

namespace {

// Fills the profile's converting format with both paths; how they are placed is left to the
// variant's ConvertingText.
void ShowConverting(Shell& shell, const std::string& source, const std::string& target) {
  const ConverterProfile& profile = shell.Profile();
  shell.SetStatusText(profile.Variant().ConvertingText(profile.prompts.convertingFormat, source, target));
}

// The prompt stays on the status line while the dialog is open; on cancel the line falls back to
// the idle text, and false ends the caller's command.
bool ChooseOrIdle(Shell& shell, FileDialogMode mode, const std::string& prompt, const std::string& title,
                  FileSelectState& state, const std::string& filter) {
  shell.SetStatusText(prompt);
  if (RunFileSelect(shell, mode, title, state, filter)) return true;
  shell.SetStatusText(shell.Profile().prompts.idle);
  return false;
}

// Runs the conversion as the shell's form wants it: the later shell resets
// the counter and shows the hourglass around it; the older one has no
// counter and leaves the hourglass to the conversion.
bool RunConversion(Shell& shell, const std::string& source, const std::string& target) {
  const ShellVariant& variant = shell.Profile().Variant();
  if (variant.hasCounter) {
    shell.State().unitCount = 0;
    shell.DrawCounter();
  }
  if (variant.busyAroundConversion) shell.Ui().BeginBusy();
  const bool converted = shell.Convert(source, target);
  if (variant.busyAroundConversion) shell.Ui().EndBusy();
  return converted;
}

}  // namespace

std::string TargetNameFor(const ConverterProfile& profile, const std::string& sourceName) {
  return profile.Variant().TargetName(profile, sourceName);
}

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
  state.targetSelect.chosenPath = targetFolder + TargetNameFor(profile, sourceName);

  if (!ChooseOrIdle(shell, FileDialogMode::NewFile, profile.prompts.targetFile, profile.prompts.targetFileTitle,
                    state.targetSelect, profile.TargetPatternUpper()))
    return;
  state.currentTargetPath = state.targetSelect.chosenPath;
  // The lambda captures by reference, so it reads the current paths only when RunConversion
  // invokes it.
  shell.Ui().RunConversion([&] { ConvertChosenFile(shell, state.currentSourcePath, state.currentTargetPath); });
}

bool ConvertChosenFile(Shell& shell, const std::string& source, const std::string& target) {
  ShellState& state = shell.State();
  state.currentSourcePath = source;
  state.currentTargetPath = target;
  ShowConverting(shell, source, target);
  // A single file shows no file number, since CounterText prints the "n / " prefix only for a
  // fileCount of 1 or more.
  state.fileCount = 0;
  const bool converted = RunConversion(shell, source, target);

  // The completion text is shown after a failure too; the conversion has
  // already said what went wrong.
  shell.Ui().Beep();
  // unitCount still holds what the conversion counted here; it is cleared only on the next line.
  shell.SetStatusText(FormatText(shell.Profile().prompts.fileDoneFormat, {std::int64_t{state.unitCount}}));
  state.unitCount = 0;
  return converted;
}

void ConvertFolderCommand(Shell& shell) {
  const ConverterProfile& profile = shell.Profile();
  ShellState& state = shell.State();
  if (!ChooseOrIdle(shell, FileDialogMode::Folder, profile.prompts.sourceFolder, profile.prompts.sourceFolderTitle,
                    state.sourceSelect, profile.Variant().FolderFilter(profile.SourcePatternUpper())))
    return;
  const std::string sourceFolder = SplitPath(state.sourceSelect.chosenPath).folder;
  if (!ChooseOrIdle(shell, FileDialogMode::Folder, profile.prompts.targetFolder, profile.prompts.targetFolderTitle,
                    state.targetSelect, profile.Variant().FolderFilter(profile.TargetPatternUpper())))
    return;
  const std::string targetFolder = SplitPath(state.targetSelect.chosenPath).folder;
  shell.Ui().RunConversion([&] { ConvertChosenFolder(shell, sourceFolder, targetFolder); });
}

FolderRunResult ConvertChosenFolder(Shell& shell, const std::string& sourceFolder, const std::string& targetFolder) {
  const ConverterProfile& profile = shell.Profile();
  ShellState& state = shell.State();
  FolderRunResult result;
  state.fileCount = 0;
  // Each listed name is joined directly to the folders, so both must end with a separator.
  for (const std::string& name : ListMatchingFiles(sourceFolder, profile.SourcePatternLower())) {
    state.currentSourcePath = sourceFolder + name;
    state.currentTargetPath = targetFolder + TargetNameFor(profile, name);
    ShowConverting(shell, state.currentSourcePath, state.currentTargetPath);
    // Capped at INT16_MAX, the width CounterText takes. Where the variant has no counter it stays
    // zero, while filesStarted counts every file.
    if (profile.Variant().hasCounter && state.fileCount < INT16_MAX) ++state.fileCount;
    ++result.filesStarted;
    const bool converted = RunConversion(shell, state.currentSourcePath, state.currentTargetPath);
    // Cleared after every file so the next file's counter starts from zero; the folder's
    // completion text uses fileCount instead.
    state.unitCount = 0;
    if (!converted) {
      ++result.filesFailed;
      // Any answer but Yes ends the run, and the files left are neither started nor counted.
      if (shell.AlertBox(profile.prompts.continueQuestion, kLabelYes, kLabelNo, 0, 1) != kLabelYes) break;
    }
  }
  shell.Ui().Beep();
  // The count is of files started up to the cap, failed ones included.
  shell.SetStatusText(FormatText(profile.prompts.folderDoneFormat, {std::int64_t{state.fileCount}}));
  return result;
}

}  // namespace kw
