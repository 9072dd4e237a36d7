// What DXFK3G keeps from its start to its end: its settings (sheet, origin,
// units, standard font, surface and inheritance), which every import uses.
#pragma once

#include "CONVERT/DXFK3G/settings_layout.h"
#include "shell/converter_profile.h"
#include "shell/deliverable.h"
#include "shell/settings_lifecycle.h"

namespace kw::dxfk3g {

struct Dxfk3gState : ProgramState {
  ProgramSettings settings{DefaultSettings(), FindProfile("DXFK3G")->settingsFileName};
};

}  // namespace kw::dxfk3g
