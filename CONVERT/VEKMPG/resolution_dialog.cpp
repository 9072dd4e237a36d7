/*
 * Builds the RESOLUTION dialog template and runs it. ResolutionTemplate lays out an icon, a group
 * box, one radio button per table resolution, and OK and Abbruch buttons. MAINRESOLUTIONMANAGE
 * keeps a working index that the radio buttons change. ChooseResolution copies that index back
 * into VekmpgState only when the dialog ends with OK.
 */
#include "CONVERT/VEKMPG/resolution_dialog.h"

#include <cstddef>

#include "CONVERT/VEKMPG/resolution_table.h"
#include "CONVERT/VEKMPG/vekmpg_state.h"
#include "base/number_text.h"

namespace kw::vekmpg {

DialogTemplate ResolutionTemplate() {
  DialogTemplate dialog;
  dialog.name = "RESOLUTION";
  dialog.caption = "Auflösung wählen";
  dialog.frame = DialogFrame::Caption;
  dialog.width = 176;
  dialog.height = 118;
  dialog.controls.push_back({0, ControlKind::Icon, "IDI_CONVERT", 8, 8, 16, 16});
  dialog.controls.push_back({0, ControlKind::GroupBox, "Auflösung der VEK-Grafik", 32, 6, 88, 104});
  // The radio buttons stack 12 units apart from y 20. Index 3 ("300 dpi") sits at y 56, and the
  // last, index 6, at y 92, so it ends at 102, inside the group box that ends at 6 + 104 = 110.
  for (int index = 0; index < kResolutionCount; ++index) {
    const std::string label = number_text::DecimalText(kDotsPerInch[static_cast<std::size_t>(index)]) + " dpi";
    const int y = 20 + 12 * index;
    // The control id is 2400 + index, which Command turns back into the index.
    dialog.controls.push_back({resolution::kFirstRadio + index, ControlKind::RadioButton, label, 42, y, 60, 10});
  }
  dialog.controls.push_back({resolution::kOk, ControlKind::DefaultPushButton, "&OK", 128, 10, 40, 14});
  dialog.controls.push_back({resolution::kCancel, ControlKind::PushButton, "&Abbruch", 128, 30, 40, 14});
  return dialog;
}

// Sets every radio button, so exactly one is checked while workingIndex_ is 0 to 6, and none
// otherwise.
void MAINRESOLUTIONMANAGE::CheckWorkingIndex(DialogControls& controls) const {
  for (int index = 0; index < kResolutionCount; ++index)
    controls.SetChecked(resolution::kFirstRadio + index, index == workingIndex_);
}

void MAINRESOLUTIONMANAGE::Initialise(DialogControls& controls) { CheckWorkingIndex(controls); }

void MAINRESOLUTIONMANAGE::Command(DialogControls& controls, int control) {
  // The range test keeps other ids from becoming an index. For example, control 2403 makes index 3
  // the working one.
  if (control >= resolution::kFirstRadio && control < resolution::kFirstRadio + kResolutionCount) {
    workingIndex_ = control - resolution::kFirstRadio;
    CheckWorkingIndex(controls);
    return;
  }
  // Any other id is ignored and the dialog stays open.
  if (control == resolution::kOk || control == resolution::kCancel) controls.Close(control);
}

// Escape ends the dialog the same way as Abbruch, so ChooseResolution sees kCancel and keeps the
// old index.
void MAINRESOLUTIONMANAGE::Cancel(DialogControls& controls) { controls.Close(resolution::kCancel); }

bool ChooseResolution(Shell& shell) {
  int& resolutionIndex = shell.ProgramStateAs<VekmpgState>().resolutionIndex;
  // The procedure works on its own copy of the index, so clicks made while the dialog is open
  // reach the state only through the assignment after OK.
  MAINRESOLUTIONMANAGE procedure(resolutionIndex);
  if (shell.Ui().RunDialog(ResolutionTemplate(), procedure) != resolution::kOk) return false;
  resolutionIndex = procedure.WorkingIndex();
  return true;
}

}  // namespace kw::vekmpg
