// What the parameter dialogs of both DXF programs share: the decimal comma,
// the number fields, the six value messages and the test of a field that
// must hold a number.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/dialog.h"

namespace kw {

class Shell;

// Numbers are shown with it and accepted with it (a full stop is accepted
// too).
inline constexpr char kDecimalSeparator = ',';

// A number field's text as it is read: its first 30 characters.
std::string ParameterFieldText(const DialogControls& controls, int field);
// A number as a field shows it: 30 characters wide at most, with the given
// decimals and the decimal comma.
std::string ParameterNumberText(double value, int decimals);
// The number a field holds, or number_text::kNoValue.
double ParameterFieldNumber(const DialogControls& controls, int field);

// The value messages both programs carry, in their order. DXFK3G shows
// "Fehlerhafte Eingabe." and "Ungültiges Blattformat.", K3GDXF only
// "Fehlerhafte Eingabe." (its range messages are its own).
inline constexpr std::array<std::string_view, 6> kValueMessages{
    "\nUngültiges Blattformat.", "\nUngültiger Winkel.", "\nUngültige Länge.",
    "\nFehlerhafte Eingabe.",    "\nUngültiger Wert.",   "\nUngültige Koordinate.",
};
inline constexpr std::string_view kInvalidSheetFormat = kValueMessages[0];
inline constexpr std::string_view kFaultyEntry = kValueMessages[3];

// True for a value a field held (not number_text::kNoValue); otherwise shows
// "\nFehlerhafte Eingabe." over the open dialog with the single button
// "&Abbruch" and returns false, and the dialog stays open.
bool CheckValue(Shell& shell, double value);

}  // namespace kw
