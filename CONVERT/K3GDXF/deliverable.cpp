/*
 * Assembles K3GDXF's single Deliverable on the first call and returns that same object afterwards.
 * It holds the profile, the K3G-to-DXF conversion, a factory for K3gdxfState, the parameter
 * command and dialog, one command-line option, and start and close hooks that load and save the
 * settings. The dialog and both hooks reach the settings through SettingsOf.
 */
#include "CONVERT/K3GDXF/deliverable.h"

#include <array>

#include "CONVERT/K3GDXF/dxf_export.h"
#include "CONVERT/K3GDXF/export_parameters_dialog.h"
#include "CONVERT/K3GDXF/k3gdxf_state.h"
#include "shell/shell.h"

namespace kw::k3gdxf {

namespace {

// An empty value is refused with false. Any other value replaces the settings file chosen so far,
// and the cast relies on the state made by makeState.
bool TakeSettingsFile(ProgramState& state, std::string_view value) {
  if (value.empty()) return false;
  static_cast<K3gdxfState&>(state).settings.chosenFile = std::string(value);
  return true;
}

constexpr std::array<ProgramOption, 1> kOptions{{
    {.flag = "--settings", .take = &TakeSettingsFile, .valueError = "--settings expects the name of a settings file"},
}};

ProgramSettings& SettingsOf(Shell& shell) { return shell.ProgramStateAs<K3gdxfState>().settings; }

}  // namespace

const Deliverable& ProgramDeliverable() {
  static const Deliverable deliverable{
      .profile = FindProfile("K3GDXF"),
      .convertFile = &ConvertK3gToDxf,
      .makeState = []() -> std::unique_ptr<ProgramState> { return std::make_unique<K3gdxfState>(); },
      .parameterCommand = [](Shell& shell) { EditExportParameters(shell); },
      .parameterDialog = [](Shell& shell) {
        return ParameterDialog{ExportParametersTemplate(), std::make_unique<CONV2EDITPARAM1MANAGE>(
                                                               shell, kParameterCaption, SettingsOf(shell).block)};
      },
      .options = kOptions,
      .start = [](Shell& shell) { SettingsOf(shell).LoadAtStart(shell); },
      .close = [](Shell& shell, bool rememberSettings) { SettingsOf(shell).SaveAtClose(shell, rememberSettings); },
  };
  return deliverable;
}

}  // namespace kw::k3gdxf
