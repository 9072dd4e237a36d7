/*
 * Formats the status-line counter: the unit count in groups of three digits joined by full stops,
 * prefixed by a positive file count.
 */
#include "shell/counter_text.h"

#include "base/number_text.h"

namespace kw {

std::string CounterText(std::int32_t unitCount, std::int16_t fileCount) {
  if (unitCount <= 0) return {};
  std::string number;
  using number_text::DecimalText;
  if (unitCount < 1000) {
    number = DecimalText(unitCount);
  } else if (unitCount < 1000000) {
    number = DecimalText(unitCount / 1000) + "." + DecimalText(unitCount % 1000, 3);
  } else {
    // For 1234567: 1, then 234, then 567 give "1.234.567".
    number = DecimalText(unitCount / 1000000) + "." + DecimalText(unitCount / 1000 % 1000, 3) + "." +
             DecimalText(unitCount % 1000, 3);
  }
  if (fileCount >= 1) return DecimalText(fileCount) + " / " + number;
  return number;
}

}  // namespace kw
