/*
 * Implements the shell: seeds the start folder and both file-dialog records from the command line,
 * keeps the status text and unit counter, and routes every alert, file message and dialog through
 * the ShellUi port with the profile's wording. Whether the counter is drawn, which message style
 * applies and whether a dialog that was not created is reported are asked of the profile's shell
 * variant.
 */
#include "shell/shell.h"

#include <filesystem>
#include <limits>
#include <utility>

#include "shell/about_box.h"
#include "shell/counter_text.h"
#include "shell/path_routines.h"
#include "shell/shell_variant.h"

namespace kw {

// A folder given relative to the current one ("k2g", "../alt") is made
// absolute, so that the path line shows where the dialogs are and the parent
// entry leads up from there.
std::string StartFolderFromCommandLine(std::string_view commandLine, std::string_view currentFolder) {
  const std::filesystem::path given(commandLine);
  // An absolute line is kept and only gets a separator. A relative one is joined to the current
  // folder and normalised, so "../alt" from "/home/u/k2g" gives "/home/u/alt/".
  if (given.is_absolute()) return WithTrailingSeparator(commandLine);
  const std::filesystem::path folder = (std::filesystem::path(currentFolder) / given).lexically_normal();
  return WithTrailingSeparator(folder.string());
}

Shell::Shell(const Deliverable& deliverable, ShellUi& ui)
    : Shell(deliverable, ui, deliverable.makeState != nullptr ? deliverable.makeState() : nullptr) {}

Shell::Shell(const Deliverable& deliverable, ShellUi& ui, std::unique_ptr<ProgramState> programState)
    : deliverable_(deliverable), profile_(*deliverable.profile), ui_(ui), programState_(std::move(programState)) {}

void Shell::Start(std::string_view commandLine, std::string_view currentFolder) {
  state_.startFolder = StartFolderFromCommandLine(commandLine, currentFolder);
  state_.currentSourcePath = state_.startFolder;
  state_.currentTargetPath = state_.startFolder;
  // Both records start at the start folder, each filtered by its own side's lower-case pattern.
  state_.sourceSelect = {state_.startFolder, state_.startFolder + profile_.SourcePatternLower(), 0, 0};
  state_.targetSelect = {state_.startFolder, state_.startFolder + profile_.TargetPatternLower(), 0, 0};
  SetStatusText(profile_.prompts.idle);
}

void Shell::SetStatusText(std::string_view text) {
  state_.statusText = std::string(text);
  ui_.SetStatusText(state_.statusText);
}

std::string Shell::CounterText() const { return kw::CounterText(state_.unitCount, state_.fileCount); }

// The older shell has no counter on its status line.
void Shell::DrawCounter() {
  if (profile_.Variant().hasCounter) ui_.DrawCounter(CounterText());
}

void Shell::SetUnitCount(std::int64_t units) {
  // Clamped rather than wrapped: 2147483647 plus 10 units stays 2147483647.
  constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
  state_.unitCount = static_cast<std::int32_t>(units > largest ? largest : units);
}

// The sum is widened to 64 bits before adding, so it cannot overflow before SetUnitCount clamps
// it.
void Shell::AddUnits(std::int64_t units) { SetUnitCount(static_cast<std::int64_t>(state_.unitCount) + units); }

void Shell::PumpTimer() {
  if (ui_.TimerTickDue()) DrawCounter();
}

int Shell::AlertBox(std::string_view text, int label1, int label2, int label3, int defaultButton,
                    DialogOwner owner) {
  const AlertRequest request{std::string(text), {label1, label2, label3}, defaultButton, owner};
  return RunAlert(ui_, profile_, AlertFamily::Short, request);
}

int Shell::AlertBoxLarge(std::string_view text, int label1, int label2, int label3, int defaultButton) {
  const AlertRequest request{std::string(text), {label1, label2, label3}, defaultButton};
  return RunAlert(ui_, profile_, AlertFamily::Tall, request);
}

int Shell::ShowFileMessage(std::string_view path, int kind) {
  const std::optional<FileMessage> message = MakeFileMessage(path, kind, profile_.Variant().messageStyle);
  if (!message) return kind;
  return RunAlert(ui_, profile_, message->family, message->request);
}

void Shell::ShowOutOfMemory() { AlertBox(kOutOfMemoryText, kLabelCancel, 0, 0, 1); }

void Shell::ShowAboutBox() {
  AboutBoxProcedure procedure(profile_.AboutTitle());
  // Only a variant that reports dialogs that were not created (the later shell) shows the
  // out-of-memory box here; the older shell stays silent.
  if (ui_.RunDialog(AboutTemplate(profile_), procedure) == kDialogNotCreated &&
      profile_.Variant().reportsDialogsNotCreated)
    ShowOutOfMemory();
}

}  // namespace kw
