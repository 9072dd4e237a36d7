// What makes one program of the suite: its profile, its conversion entry,
// its own state for the whole process (the resolution of VEKMPG, the
// settings of the DXF programs), its parameter command and the options
// kwconv takes for it. Each CONVERT/<NAME>/ folder exports one.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "shell/converter_profile.h"
#include "shell/dialog.h"

namespace kw {

class Shell;

// A program's conversion entry: converts one source into one target and
// returns true when the target was written completely. It reports every
// failure itself, never writes the source and leaves no partial target.
using ConvertFileFunction = bool (*)(Shell& shell, const std::string& source, const std::string& target);
// A program's parameter command (F4).
using ParameterCommand = void (*)(Shell& shell);
// Runs once the program has started: in a window program once its main
// window exists, in kwconv once the program's options were taken. The DXF
// programs load their settings here.
using StartHook = void (*)(Shell& shell);
// Runs when the main window closes, with the check of "&Einstellungen
// merken" (false where the menu has no such item). kwconv never runs it.
using CloseHook = void (*)(Shell& shell, bool rememberSettings);

// The state a program keeps from its start to its end, beside the shell's.
class ProgramState {
 public:
  virtual ~ProgramState() = default;
};

// A command-line option of kwconv for one program, with one value. A program
// with options has a state to take them.
struct ProgramOption {
  std::string_view flag;  // "--dpi"
  // Takes the option's value into the program's state; false for a value
  // the option does not accept.
  bool (*take)(ProgramState& state, std::string_view value) = nullptr;
  std::string_view valueError;  // the usage error for a value not accepted
};

// A program's parameter dialog as F4 shows it, in the program's state.
struct ParameterDialog {
  DialogTemplate dialog;
  std::unique_ptr<DialogProcedure> procedure;
};

struct Deliverable {
  const ConverterProfile* profile = nullptr;
  ConvertFileFunction convertFile = nullptr;
  // Makes the program's state at its start; null for a program without one.
  std::unique_ptr<ProgramState> (*makeState)() = nullptr;
  ParameterCommand parameterCommand = nullptr;
  // The dialog of the parameter command, for pictures of it.
  ParameterDialog (*parameterDialog)(Shell& shell) = nullptr;
  std::span<const ProgramOption> options{};
  StartHook start = nullptr;
  CloseHook close = nullptr;
};

}  // namespace kw
