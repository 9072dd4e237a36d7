// The parameter dialog PARAM1 of DXFK3G (command 102, key F4): the sheet the
// imported drawing is placed on, where the DXF origin lies on it, the unit
// of the DXF drawing, the standard font, the colour of the drawing surface
// and the inheritance of attributes.
#pragma once

#include <string>
#include <string_view>

#include "shell/dialog.h"
#include "shell/settings_dialog.h"

namespace kw {
class Shell;
}

namespace kw::dxfk3g {

namespace param1 {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kFormat = 180;
inline constexpr int kOrientation = 181;
inline constexpr int kOrigin = 182;
inline constexpr int kWidth = 200;
inline constexpr int kHeight = 201;
inline constexpr int kOtherUnitFactor = 202;
inline constexpr int kFontName = 203;
inline constexpr int kFontWidthFactor = 204;
// The unit the sheet width and height are shown and typed in.
inline constexpr int kSizeInMillimetres = 300;
inline constexpr int kSizeInInches = 301;
inline constexpr int kWhiteSurface = 302;
inline constexpr int kBlackSurface = 303;
inline constexpr int kInheritFromLayers = 304;
inline constexpr int kInheritFromBlocks = 305;
// The radio buttons "[mm]", "[inch]" and "Andere:": control 306 + DXF unit.
inline constexpr int kFirstDxfUnit = 306;
inline constexpr int kLastDxfUnit = 308;
// The labels that name the lists and fields after them.
inline constexpr int kFormatLabel = 350;
inline constexpr int kOrientationLabel = 351;
inline constexpr int kWidthLabel = 352;
inline constexpr int kHeightLabel = 353;
inline constexpr int kOriginLabel = 354;
inline constexpr int kFontNameLabel = 355;
inline constexpr int kFontWidthFactorLabel = 356;
}  // namespace param1

inline constexpr std::string_view kParameterCaption = "Parameter einstellen";

DialogTemplate ImportParametersTemplate();

// CONV2EDITPARAM1MANAGE. Opening shows the settings, the sheet size in
// millimetres, and gives field 202 the focus. Format and orientation are
// linked: "Beliebig" in one makes the other "Beliebig" too, a listed choice
// in one makes a "Beliebig" in the other "Hochformat" or "DIN A4". Going
// into the width or height field makes both "Beliebig" (a free size is
// about to be typed). The surface,
// inheritance and DXF unit buttons are taken at once; "&OK" takes the rest
// in order and the first faulty value keeps the dialog open.
class CONV2EDITPARAM1MANAGE : public SettingsProcedure {
 public:
  CONV2EDITPARAM1MANAGE(Shell& shell, std::string_view caption, const SettingsBlock& settings)
      : SettingsProcedure(settings), shell_(shell), caption_(caption) {}
  void Initialise(DialogControls& controls) override;
  void Command(DialogControls& controls, int control) override;
  void Cancel(DialogControls& controls) override;
  void Notify(DialogControls& controls, int control, ListNotification notification) override;
  void EditNotify(DialogControls& controls, int control, EditNotification notification) override;

 private:
  // Writes the sheet size of the chosen format and orientation, or the
  // free size of the settings, into the width and height fields.
  void ShowSizes(DialogControls& controls) const;
  void CheckChoices(DialogControls& controls) const;
  // Stores the fields in the working copy; false at the first that fails.
  bool TakeFields(const DialogControls& controls);
  // A free width or height typed into `field`, in millimetres; false, after
  // its message, when it is no number or out of range.
  bool TakeFreeSide(const DialogControls& controls, int field, bool (*allowed)(double), double& millimetres);

  Shell& shell_;
  std::string caption_;
  // The unit of the size fields: "[mm]" each time the dialog opens, never
  // stored.
  bool sizeInInches_ = false;
  // Set while opening shows the sizes: a focus on the width or height field
  // then leaves format and orientation as they are. Any notification from
  // either field clears it, so the sizes opening shows end it.
  bool firstSizeFocus_ = false;
};

// Command 102: runs PARAM1 on DXFK3G's settings; true when they were taken.
bool EditImportParameters(Shell& shell);

}  // namespace kw::dxfk3g
