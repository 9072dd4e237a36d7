/*
 * Runs a parameter dialog and copies the procedure's working block into the caller's settings only
 * on the OK result.
 */
#include "shell/settings_dialog.h"

#include "shell/shell.h"

namespace kw {

bool RunParameterDialog(Shell& shell, const DialogTemplate& dialog, SettingsProcedure& procedure,
                        SettingsBlock& settings) {
  const int result = shell.Ui().RunDialog(dialog, procedure);
  if (result == kDialogNotCreated) {
    shell.ShowOutOfMemory();
    return false;
  }
  // Any other result, escape included, leaves `settings` untouched.
  if (result != kParameterDialogOk) return false;
  settings = procedure.Working();
  return true;
}

}  // namespace kw
