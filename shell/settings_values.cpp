#include "shell/settings_values.h"

#include "base/number_text_entry.h"
#include "shell/shell.h"

namespace kw {

bool CheckValue(Shell& shell, double value) {
  if (value != number_text::kNoValue) return true;
  shell.AlertBox(kFaultyEntry, kLabelCancel, 0, 0, 1);
  return false;
}

}  // namespace kw
