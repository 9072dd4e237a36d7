#include "shell/counter_text.h"

#include "shell/text_format.h"

namespace kw {

namespace {

std::string ThreeDigits(std::int32_t value) {
  std::string digits = DecimalText(value);
  return std::string(3 - digits.size(), '0') + digits;
}

}  // namespace

std::string CounterText(std::int32_t unitCount, std::int16_t fileCount) {
  if (unitCount <= 0) return {};
  std::string number;
  if (unitCount < 1000) {
    number = DecimalText(unitCount);
  } else if (unitCount < 1000000) {
    number = DecimalText(unitCount / 1000) + "." + ThreeDigits(unitCount % 1000);
  } else {
    number = DecimalText(unitCount / 1000000) + "." + ThreeDigits(unitCount / 1000 % 1000) + "." +
             ThreeDigits(unitCount % 1000);
  }
  if (fileCount >= 1) return DecimalText(fileCount) + " / " + number;
  return number;
}

}  // namespace kw
