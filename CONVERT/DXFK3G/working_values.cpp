/*
 * Derives one import's working values from the settings block and converts degrees to radians.
 */
#include "CONVERT/DXFK3G/working_values.h"

#include <cmath>

namespace kw::dxfk3g {

double ImportScaleOf(ConstBytes settings) {
  switch (DxfUnit(settings)) {
    case kInches: return 25.4;
    // A factor of zero or below falls back to 1, so sizes are never scaled to zero or below.
    case kOtherUnit: return OtherUnitFactor(settings) > 0.0 ? OtherUnitFactor(settings) : 1.0;
    default: return 1.0;
  }
}

WorkingValues WorkingValuesFrom(ConstBytes settings) {
  return WorkingValues{
      .importScale = ImportScaleOf(settings),
      .originOffsetX = OriginOffsetX(settings),
      .originOffsetY = OriginOffsetY(settings),
      .whiteSurface = WhiteSurface(settings) != 0,
      .blockInheritance = BlockInheritance(settings) != 0,
      .fontWidthFactor = FontWidthFactor(settings),
      .standardFontName = StandardFontName(settings),
      .sheetFormat = SheetFormat(settings),
      .sheetOrientation = SheetOrientation(settings),
      .sheetWidth = SheetWidth(settings),
      .sheetHeight = SheetHeight(settings),
  };
}

// fmod keeps the sign of the dividend, so -370 degrees gives about -0.1745 (-10°), not about 6.11.
double ReducedRadians(double degrees) { return std::fmod(degrees * 0.01745329251994, 6.283185307179586); }

}  // namespace kw::dxfk3g
