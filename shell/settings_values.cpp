/*
 * Converts between parameter-field text and numbers using the decimal comma, reading at most 30
 * characters of a field, and shows the faulty-entry alert when a parsed value is missing.
 */
#include "shell/settings_values.h"

#include "base/number_text_entry.h"
#include "shell/shell.h"

namespace kw {

namespace {

constexpr int kFieldWidth = 30;
constexpr std::size_t kFieldLength = 30;

}  // namespace

std::string ParameterFieldText(const DialogControls& controls, int field) {
  // Longer text is clipped; shorter text is returned whole.
  return controls.Text(field).substr(0, kFieldLength);
}

std::string ParameterNumberText(double value, int decimals) {
  return number_text::FormatNumber(value, kFieldWidth, decimals, kDecimalSeparator);
}

double ParameterFieldNumber(const DialogControls& controls, int field) {
  return number_text::ParseNumber(ParameterFieldText(controls, field), kDecimalSeparator);
}

bool CheckValue(Shell& shell, double value) {
  if (value != number_text::kNoValue) return true;
  shell.AlertBox(kFaultyEntry, kLabelCancel, 0, 0, 1);
  return false;
}

}  // namespace kw
