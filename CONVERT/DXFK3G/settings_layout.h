// DXFK3G's settings block, which is also the whole settings file
// DXFK3G.INF (116 bytes, little-endian): the identification and the import
// parameters.
//
//   offset  width  type      meaning                                      default
//   0       24     char[24]  "KeWr DXF->K3G INF 1.10", zero-padded
//   24      2      i16       sheet format, index into kSheetFormats       1 "DIN A4"
//   26      2      i16       orientation: 0 any, 1 portrait, 2 landscape  1
//   28      2      i16       origin place, index into kOriginPlaces       6 lower left corner
//   30      2      i16       DXF unit: 0 mm, 1 inch, 2 other              0
//   32      8      f64       sheet width in millimetres                   210.0
//   40      8      f64       sheet height in millimetres                  297.0
//   48      8      f64       origin offset x in millimetres               -105.0
//   56      8      f64       origin offset y in millimetres               -148.5
//   64      8      f64       millimetres per DXF unit for "other"         1.0
//   72      8      f64       width factor of the standard font            4/3
//   80      32     char[32]  standard font name, zero-terminated          "DERARUVU"
//   112     2      i16       white drawing surface: 1 white, 0 black      1
//   114     2      i16       inheritance through: 0 layers, 1 blocks      0
//
// The origin offset follows from the sheet size and the origin place; the
// parameter dialog computes it. A block from a file is used only with list
// indexes inside their lists, a unit of 0, 1 or 2, the surface and the
// inheritance 0 or 1, a sheet width and height a free sheet may have, a
// font name of at most 30 characters, and finite numbers elsewhere (the
// other unit and the font's width factor may be any finite number: the
// dialog takes any).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/settings_block.h"

namespace kw::dxfk3g {

inline constexpr std::size_t kSettingsSize = 116;
inline constexpr std::size_t kSheetFormatOffset = 24;
inline constexpr std::size_t kSheetOrientationOffset = 26;
inline constexpr std::size_t kOriginPositionOffset = 28;
inline constexpr std::size_t kDxfUnitOffset = 30;
inline constexpr std::size_t kSheetWidthOffset = 32;
inline constexpr std::size_t kSheetHeightOffset = 40;
inline constexpr std::size_t kOriginOffsetXOffset = 48;
inline constexpr std::size_t kOriginOffsetYOffset = 56;
inline constexpr std::size_t kOtherUnitFactorOffset = 64;
inline constexpr std::size_t kFontWidthFactorOffset = 72;
inline constexpr std::size_t kStandardFontNameOffset = 80;
inline constexpr std::size_t kStandardFontNameWidth = 32;
inline constexpr std::size_t kWhiteSurfaceOffset = 112;
inline constexpr std::size_t kBlockInheritanceOffset = 114;

// The longest standard font name, in characters (bytes of Windows-1252).
inline constexpr std::size_t kStandardFontNameLength = 30;

inline constexpr std::int16_t kMillimetres = 0;
inline constexpr std::int16_t kInches = 1;
inline constexpr std::int16_t kOtherUnit = 2;

// Inheritance of attributes ("Vererbung über:").
inline constexpr std::int16_t kThroughLayers = 0;
inline constexpr std::int16_t kThroughBlocks = 1;

// Whether a block read from a file holds values DXFK3G can work with.
bool SettingsValuesUsable(ConstBytes settings);

inline constexpr SettingsFormat kSettingsFormat{
    .identification = "KeWr DXF->K3G INF 1.10",
    .size = kSettingsSize,
    .valuesUsable = &SettingsValuesUsable,
};

// The identification with "DIN A4" upright, the DXF origin in its lower left
// corner, millimetres, the font "DERARUVU" four thirds wide, a white
// surface and inheritance through layers.
SettingsBlock DefaultSettings();

std::int16_t SheetFormat(ConstBytes settings);
std::int16_t SheetOrientation(ConstBytes settings);
std::int16_t OriginPosition(ConstBytes settings);
std::int16_t DxfUnit(ConstBytes settings);
double SheetWidth(ConstBytes settings);
double SheetHeight(ConstBytes settings);
double OriginOffsetX(ConstBytes settings);
double OriginOffsetY(ConstBytes settings);
double OtherUnitFactor(ConstBytes settings);
double FontWidthFactor(ConstBytes settings);
// The font name's bytes (Windows-1252) up to its terminating zero.
std::string StandardFontName(ConstBytes settings);
std::int16_t WhiteSurface(ConstBytes settings);
std::int16_t BlockInheritance(ConstBytes settings);

void SetSheetFormat(Bytes settings, std::int16_t format);
void SetSheetOrientation(Bytes settings, std::int16_t orientation);
void SetOriginPosition(Bytes settings, std::int16_t position);
void SetDxfUnit(Bytes settings, std::int16_t unit);
void SetSheetWidth(Bytes settings, double millimetres);
void SetSheetHeight(Bytes settings, double millimetres);
void SetOriginOffset(Bytes settings, double x, double y);
void SetOtherUnitFactor(Bytes settings, double millimetres);
void SetFontWidthFactor(Bytes settings, double factor);
// Stores at most kStandardFontNameLength bytes of `name` (Windows-1252),
// zero-filling the rest of the field.
void SetStandardFontName(Bytes settings, std::string_view name);
void SetWhiteSurface(Bytes settings, std::int16_t white);
void SetBlockInheritance(Bytes settings, std::int16_t inheritance);

}  // namespace kw::dxfk3g
