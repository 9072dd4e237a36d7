// The resolution dialog RESOLUTION of VEKMPG (command 102, key F4): the
// user chooses the raster resolution with which every following VEK file is
// converted, until the program ends.
#pragma once

#include "shell/dialog.h"
#include "shell/shell.h"

namespace kw::vekmpg {

namespace resolution {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
// The radio buttons "150 dpi" .. "600 dpi": control 2400 + resolution index.
inline constexpr int kFirstRadio = 2400;
}  // namespace resolution

DialogTemplate ResolutionTemplate();

// MAINRESOLUTIONMANAGE: checks the button of the working index; a click on
// a radio button makes its index the working one and checks that button
// alone; "&OK" ends with 1, "&Abbruch" and escape with 2.
class MAINRESOLUTIONMANAGE : public DialogProcedure {
 public:
  explicit MAINRESOLUTIONMANAGE(int workingIndex) : workingIndex_(workingIndex) {}
  void Initialise(DialogControls& controls) override;
  void Command(DialogControls& controls, int control) override;
  void Cancel(DialogControls& controls) override;

  int WorkingIndex() const { return workingIndex_; }

 private:
  void CheckWorkingIndex(DialogControls& controls) const;
  int workingIndex_;
};

// Runs the dialog over the main window with the resolution in force; after
// "&OK" the chosen one is kept in the shell's state and true is returned.
// Cancelled, or when the dialog could not be shown, nothing changes.
bool ChooseResolution(Shell& shell);

}  // namespace kw::vekmpg
