// The shell of one program: its state for the whole process (start folder,
// the two file-dialog records, the current file pair, status text and
// counters) and the services a conversion uses to talk to the user.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/alerts.h"
#include "shell/converter_profile.h"
#include "shell/file_select_state.h"
#include "shell/shell_ui.h"

namespace kw {

class Shell;

// A program's conversion entry: converts one source into one target and
// returns true when the target was written completely. It reports every
// failure itself, never writes the source and leaves no partial target.
using ConvertFileFunction = bool (*)(Shell& shell, const std::string& source, const std::string& target);
// A program's parameter command (F4): the resolution of VEKMPG, the
// parameters of the DXF programs.
using ParameterCommand = void (*)(Shell& shell);

struct ShellState {
  std::string startFolder;  // always ends with a separator
  std::string currentSourcePath;
  std::string currentTargetPath;
  FileSelectState sourceSelect;
  FileSelectState targetSelect;
  std::string statusText;
  std::int32_t unitCount = 0;
  std::int16_t fileCount = 0;
  // The older shell of VEKMPG keeps the chosen raster resolution instead of
  // counters: an index into its resolution list, "300 dpi" at every start.
  int vekResolutionIndex = 3;
};

// The start folder from the command line: the folder named there with a
// separator appended, or the current folder when the line is empty.
std::string StartFolderFromCommandLine(std::string_view commandLine, std::string_view currentFolder);

class Shell {
 public:
  Shell(const ConverterProfile& profile, ShellUi& ui, ConvertFileFunction convertFile,
        ParameterCommand parameterCommand = nullptr);

  // Seeds the start folder, the current paths and both file-dialog records,
  // and shows the idle prompt.
  void Start(std::string_view commandLine, std::string_view currentFolder);

  const ConverterProfile& Profile() const { return profile_; }
  ShellUi& Ui() { return ui_; }
  ShellState& State() { return state_; }
  const ShellState& State() const { return state_; }
  bool Convert(const std::string& source, const std::string& target) { return convertFile_(*this, source, target); }
  // Runs the program's parameter command; nothing for a program without one.
  void RunParameterCommand() {
    if (parameterCommand_ != nullptr) parameterCommand_(*this);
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

  int AlertBox(std::string_view text, int label1, int label2, int label3, int defaultButton);
  int AlertBoxLarge(std::string_view text, int label1, int label2, int label3, int defaultButton);
  // The file message of `kind` for `path`; returns the box's answer, or the
  // kind itself for a kind outside 0..8 (nothing is shown then).
  int ShowFileMessage(std::string_view path, int kind);
  void ShowOutOfMemory();
  void ShowAboutBox();

 private:
  const ConverterProfile& profile_;
  ShellUi& ui_;
  ConvertFileFunction convertFile_;
  ParameterCommand parameterCommand_;
  ShellState state_;
};

}  // namespace kw
