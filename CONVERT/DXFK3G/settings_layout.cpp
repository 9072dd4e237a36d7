/*
 * Reads and writes the settings block's fields at fixed offsets, builds the default block and
 * decides whether a block read from a file holds usable values. Each getter and setter takes a
 * byte span of the block and touches only its own field, so fields can be changed in any order.
 * SettingsValuesUsable is the check that kSettingsFormat points to for accepting or rejecting a
 * loaded block.
 */
#include "CONVERT/DXFK3G/settings_layout.h"

#include <cmath>

#include "CONVERT/DXFK3G/sheet_formats.h"

namespace kw::dxfk3g {

namespace {

// True only for 0 to count - 1; for example, index 9 against the 9 origin places is out.
bool IndexIn(std::int16_t index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

}  // namespace

SettingsBlock DefaultSettings() {
  SettingsBlock settings(kSettingsFormat);
  const Bytes bytes = settings.Data();
  SetSheetFormat(bytes, kDinA4);
  SetSheetOrientation(bytes, kPortrait);
  SetSheetWidth(bytes, 210.0);
  SetSheetHeight(bytes, 297.0);
  SetOriginPosition(bytes, kLowerLeftCorner);
  SetDxfUnit(bytes, kMillimetres);
  // The offset follows from DIN A4 upright with the origin in the lower left corner: (-0.5 · 210,
  // -0.5 · 297) = (-105, -148.5).
  SetOriginOffset(bytes, -105.0, -148.5);
  SetOtherUnitFactor(bytes, 1.0);
  SetStandardFontName(bytes, "DERARUVU");
  SetFontWidthFactor(bytes, 4.0 / 3.0);
  SetWhiteSurface(bytes, 1);
  SetBlockInheritance(bytes, kThroughLayers);
  return settings;
}

std::int16_t SheetFormat(ConstBytes settings) { return GetI16(settings, kSheetFormatOffset); }
std::int16_t SheetOrientation(ConstBytes settings) { return GetI16(settings, kSheetOrientationOffset); }
std::int16_t OriginPosition(ConstBytes settings) { return GetI16(settings, kOriginPositionOffset); }
std::int16_t DxfUnit(ConstBytes settings) { return GetI16(settings, kDxfUnitOffset); }
double SheetWidth(ConstBytes settings) { return GetF64(settings, kSheetWidthOffset); }
double SheetHeight(ConstBytes settings) { return GetF64(settings, kSheetHeightOffset); }
double OriginOffsetX(ConstBytes settings) { return GetF64(settings, kOriginOffsetXOffset); }
double OriginOffsetY(ConstBytes settings) { return GetF64(settings, kOriginOffsetYOffset); }
double OtherUnitFactor(ConstBytes settings) { return GetF64(settings, kOtherUnitFactorOffset); }
double FontWidthFactor(ConstBytes settings) { return GetF64(settings, kFontWidthFactorOffset); }
std::string StandardFontName(ConstBytes settings) {
  return GetText(settings, kStandardFontNameOffset, kStandardFontNameWidth);
}
std::int16_t WhiteSurface(ConstBytes settings) { return GetI16(settings, kWhiteSurfaceOffset); }
std::int16_t BlockInheritance(ConstBytes settings) { return GetI16(settings, kBlockInheritanceOffset); }

void SetSheetFormat(Bytes settings, std::int16_t format) { SetI16(settings, kSheetFormatOffset, format); }
void SetSheetOrientation(Bytes settings, std::int16_t orientation) {
  SetI16(settings, kSheetOrientationOffset, orientation);
}
void SetOriginPosition(Bytes settings, std::int16_t position) { SetI16(settings, kOriginPositionOffset, position); }
void SetDxfUnit(Bytes settings, std::int16_t unit) { SetI16(settings, kDxfUnitOffset, unit); }
void SetSheetWidth(Bytes settings, double millimetres) { SetF64(settings, kSheetWidthOffset, millimetres); }
void SetSheetHeight(Bytes settings, double millimetres) { SetF64(settings, kSheetHeightOffset, millimetres); }
// Both coordinates are set together because they come from one origin place and one sheet size.
void SetOriginOffset(Bytes settings, double x, double y) {
  SetF64(settings, kOriginOffsetXOffset, x);
  SetF64(settings, kOriginOffsetYOffset, y);
}
void SetOtherUnitFactor(Bytes settings, double millimetres) { SetF64(settings, kOtherUnitFactorOffset, millimetres); }
void SetFontWidthFactor(Bytes settings, double factor) { SetF64(settings, kFontWidthFactorOffset, factor); }
void SetStandardFontName(Bytes settings, std::string_view name) {
  // Cuts the name to 30 bytes, so the 32-byte field keeps room for its terminating zero; a
  // 35-character name keeps only its first 30.
  SetText(settings, kStandardFontNameOffset, kStandardFontNameWidth, name.substr(0, kStandardFontNameLength));
}
void SetWhiteSurface(Bytes settings, std::int16_t white) { SetI16(settings, kWhiteSurfaceOffset, white); }
void SetBlockInheritance(Bytes settings, std::int16_t inheritance) {
  SetI16(settings, kBlockInheritanceOffset, inheritance);
}

bool SettingsValuesUsable(ConstBytes settings) {
  const std::int16_t white = WhiteSurface(settings);
  const std::int16_t inheritance = BlockInheritance(settings);
  // Each index must lie inside its list and the unit within 0 to 2. The width must lie from 1e-10
  // to 4000 mm and the height likewise, so a listed sheet such as DIN A0 (841 × 1189) also passes.
  // The other reals need only be finite, so a NaN origin offset rejects the whole block. A name
  // read back longer than 30 bytes is rejected, even though the field could hold it.
  return IndexIn(SheetFormat(settings), kSheetFormats.size()) &&
         IndexIn(SheetOrientation(settings), kOrientationNames.size()) &&
         IndexIn(OriginPosition(settings), kOriginPlaces.size()) && DxfUnit(settings) >= kMillimetres &&
         DxfUnit(settings) <= kOtherUnit && FreeWidthAllowed(SheetWidth(settings)) &&
         FreeHeightAllowed(SheetHeight(settings)) && std::isfinite(OriginOffsetX(settings)) &&
         std::isfinite(OriginOffsetY(settings)) && std::isfinite(OtherUnitFactor(settings)) &&
         std::isfinite(FontWidthFactor(settings)) &&
         StandardFontName(settings).size() <= kStandardFontNameLength && (white == 0 || white == 1) &&
         (inheritance == kThroughLayers || inheritance == kThroughBlocks);
}

}  // namespace kw::dxfk3g
