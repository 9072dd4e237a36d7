/*
 * Defines the converter's settings record: its identification and size, default values, accessors
 * for fields at fixed offsets, and the check that the stored values are usable. The defaults are
 * the smallest allowed buffer, millimetres, an other-unit size of 1 and a precision of 2
 * millimetres.
 */
#include "CONVERT/K3GDXF/settings_layout.h"

#include <cmath>

namespace kw::k3gdxf {

// valuesUsable attaches SettingsValuesUsable to this format as the check for its stored values.
const SettingsFormat kSettingsFormat{
    .identification = "KeWr K3G->DXF INF 1.10",
    .size = kSettingsSize,
    .valuesUsable = &SettingsValuesUsable,
};

SettingsBlock DefaultSettings() {
  SettingsBlock settings(kSettingsFormat);
  // The buffer is stored in bytes, as kilobytes times kKilobyte.
  SetBufferSize(settings.Data(), kSmallestBufferKilobytes * kKilobyte);
  SetUnit(settings.Data(), kMillimetres);
  SetOtherUnitSize(settings.Data(), 1.0);
  SetPrecision(settings.Data(), 2.0);
  return settings;
}

std::int32_t BufferSize(ConstBytes settings) { return static_cast<std::int32_t>(GetU32(settings, kBufferSizeOffset)); }
std::int16_t Unit(ConstBytes settings) { return GetI16(settings, kUnitOffset); }
double OtherUnitSize(ConstBytes settings) { return GetF64(settings, kOtherUnitSizeOffset); }
double Precision(ConstBytes settings) { return GetF64(settings, kPrecisionOffset); }

void SetBufferSize(Bytes settings, std::int32_t bytes) {
  SetU32(settings, kBufferSizeOffset, static_cast<std::uint32_t>(bytes));
}
void SetUnit(Bytes settings, std::int16_t unit) { SetI16(settings, kUnitOffset, unit); }
void SetOtherUnitSize(Bytes settings, double millimetres) { SetF64(settings, kOtherUnitSizeOffset, millimetres); }
void SetPrecision(Bytes settings, double millimetres) { SetF64(settings, kPrecisionOffset, millimetres); }

bool PrecisionAllowed(double millimetres) {
  return millimetres >= kSmallestPrecision && millimetres <= kLargestPrecision;
}

bool BufferKilobytesAllowed(std::int32_t kilobytes) {
  return kilobytes >= kSmallestBufferKilobytes && kilobytes <= kLargestBufferKilobytes;
}

bool SettingsValuesUsable(ConstBytes settings) {
  const std::int32_t buffer = BufferSize(settings);
  const std::int16_t unit = Unit(settings);
  // The buffer must be a whole number of kilobytes and fall within range once divided. kKilobyte *
  // n passes for an allowed n, while kKilobyte * n + 1 fails the remainder test. The unit must lie
  // from millimetres to the other unit inclusive. The other unit's size only has to be finite.
  return PrecisionAllowed(Precision(settings)) && buffer % kKilobyte == 0 &&
         BufferKilobytesAllowed(buffer / kKilobyte) && unit >= kMillimetres && unit <= kOtherUnit &&
         std::isfinite(OtherUnitSize(settings));
}

}  // namespace kw::k3gdxf
