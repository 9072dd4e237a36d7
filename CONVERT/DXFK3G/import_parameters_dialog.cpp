/*
 * Builds the PARAM1 template and drives it on a working copy of the settings block. Initialise
 * fills the lists, radio groups and fields from that copy. Command writes the radio choices into
 * the copy at once, and Notify and EditNotify keep the format and orientation lists linked and the
 * size fields current. Only "&OK" runs TakeFields, which writes the remaining fields in order. The
 * sheet size is shown in millimetres or inches as sizeInInches_ says, but it is always stored in
 * millimetres.
 */
#include "CONVERT/DXFK3G/import_parameters_dialog.h"

#include <algorithm>
#include <vector>

#include "CONVERT/DXFK3G/dxfk3g_state.h"
#include "CONVERT/DXFK3G/settings_layout.h"
#include "CONVERT/DXFK3G/sheet_formats.h"
#include "base/number_text_entry.h"
#include "shell/settings_values.h"
#include "shell/shell.h"
#include "shell/windows1252.h"

namespace kw::dxfk3g {

namespace {

// Decimal places used when the numbers are written into their fields.
constexpr int kSizeDecimals = 5;
constexpr int kOtherUnitFactorDecimals = 8;
constexpr int kFontWidthFactorDecimals = 2;

// Turns each entry into the text of one list row, using the given accessor.
template <typename Texts, typename Text>
std::vector<std::string> Rows(const Texts& entries, Text text) {
  std::vector<std::string> rows;
  for (const auto& entry : entries) rows.emplace_back(text(entry));
  return rows;
}

// The chosen row of a list; none chosen counts as the first ("Beliebig").
int Choice(const DialogControls& controls, int list) { return std::max(controls.SelectedIndex(list), 0); }

// Checks `chosen` among the radio buttons first..last.
void CheckOneOf(DialogControls& controls, int first, int last, int chosen) {
  // Every button in the range is set or cleared, so a `chosen` outside the range leaves all of
  // them unchecked.
  for (int button = first; button <= last; ++button) controls.SetChecked(button, button == chosen);
}

}  // namespace

DialogTemplate ImportParametersTemplate() {
  using namespace param1;
  DialogTemplate dialog;
  dialog.name = "PARAM1";
  dialog.caption = std::string(kParameterCaption);
  dialog.frame = DialogFrame::Caption;
  dialog.width = 220;
  dialog.height = 214;
  // Each DXF unit button's id is kFirstDxfUnit plus the unit number; Command and CheckChoices both
  // depend on this.
  dialog.controls = {
      // The sheet: format and orientation, its size and the unit shown.
      {kFormatLabel, ControlKind::RightLabel, "&Format:", 4, 8, 48, 10},
      {kFormat, ControlKind::DropDownList, "", 54, 6, 156, 12},
      {kOrientationLabel, ControlKind::RightLabel, "O&rientierung:", 4, 24, 48, 10},
      {kOrientation, ControlKind::DropDownList, "", 54, 22, 156, 12},
      {kWidthLabel, ControlKind::RightLabel, "&Breite:", 4, 40, 48, 10},
      {kWidth, ControlKind::Edit, "", 54, 38, 64, 12},
      {kHeightLabel, ControlKind::RightLabel, "&Höhe:", 4, 56, 48, 10},
      {kHeight, ControlKind::Edit, "", 54, 54, 64, 12},
      {kSizeInMillimetres, ControlKind::RadioButton, "[mm]", 124, 39, 40, 10, true},
      {kSizeInInches, ControlKind::RadioButton, "[inch]", 124, 55, 40, 10},
      // Where the DXF origin lies on the sheet.
      {kOriginLabel, ControlKind::RightLabel, "&Ursprung:", 4, 72, 48, 10},
      {kOrigin, ControlKind::DropDownList, "", 54, 70, 156, 12},
      {0, ControlKind::GroupBox, "Einheit der DXF-Zeichnung", 4, 88, 212, 30},
      {kFirstDxfUnit + kMillimetres, ControlKind::RadioButton, "[mm]", 10, 101, 36, 10, true},
      {kFirstDxfUnit + kInches, ControlKind::RadioButton, "[inch]", 48, 101, 38, 10},
      {kFirstDxfUnit + kOtherUnit, ControlKind::RadioButton, "Andere:", 88, 101, 40, 10},
      {kOtherUnitFactor, ControlKind::Edit, "", 130, 100, 56, 12},
      {0, ControlKind::Text, "[mm]", 190, 102, 22, 10},
      {0, ControlKind::GroupBox, "Standardschrift", 4, 122, 212, 30},
      {kFontNameLabel, ControlKind::RightLabel, "&Name:", 8, 136, 28, 10},
      {kFontName, ControlKind::Edit, "", 38, 134, 76, 12},
      {kFontWidthFactorLabel, ControlKind::RightLabel, "Breite&nfaktor:", 116, 136, 52, 10},
      {kFontWidthFactor, ControlKind::Edit, "", 170, 134, 40, 12},
      {0, ControlKind::Text, "Zeichenfläche:", 4, 160, 60, 10},
      {kWhiteSurface, ControlKind::RadioButton, "&Weiß", 66, 159, 40, 10, true},
      {kBlackSurface, ControlKind::RadioButton, "Schwar&z", 110, 159, 44, 10},
      {0, ControlKind::Text, "Vererbung über:", 4, 174, 60, 10},
      {kInheritFromLayers, ControlKind::RadioButton, "&Ebenen", 66, 173, 40, 10, true},
      {kInheritFromBlocks, ControlKind::RadioButton, "Blö&cke", 110, 173, 44, 10},
      {kOk, ControlKind::DefaultPushButton, "&OK", 128, 194, 40, 14},
      {kCancel, ControlKind::PushButton, "&Abbruch", 176, 194, 40, 14},
  };
  return dialog;
}

// The listed size is used only when a real format and a real orientation are both chosen. With
// "Beliebig" in either list, the free size stored in the settings is shown.
void CONV2EDITPARAM1MANAGE::ShowSizes(DialogControls& controls) const {
  const int format = Choice(controls, param1::kFormat);
  const int orientation = Choice(controls, param1::kOrientation);
  const ConstBytes settings = working_.Data();
  SheetSize size{SheetWidth(settings), SheetHeight(settings)};
  if (format != kAnySheet && orientation != kAnyOrientation) size = ListedSheetSize(format, orientation);
  // Stored sizes are millimetres, so inches are shown by multiplying with the per-millimetre
  // factor.
  const double scale = sizeInInches_ ? kSheetInchesPerMillimetre : 1.0;
  controls.SetText(param1::kWidth, ParameterNumberText(size.width * scale, kSizeDecimals));
  controls.SetText(param1::kHeight, ParameterNumberText(size.height * scale, kSizeDecimals));
}

// Sets every radio group from the working copy, except the size unit, which comes from
// sizeInInches_.
void CONV2EDITPARAM1MANAGE::CheckChoices(DialogControls& controls) const {
  using namespace param1;
  const ConstBytes settings = working_.Data();
  CheckOneOf(controls, kSizeInMillimetres, kSizeInInches, sizeInInches_ ? kSizeInInches : kSizeInMillimetres);
  // Only a stored 1 counts as white; any other value checks the black button.
  CheckOneOf(controls, kWhiteSurface, kBlackSurface, WhiteSurface(settings) == 1 ? kWhiteSurface : kBlackSurface);
  CheckOneOf(controls, kInheritFromLayers, kInheritFromBlocks,
             BlockInheritance(settings) == kThroughBlocks ? kInheritFromBlocks : kInheritFromLayers);
  // A stored unit outside 0 to 2 leaves all three unit buttons unchecked.
  CheckOneOf(controls, kFirstDxfUnit, kLastDxfUnit, kFirstDxfUnit + DxfUnit(settings));
}

// The lists get their selections before ShowSizes runs, because ShowSizes reads those selections.
void CONV2EDITPARAM1MANAGE::Initialise(DialogControls& controls) {
  using namespace param1;
  controls.SetCaption(caption_);
  const ConstBytes settings = working_.Data();
  controls.SetListEntries(kFormat, Rows(kSheetFormats, [](const SheetFormatEntry& entry) { return entry.name; }));
  controls.SetSelectedIndex(kFormat, SheetFormat(settings));
  controls.SetListEntries(kOrientation, Rows(kOrientationNames, [](std::string_view name) { return name; }));
  controls.SetSelectedIndex(kOrientation, SheetOrientation(settings));
  CheckChoices(controls);
  // The flag is for the notifications of the size fields that opening
  // causes; the sizes shown here are those, so that the user's first visit
  // to a size field frees a listed sheet as every later one does.
  firstSizeFocus_ = true;
  ShowSizes(controls);

  controls.SetListEntries(kOrigin, Rows(kOriginPlaces, [](const OriginPlace& place) { return place.text; }));
  controls.SetSelectedIndex(kOrigin, OriginPosition(settings));

  controls.SetText(kOtherUnitFactor, ParameterNumberText(OtherUnitFactor(settings), kOtherUnitFactorDecimals));
  controls.SetText(kFontName, DecodeWindows1252(StandardFontName(settings)));
  controls.SetText(kFontWidthFactor, ParameterNumberText(FontWidthFactor(settings), kFontWidthFactorDecimals));

  // Selecting the text and giving the field focus lets the first keystrokes replace the factor.
  controls.SelectAllText(kOtherUnitFactor);
  controls.SetFocus(kOtherUnitFactor);
}

// The radio buttons write the working copy at once, and CheckChoices then checks the groups again
// from it. "&OK" and "Abbruch" return before that step.
void CONV2EDITPARAM1MANAGE::Command(DialogControls& controls, int control) {
  using namespace param1;
  const Bytes settings = working_.Data();
  switch (control) {
    case kSizeInMillimetres:
    case kSizeInInches:
      sizeInInches_ = control == kSizeInInches;
      // ShowSizes reads the stored or listed size, not the fields, so sizes typed but not yet
      // taken are replaced by it.
      ShowSizes(controls);
      break;
    case kWhiteSurface:
    case kBlackSurface: SetWhiteSurface(settings, control == kWhiteSurface ? 1 : 0); break;
    case kInheritFromLayers:
    case kInheritFromBlocks:
      SetBlockInheritance(settings,
                          control == kInheritFromBlocks ? kThroughBlocks : kThroughLayers);
      break;
    case kFirstDxfUnit + kMillimetres:
    case kFirstDxfUnit + kInches:
    // The offset from kFirstDxfUnit is the unit: 0 mm, 1 inch, 2 other.
    case kFirstDxfUnit + kOtherUnit: SetDxfUnit(settings, static_cast<std::int16_t>(control - kFirstDxfUnit)); break;
    case kOk:
      // When a field fails, the dialog stays open and the user can correct it.
      if (TakeFields(controls)) controls.Close(kOk);
      return;
    case kCancel: controls.Close(kCancel); return;
    default: return;
  }
  CheckChoices(controls);
}

void CONV2EDITPARAM1MANAGE::Cancel(DialogControls& controls) { controls.Close(param1::kCancel); }

void CONV2EDITPARAM1MANAGE::Notify(DialogControls& controls, int control, ListNotification notification) {
  using namespace param1;
  if (notification != ListNotification::SelectionChanged) return;
  // Both selections are read before either list is changed, so the branch taken depends on the
  // other list as it was at the time of the change.
  const int format = Choice(controls, kFormat);
  const int orientation = Choice(controls, kOrientation);
  if (control == kFormat) {
    if (format == kAnySheet)
      controls.SetSelectedIndex(kOrientation, kAnyOrientation);
    else if (orientation == kAnyOrientation)
      controls.SetSelectedIndex(kOrientation, kPortrait);
  } else if (control == kOrientation) {
    if (orientation == kAnyOrientation)
      controls.SetSelectedIndex(kFormat, kAnySheet);
    else if (format == kAnySheet)
      controls.SetSelectedIndex(kFormat, kDinA4);
  } else {
    // Other lists, such as the origin, do not change the sizes.
    return;
  }
  // The sizes are shown again after the adjustment, so the fields match the list pair as it now
  // stands.
  ShowSizes(controls);
}

// The sizes shown stay as they are, for the user to type over.
void CONV2EDITPARAM1MANAGE::EditNotify(DialogControls& controls, int control, EditNotification notification) {
  using namespace param1;
  if (control != kWidth && control != kHeight) return;
  // Either list holding a real entry counts as listed, since that is enough to change what
  // ShowSizes shows.
  const bool listed = Choice(controls, kFormat) != kAnySheet || Choice(controls, kOrientation) != kAnyOrientation;
  if (notification == EditNotification::FocusReceived && listed && !firstSizeFocus_) {
    controls.SetSelectedIndex(kFormat, kAnySheet);
    controls.SetSelectedIndex(kOrientation, kAnyOrientation);
  }
  // Any notification from either size field clears the flag, not only a focus, so only the first
  // one after opening is passed over.
  firstSizeFocus_ = false;
}

// Inches are turned into millimetres before the range test, so `allowed` always sees millimetres.
// A non-number stops at CheckValue, before any conversion.
bool CONV2EDITPARAM1MANAGE::TakeFreeSide(const DialogControls& controls, int field, bool (*allowed)(double),
                                         double& millimetres) {
  millimetres = ParameterFieldNumber(controls, field);
  if (!CheckValue(shell_, millimetres)) return false;
  if (sizeInInches_) millimetres *= kSheetMillimetresPerInch;
  if (allowed(millimetres)) return true;
  shell_.AlertBox(kInvalidSheetFormat, kLabelCancel, 0, 0, 1);
  return false;
}

bool CONV2EDITPARAM1MANAGE::TakeFields(const DialogControls& controls) {
  using namespace param1;
  const Bytes settings = working_.Data();
  const int format = Choice(controls, kFormat);
  const int orientation = Choice(controls, kOrientation);
  // Format and orientation are stored even if a later field fails and keeps the dialog open.
  SetSheetFormat(settings, static_cast<std::int16_t>(format));
  SetSheetOrientation(settings, static_cast<std::int16_t>(orientation));
  // With both lists on real entries, the listed size replaces whatever the size fields hold.
  if (format != kAnySheet && orientation != kAnyOrientation) {
    const SheetSize size = ListedSheetSize(format, orientation);
    SetSheetWidth(settings, size.width);
    SetSheetHeight(settings, size.height);
  } else {
    double width = 0;
    if (!TakeFreeSide(controls, kWidth, &FreeWidthAllowed, width)) return false;
    // The width is stored before the height is checked, so a faulty height still leaves the new
    // width in the working copy.
    SetSheetWidth(settings, width);
    double height = 0;
    if (!TakeFreeSide(controls, kHeight, &FreeHeightAllowed, height)) return false;
    SetSheetHeight(settings, height);
  }

  const int origin = Choice(controls, kOrigin);
  const OriginPlace& place = kOriginPlaces[static_cast<std::size_t>(origin)];
  SetOriginPosition(settings, static_cast<std::int16_t>(origin));
  // The offset is the place's fractions times the sheet size just stored. For example, a place
  // with x = -0.5 on a 210 mm wide sheet gives -105.
  SetOriginOffset(settings, place.x * SheetWidth(settings), place.y * SheetHeight(settings));

  // Any number is taken; an import uses it only when it is above 0.
  const double otherUnitFactor = ParameterFieldNumber(controls, kOtherUnitFactor);
  if (!CheckValue(shell_, otherUnitFactor)) return false;
  SetOtherUnitFactor(settings, otherUnitFactor);

  // The settings hold the name as Windows-1252 bytes, so the field's text is encoded before it is
  // stored.
  SetStandardFontName(settings, EncodeWindows1252(controls.Text(kFontName)));

  const double fontWidthFactor = ParameterFieldNumber(controls, kFontWidthFactor);
  if (!CheckValue(shell_, fontWidthFactor)) return false;
  SetFontWidthFactor(settings, fontWidthFactor);
  return true;
}

bool EditImportParameters(Shell& shell) {
  // The dialog edits the settings block kept in the shell's DXFK3G program state.
  SettingsBlock& settings = shell.ProgramStateAs<Dxfk3gState>().settings.block;
  CONV2EDITPARAM1MANAGE procedure(shell, kParameterCaption, settings);
  return RunParameterDialog(shell, ImportParametersTemplate(), procedure, settings);
}

}  // namespace kw::dxfk3g
