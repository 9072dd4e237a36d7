// The shell of one program: its state for the whole process (start folder,
// the two file-dialog records, the current file pair, status text and
// counters) and the services a conversion uses to talk to the user.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/alerts.h"
#include "shell/converter_profile.h"
#include "shell/deliverable.h"
#include "shell/file_select_state.h"
#include "shell/shell_ui.h"

namespace kw {

struct ShellState {
  std::string startFolder;  // always ends with a separator
  std::string currentSourcePath;
  std::string currentTargetPath;
  FileSelectState sourceSelect;
  FileSelectState targetSelect;
  std::string statusText;
  std::int32_t unitCount = 0;
  std::int16_t fileCount = 0;
};

// The start folder from the command line: the folder named there with a
// separator appended, or the current folder when the line is empty.
std::string StartFolderFromCommandLine(std::string_view commandLine, std::string_view currentFolder);

class Shell {
 public:
  // The shell of `deliverable`, its program state made new.
  Shell(const Deliverable& deliverable, ShellUi& ui);
  // The shell of `deliverable` with a program state already made (kwconv's
  // options have been taken into it).
  Shell(const Deliverable& deliverable, ShellUi& ui, std::unique_ptr<ProgramState> programState);

  // Seeds the start folder, the current paths and both file-dialog records,
  // and shows the idle prompt.
  void Start(std::string_view commandLine, std::string_view currentFolder);

  const ConverterProfile& Profile() const { return profile_; }
  ShellUi& Ui() { return ui_; }
  ShellState& State() { return state_; }
  const ShellState& State() const { return state_; }
  const Deliverable& Program() const { return deliverable_; }
  // The program's own state, as the type its deliverable made.
  template <typename State>
  State& ProgramStateAs() {
    return static_cast<State&>(*programState_);
  }
  bool Convert(const std::string& source, const std::string& target) {
    return deliverable_.convertFile(*this, source, target);
  }
  // The program's start and close hooks; nothing for a program without them.
  void StartProgram() {
    if (deliverable_.start != nullptr) deliverable_.start(*this);
  }
  void CloseProgram(bool rememberSettings) {
    if (deliverable_.close != nullptr) deliverable_.close(*this, rememberSettings);
  }
  // Runs the program's parameter command; nothing for a program without one.
  void RunParameterCommand() {
    if (deliverable_.parameterCommand != nullptr) deliverable_.parameterCommand(*this);
  }

  void SetStatusText(std::string_view text);
  std::string CounterText() const;
  void DrawCounter();

  // The count of units in the running conversion. It stops at the largest
  // 32-bit value instead of wrapping.
  void SetUnitCount(std::int64_t units);
  void AddUnits(std::int64_t units);
  // Called by conversions at their own cadence: redraws the counter when a
  // timer tick is due, and does nothing else.
  void PumpTimer();

  int AlertBox(std::string_view text, int label1, int label2, int label3, int defaultButton,
               DialogOwner owner = DialogOwner::Active);
  int AlertBoxLarge(std::string_view text, int label1, int label2, int label3, int defaultButton);
  // The file message of `kind` for `path`; returns the box's answer, or the
  // kind itself for a kind outside 0..8 (nothing is shown then).
  int ShowFileMessage(std::string_view path, int kind);
  void ShowOutOfMemory();
  void ShowAboutBox();

 private:
  Deliverable deliverable_;
  const ConverterProfile& profile_;
  ShellUi& ui_;
  std::unique_ptr<ProgramState> programState_;
  ShellState state_;
};

}  // namespace kw
