// K3GDXF's settings block, which is also the whole settings file
// K3GDXF.INF (46 bytes, little-endian):
//
//   offset  width  type      meaning                                default
//   0       24     char[24]  "KeWr K3G->DXF INF 1.10", zero-padded
//   24      4      i32       point buffer size in bytes             65 536
//   28      2      i16       DXF unit: 0 mm, 1 inch, 2 other        0
//   30      8      f64       size of the other unit in millimetres  1.0
//   38      8      f64       precision of curves in millimetres     2.0
//
// A block from a file is used only with a precision of 0.001..1000 mm, a
// buffer of 64..256 KB in whole KB and a unit of 0, 1 or 2; the size of the
// other unit may be anything finite (one of 0 or below means millimetres).
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/settings_block.h"

namespace kw::k3gdxf {

inline constexpr std::size_t kSettingsSize = 46;
inline constexpr std::size_t kBufferSizeOffset = 24;
inline constexpr std::size_t kUnitOffset = 28;
inline constexpr std::size_t kOtherUnitSizeOffset = 30;
inline constexpr std::size_t kPrecisionOffset = 38;

enum DxfUnit : std::int16_t { kMillimetres = 0, kInches = 1, kOtherUnit = 2 };

inline constexpr double kSmallestPrecision = 0.001;
inline constexpr double kLargestPrecision = 1000.0;
inline constexpr std::int32_t kKilobyte = 1024;
inline constexpr std::int32_t kSmallestBufferKilobytes = 64;
inline constexpr std::int32_t kLargestBufferKilobytes = 256;

extern const SettingsFormat kSettingsFormat;

// The identification with 64 KB, millimetres, 1 mm and 2 mm.
SettingsBlock DefaultSettings();

std::int32_t BufferSize(ConstBytes settings);
std::int16_t Unit(ConstBytes settings);
double OtherUnitSize(ConstBytes settings);
double Precision(ConstBytes settings);
void SetBufferSize(Bytes settings, std::int32_t bytes);
void SetUnit(Bytes settings, std::int16_t unit);
void SetOtherUnitSize(Bytes settings, double millimetres);
void SetPrecision(Bytes settings, double millimetres);

// 0.001 .. 1000, both ends allowed.
bool PrecisionAllowed(double millimetres);
// 64 .. 256.
bool BufferKilobytesAllowed(std::int32_t kilobytes);
// Whether a block read from a file holds values K3GDXF can work with.
bool SettingsValuesUsable(ConstBytes settings);

}  // namespace kw::k3gdxf
