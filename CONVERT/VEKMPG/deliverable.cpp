/*
 * Describes VEKMPG to the shell: its profile, the per-file converter, a fresh VekmpgState for each
 * run, the resolution command and dialog, and the --dpi option. The option and the dialog both
 * write resolutionIndex in that state.
 */
#include "CONVERT/VEKMPG/deliverable.h"

#include <array>

#include "CONVERT/VEKMPG/resolution_dialog.h"
#include "CONVERT/VEKMPG/vek_to_mpg.h"
#include "CONVERT/VEKMPG/vekmpg_state.h"
#include "shell/shell.h"

namespace kw::vekmpg {

namespace {

// The downcast holds because makeState below always creates a VekmpgState. On text that is not one
// of the seven dpi values, the index stays as it was and false is returned.
bool TakeDpi(ProgramState& state, std::string_view value) {
  const std::optional<int> index = ResolutionIndexOfDpi(value);
  if (index) static_cast<VekmpgState&>(state).resolutionIndex = *index;
  return index.has_value();
}

// The only option. Its value goes through TakeDpi, and valueError lists exactly the texts
// ResolutionIndexOfDpi accepts.
constexpr std::array<ProgramOption, 1> kOptions{{
    {.flag = "--dpi", .take = &TakeDpi, .valueError = "--dpi expects 150, 180, 200, 300, 360, 400 or 600"},
}};

}  // namespace

const Deliverable& ProgramDeliverable() {
  // A function-local static, so the deliverable is built once, on the first call, and every caller
  // gets the same object.
  static const Deliverable deliverable{
      .profile = FindProfile("VEKMPG"),
      .convertFile = &ConvertFile,
      .makeState = []() -> std::unique_ptr<ProgramState> { return std::make_unique<VekmpgState>(); },
      .parameterCommand = [](Shell& shell) { ChooseResolution(shell); },
      .parameterDialog = [](Shell& shell) {
        // Each dialog run gets a new procedure seeded with the resolution index in force at that
        // moment.
        return ParameterDialog{ResolutionTemplate(), std::make_unique<MAINRESOLUTIONMANAGE>(
                                                         shell.ProgramStateAs<VekmpgState>().resolutionIndex)};
      },
      .options = kOptions,
  };
  return deliverable;
}

}  // namespace kw::vekmpg
