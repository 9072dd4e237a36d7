// What DXFK3G keeps from its start to its end: its settings, the import
// parameters every conversion starts from.
#pragma once

#include "CONVERT/DXFK3G/import_settings.h"
#include "shell/converter_profile.h"
#include "shell/deliverable.h"
#include "shell/settings_lifecycle.h"

namespace kw::dxfk3g {

struct Dxfk3gState : ProgramState {
  ProgramSettings settings{DefaultImportSettings(), FindProfile("DXFK3G")->settingsFileName};
};

}  // namespace kw::dxfk3g
