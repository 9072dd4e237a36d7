// Running a DXF program's parameter dialog (command 102, key F4) on a
// working copy of its settings block: the block changes only when the dialog
// ends with "&OK".
#pragma once

#include "shell/dialog.h"
#include "shell/settings_block.h"

namespace kw {

class Shell;

// The result a parameter dialog ends with when its values are to be taken.
inline constexpr int kParameterDialogOk = 1;

// A parameter dialog's procedure, working on its own copy of the settings.
class SettingsProcedure : public DialogProcedure {
 public:
  explicit SettingsProcedure(const SettingsBlock& settings) : working_(settings) {}
  const SettingsBlock& Working() const { return working_; }

 protected:
  SettingsBlock working_;
};

// Runs `dialog` over the main window with `procedure`, made on a copy of
// `settings`. After "&OK" the working copy replaces `settings` and true is
// returned; after "&Abbruch" or escape `settings` stays as it was. A dialog
// that cannot be created gives the out-of-memory box.
bool RunParameterDialog(Shell& shell, const DialogTemplate& dialog, SettingsProcedure& procedure,
                        SettingsBlock& settings);

}  // namespace kw
