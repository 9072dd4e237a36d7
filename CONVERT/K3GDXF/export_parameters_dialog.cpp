/*
 * Lays out the PARAM1 dialog and runs it through CONV2EDITPARAM1MANAGE, which edits the working
 * copy of the K3GDXF settings block. Initialise fills the three edit fields from that copy and
 * checks one unit button. Command stores a unit choice at once; on OK it calls TakeFields, which
 * stores precision, buffer size and other unit size in that order, each after its own test.
 * EditExportParameters takes the settings block from the program state, hands it to
 * RunParameterDialog with the template and the procedure, and returns RunParameterDialog's result.
 */
#include "CONVERT/K3GDXF/export_parameters_dialog.h"

#include "CONVERT/K3GDXF/k3gdxf_state.h"
#include "CONVERT/K3GDXF/settings_layout.h"
#include "base/number_text_entry.h"
#include "shell/settings_values.h"
#include "shell/shell.h"

namespace kw::k3gdxf {

namespace {

constexpr int kPrecisionDecimals = 4;
constexpr int kOtherUnitSizeDecimals = 8;

}  // namespace

DialogTemplate ExportParametersTemplate() {
  using namespace param1;
  DialogTemplate dialog;
  dialog.name = "PARAM1";
  dialog.caption = std::string(kParameterCaption);
  dialog.frame = DialogFrame::Caption;
  dialog.width = 134;
  dialog.height = 98;
  // The three radio buttons have the ids kFirstUnit plus their unit, so CheckUnit and Command turn
  // an id into a unit by subtraction; controls with id 0 are never addressed.
  dialog.controls = {
      {0, ControlKind::GroupBox, "Einheit der DXF-Zeichnung", 4, 2, 126, 42},
      {kFirstUnit + kMillimetres, ControlKind::RadioButton, "[mm]", 8, 14, 40, 10},
      {kFirstUnit + kInches, ControlKind::RadioButton, "[inch]", 52, 14, 40, 10},
      {kFirstUnit + kOtherUnit, ControlKind::RadioButton, "Andere:", 8, 28, 40, 10},
      {kOtherUnitSize, ControlKind::Edit, "", 48, 28, 50, 12},
      {0, ControlKind::Text, "[mm]", 100, 30, 26, 10},
      {kPrecisionLabel, ControlKind::RightLabel, "&Genauigkeit:", 0, 50, 46, 10},
      {kPrecision, ControlKind::Edit, "", 48, 48, 50, 12},
      {kPrecisionUnit, ControlKind::Text, "[mm]", 102, 50, 28, 10},
      {kBufferSizeLabel, ControlKind::RightLabel, "&Puffergröße:", 0, 66, 46, 10},
      {kBufferSize, ControlKind::Edit, "", 48, 64, 50, 12},
      {kBufferSizeUnit, ControlKind::Text, "[KByte]", 102, 66, 28, 10},
      {kOk, ControlKind::DefaultPushButton, "&OK", 46, 82, 40, 12},
      {kCancel, ControlKind::PushButton, "&Abbruch", 90, 82, 40, 12},
  };
  return dialog;
}

void CONV2EDITPARAM1MANAGE::CheckUnit(DialogControls& controls) const {
  // For example, a stored unit of 2 checks button 308 and clears 306 and 307; a unit outside 0..2
  // leaves every button cleared.
  const int checked = param1::kFirstUnit + Unit(working_.Data());
  for (int button = param1::kFirstUnit; button <= param1::kLastUnit; ++button)
    controls.SetChecked(button, button == checked);
}

void CONV2EDITPARAM1MANAGE::Initialise(DialogControls& controls) {
  controls.SetCaption(caption_);
  const ConstBytes settings = working_.Data();
  controls.SetText(param1::kPrecision, ParameterNumberText(Precision(settings), kPrecisionDecimals));
  // The block stores bytes; integer division by kKilobyte shows whole KB, so any remainder is not
  // shown.
  controls.SetText(param1::kBufferSize, number_text::FormatLong(BufferSize(settings) / kKilobyte));
  controls.SetText(param1::kOtherUnitSize, ParameterNumberText(OtherUnitSize(settings), kOtherUnitSizeDecimals));
  CheckUnit(controls);
  // With the precision field selected and focused, typing replaces its value at once.
  controls.SelectAllText(param1::kPrecision);
  controls.SetFocus(param1::kPrecision);
}

void CONV2EDITPARAM1MANAGE::Command(DialogControls& controls, int control) {
  if (control >= param1::kFirstUnit && control <= param1::kLastUnit) {
    // For example, control 307 stores unit 1 in the working copy before OK is pressed, and
    // CheckUnit then redraws the buttons from the stored value.
    SetUnit(working_.Data(), static_cast<std::int16_t>(control - param1::kFirstUnit));
    CheckUnit(controls);
  } else if (control == param1::kOk) {
    // The dialog closes only when every field passed; otherwise the failing field's message has
    // been shown and the dialog stays open.
    if (TakeFields(controls)) controls.Close(param1::kOk);
  } else if (control == param1::kCancel) {
    controls.Close(param1::kCancel);
  }
}

void CONV2EDITPARAM1MANAGE::Cancel(DialogControls& controls) { controls.Close(param1::kCancel); }

bool CONV2EDITPARAM1MANAGE::TakeFields(const DialogControls& controls) {
  // Values are written as soon as they pass, so a failure later on leaves the earlier values
  // stored in the working copy.
  const Bytes settings = working_.Data();
  const double precision = ParameterFieldNumber(controls, param1::kPrecision);
  if (!CheckValue(shell_, precision)) return false;
  if (!PrecisionAllowed(precision)) {
    shell_.AlertBox(kPrecisionMessage, kLabelCancel, 0, 0, 1, DialogOwner::MainWindow);
    return false;
  }
  SetPrecision(settings, precision);

  const std::int32_t kilobytes = number_text::ParseLong(ParameterFieldText(controls, param1::kBufferSize));
  // ParseLong returns kNoLong for text that is no number; this alert has no owner argument, unlike
  // the range alerts, which go over the main window.
  if (kilobytes == number_text::kNoLong) {
    shell_.AlertBox(kFaultyEntry, kLabelCancel, 0, 0, 1);
    return false;
  }
  if (!BufferKilobytesAllowed(kilobytes)) {
    shell_.AlertBox(kBufferSizeMessage, kLabelCancel, 0, 0, 1, DialogOwner::MainWindow);
    return false;
  }
  // The KB entry is stored in bytes, e.g. 64 KB becomes 64 · kKilobyte.
  SetBufferSize(settings, kilobytes * kKilobyte);

  // A size of 0 or below is taken; the export then counts in millimetres.
  const double otherUnitSize = ParameterFieldNumber(controls, param1::kOtherUnitSize);
  if (!CheckValue(shell_, otherUnitSize)) return false;
  // No range test is made here.
  SetOtherUnitSize(settings, otherUnitSize);
  return true;
}

bool EditExportParameters(Shell& shell) {
  SettingsBlock& settings = shell.ProgramStateAs<K3gdxfState>().settings.block;
  CONV2EDITPARAM1MANAGE procedure(shell, kParameterCaption, settings);
  return RunParameterDialog(shell, ExportParametersTemplate(), procedure, settings);
}

}  // namespace kw::k3gdxf
