/*
 * Builds the about box's layout and runs it: the dialog name comes from the profile's variant,
 * opening sets the caption and focuses "&OK", and both "&OK" and escape end the box with kAboutOk.
 */
#include "shell/about_box.h"

#include "shell/converter_profile.h"
#include "shell/shell_variant.h"

namespace kw {

DialogTemplate AboutTemplate(const ConverterProfile& profile) {
  DialogTemplate dialog;
  // The resource name depends on the profile's variant rather than being fixed.
  dialog.name = std::string(profile.Variant().aboutBoxName);
  dialog.frame = DialogFrame::Caption;
  dialog.width = 180;
  dialog.height = 44;
  dialog.controls.push_back({0, ControlKind::Icon, "IDI_CONVERT", 12, 12, 16, 16});
  dialog.controls.push_back({kAboutOk, ControlKind::DefaultPushButton, "&OK", 70, 16, 40, 14});
  return dialog;
}

void AboutBoxProcedure::Initialise(DialogControls& controls) {
  controls.SetCaption(aboutTitle_);
  controls.SetFocus(kAboutOk);
}

void AboutBoxProcedure::Command(DialogControls& controls, int control) {
  if (control == kAboutOk) controls.Close(kAboutOk);
}

// The box holds nothing to confirm, so escape closes it like "&OK".
void AboutBoxProcedure::Cancel(DialogControls& controls) { controls.Close(kAboutOk); }

}  // namespace kw
