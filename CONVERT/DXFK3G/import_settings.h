// The import parameters in DXFK3G's settings block, read and written by
// their offsets in the block (the 24-byte identification comes first).
//
//   offset width type      field              default
//   24     2     i16       sheet format       1 (DIN A4)
//   26     2     i16       sheet orientation  1 (portrait)
//   28     2     i16       origin position    6 (lower left sheet corner)
//   30     2     i16       DXF unit           0 mm, 1 inch, 2 other
//   32     8     f64       sheet width, mm    210
//   40     8     f64       sheet height, mm   297
//   48     8     f64       origin offset x    -105
//   56     8     f64       origin offset y    -148.5
//   64     8     f64       mm per other unit  1
//   72     8     f64       font width factor  4/3
//   80     32    char[32]  standard font      "DERARUVU"
//   112    2     i16       white surface      1
//   114    2     i16       block inheritance  0 (through layers)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "CONVERT/DXFK3G/settings_layout.h"
#include "formats/byte_fields.h"

namespace kw::dxfk3g {

namespace settings {
inline constexpr std::size_t kSheetFormat = 24;
inline constexpr std::size_t kSheetOrientation = 26;
inline constexpr std::size_t kOriginPosition = 28;
inline constexpr std::size_t kDxfUnit = 30;
inline constexpr std::size_t kSheetWidth = 32;
inline constexpr std::size_t kSheetHeight = 40;
inline constexpr std::size_t kOriginOffsetX = 48;
inline constexpr std::size_t kOriginOffsetY = 56;
inline constexpr std::size_t kOtherUnitFactor = 64;
inline constexpr std::size_t kFontWidthFactor = 72;
inline constexpr std::size_t kStandardFontName = 80;
inline constexpr std::size_t kStandardFontNameSize = 32;
inline constexpr std::size_t kWhiteSurface = 112;
inline constexpr std::size_t kBlockInheritance = 114;
static_assert(kBlockInheritance + 2 == kSettingsSize);
}  // namespace settings

enum ImportUnit : std::int16_t { kUnitMillimetres = 0, kUnitInches = 1, kUnitOther = 2 };

// The identification and the default parameters.
SettingsBlock DefaultImportSettings();

struct ImportSettings {
  std::int16_t sheetFormat = 0;
  std::int16_t sheetOrientation = 0;
  std::int16_t dxfUnit = 0;
  double sheetWidth = 0.0;
  double sheetHeight = 0.0;
  double originOffsetX = 0.0;
  double originOffsetY = 0.0;
  double otherUnitFactor = 0.0;
  double fontWidthFactor = 0.0;
  std::string standardFontName;
  bool whiteSurface = false;
  bool blockInheritance = false;
};

ImportSettings ReadImportSettings(ConstBytes block);
void WriteImportSettings(const ImportSettings& values, Bytes block);

}  // namespace kw::dxfk3g
