/*
 * Assembles DXFK3G's single deliverable, which ties together its profile, the DXF conversion and a
 * program state that holds the settings. It also supplies the parameter command and dialog, a
 * --settings option, and start and close hooks that load and save those settings.
 */
#include "CONVERT/DXFK3G/deliverable.h"

#include <array>

#include "CONVERT/DXFK3G/dxf_import.h"
#include "CONVERT/DXFK3G/dxfk3g_state.h"
#include "CONVERT/DXFK3G/import_parameters_dialog.h"
#include "shell/shell.h"

namespace kw::dxfk3g {

namespace {

// Stores the named settings file in the program state and returns false for an empty value.
bool TakeSettingsFile(ProgramState& state, std::string_view value) {
  if (value.empty()) return false;
  static_cast<Dxfk3gState&>(state).settings.chosenFile = std::string(value);
  return true;
}

constexpr std::array<ProgramOption, 1> kOptions{{
    {.flag = "--settings", .take = &TakeSettingsFile, .valueError = "--settings expects the name of a settings file"},
}};

// Relies on makeState having built a Dxfk3gState, which is the type read back here.
ProgramSettings& SettingsOf(Shell& shell) { return shell.ProgramStateAs<Dxfk3gState>().settings; }

}  // namespace

const Deliverable& ProgramDeliverable() {
  // Built on the first call; every later call returns the same object.
  static const Deliverable deliverable{
      .profile = FindProfile("DXFK3G"),
      .convertFile = &ConvertDxfToK3g,
      .makeState = []() -> std::unique_ptr<ProgramState> { return std::make_unique<Dxfk3gState>(); },
      .parameterCommand = [](Shell& shell) { EditImportParameters(shell); },
      .parameterDialog = [](Shell& shell) {
        // The dialog edits the settings block in place, so accepted changes reach the next
        // conversion.
        return ParameterDialog{ImportParametersTemplate(), std::make_unique<CONV2EDITPARAM1MANAGE>(
                                                               shell, kParameterCaption, SettingsOf(shell).block)};
      },
      .options = kOptions,
      .start = [](Shell& shell) { SettingsOf(shell).LoadAtStart(shell); },
      .close = [](Shell& shell, bool rememberSettings) { SettingsOf(shell).SaveAtClose(shell, rememberSettings); },
  };
  return deliverable;
}

}  // namespace kw::dxfk3g
