// The parameter dialog PARAM1 of K3GDXF (command 102, key F4): the unit of
// the DXF drawing, the precision of curves and the size of the point buffer.
#pragma once

#include <string>
#include <string_view>

#include "shell/dialog.h"
#include "shell/settings_dialog.h"

namespace kw {
class Shell;
}

namespace kw::k3gdxf {

namespace param1 {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kPrecision = 200;
inline constexpr int kBufferSize = 201;
inline constexpr int kOtherUnitSize = 202;
// The radio buttons "[mm]", "[inch]" and "Andere:": control 306 + unit.
inline constexpr int kFirstUnit = 306;
inline constexpr int kLastUnit = 308;
inline constexpr int kPrecisionLabel = 350;
inline constexpr int kBufferSizeLabel = 351;
inline constexpr int kPrecisionUnit = 650;
inline constexpr int kBufferSizeUnit = 651;
}  // namespace param1

inline constexpr std::string_view kParameterCaption = "Parameter einstellen";
inline constexpr std::string_view kPrecisionMessage =
    "Ungültige Genauigkeitsangabe.\nErlaubt sind Werte zwischen\n0.001 und 1000.";
inline constexpr std::string_view kBufferSizeMessage =
    "Ungültige Puffergröße.\nErlaubt sind Werte zwischen\n64 und 256 KB.";

DialogTemplate ExportParametersTemplate();

// CONV2EDITPARAM1MANAGE. Opening shows the precision (4 decimals), the
// buffer size in KB and the other unit's size (8 decimals) and checks the
// unit's button; a unit button is taken at once. "&OK" reads precision,
// buffer size and unit size in this order and stores each as soon as it
// passed its test; the first that fails gives its message and the dialog
// stays open. A field without a number gives "\nFehlerhafte Eingabe." over
// the dialog; a precision or buffer size out of range gives its own message
// over the main window.
class CONV2EDITPARAM1MANAGE : public SettingsProcedure {
 public:
  CONV2EDITPARAM1MANAGE(Shell& shell, std::string_view caption, const SettingsBlock& settings)
      : SettingsProcedure(settings), shell_(shell), caption_(caption) {}
  void Initialise(DialogControls& controls) override;
  void Command(DialogControls& controls, int control) override;
  void Cancel(DialogControls& controls) override;

 private:
  void CheckUnit(DialogControls& controls) const;
  // Stores the fields in the working copy; false at the first that fails.
  bool TakeFields(const DialogControls& controls);

  Shell& shell_;
  std::string caption_;
};

// Command 102: runs PARAM1 on K3GDXF's settings; true when they were taken.
bool EditExportParameters(Shell& shell);

}  // namespace kw::k3gdxf
