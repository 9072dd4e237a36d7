/*
 * Builds DXFK3G's default settings block, and moves the import parameters between the block's
 * fixed offsets and an ImportSettings value. Reading and writing cover the same fields. The origin
 * position is not part of ImportSettings, so only the default block and the dialog set it. Flags
 * are stored as the i16 values 1 or 0.
 */
#include "CONVERT/DXFK3G/import_settings.h"

namespace kw::dxfk3g {

SettingsBlock DefaultImportSettings() {
  // The identification is written first, so the block carries it ahead of the parameters.
  SettingsBlock block(kSettingsFormat);
  block.WriteIdentification();
  // The default origin offsets are minus half the default sheet: -210/2 = -105 and -297/2 =
  // -148.5.
  const ImportSettings defaults{
      .sheetFormat = 1,
      .sheetOrientation = 1,
      .dxfUnit = kUnitMillimetres,
      .sheetWidth = 210.0,
      .sheetHeight = 297.0,
      .originOffsetX = -105.0,
      .originOffsetY = -148.5,
      .otherUnitFactor = 1.0,
      .fontWidthFactor = 4.0 / 3.0,
      .standardFontName = "DERARUVU",
      .whiteSurface = true,
      .blockInheritance = false,
  };
  WriteImportSettings(defaults, block.Data());
  // The origin position is not a field of ImportSettings, so it is set on its own after the other
  // defaults.
  SetI16(block.Data(), settings::kOriginPosition, 6);
  return block;
}

// Any nonzero i16 reads as true for the two flags.
ImportSettings ReadImportSettings(ConstBytes block) {
  using namespace settings;
  return ImportSettings{
      .sheetFormat = GetI16(block, kSheetFormat),
      .sheetOrientation = GetI16(block, kSheetOrientation),
      .dxfUnit = GetI16(block, kDxfUnit),
      .sheetWidth = GetF64(block, kSheetWidth),
      .sheetHeight = GetF64(block, kSheetHeight),
      .originOffsetX = GetF64(block, kOriginOffsetX),
      .originOffsetY = GetF64(block, kOriginOffsetY),
      .otherUnitFactor = GetF64(block, kOtherUnitFactor),
      .fontWidthFactor = GetF64(block, kFontWidthFactor),
      .standardFontName = GetText(block, kStandardFontName, kStandardFontNameSize),
      .whiteSurface = GetI16(block, kWhiteSurface) != 0,
      .blockInheritance = GetI16(block, kBlockInheritance) != 0,
  };
}

void WriteImportSettings(const ImportSettings& values, Bytes block) {
  using namespace settings;
  SetI16(block, kSheetFormat, values.sheetFormat);
  SetI16(block, kSheetOrientation, values.sheetOrientation);
  SetI16(block, kDxfUnit, values.dxfUnit);
  SetF64(block, kSheetWidth, values.sheetWidth);
  SetF64(block, kSheetHeight, values.sheetHeight);
  SetF64(block, kOriginOffsetX, values.originOffsetX);
  SetF64(block, kOriginOffsetY, values.originOffsetY);
  SetF64(block, kOtherUnitFactor, values.otherUnitFactor);
  SetF64(block, kFontWidthFactor, values.fontWidthFactor);
  SetText(block, kStandardFontName, kStandardFontNameSize, values.standardFontName);
  SetI16(block, kWhiteSurface, values.whiteSurface ? 1 : 0);
  SetI16(block, kBlockInheritance, values.blockInheritance ? 1 : 0);
}

}  // namespace kw::dxfk3g
