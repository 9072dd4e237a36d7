// What K3GDXF keeps from its start to its end: its settings (precision,
// point buffer size, DXF unit), which every export uses.
#pragma once

#include "CONVERT/K3GDXF/settings_layout.h"
#include "shell/converter_profile.h"
#include "shell/deliverable.h"
#include "shell/settings_lifecycle.h"

namespace kw::k3gdxf {

struct K3gdxfState : ProgramState {
  ProgramSettings settings{DefaultSettings(), FindProfile("K3GDXF")->settingsFileName};
};

}  // namespace kw::k3gdxf
