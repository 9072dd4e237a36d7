#include "CONVERT/DXFK3G/working_values.h"

#include <cmath>

namespace kw::dxfk3g {

double ImportScaleOf(const ImportSettings& settings) {
  switch (settings.dxfUnit) {
    case kUnitInches: return 25.4;
    case kUnitOther: return settings.otherUnitFactor > 0.0 ? settings.otherUnitFactor : 1.0;
    default: return 1.0;
  }
}

WorkingValues WorkingValuesFrom(const ImportSettings& settings) {
  return WorkingValues{
      .importScale = ImportScaleOf(settings),
      .originOffsetX = settings.originOffsetX,
      .originOffsetY = settings.originOffsetY,
      .whiteSurface = settings.whiteSurface,
      .blockInheritance = settings.blockInheritance,
      .fontWidthFactor = settings.fontWidthFactor,
      .standardFontName = settings.standardFontName,
      .sheetFormat = settings.sheetFormat,
      .sheetOrientation = settings.sheetOrientation,
      .sheetWidth = settings.sheetWidth,
      .sheetHeight = settings.sheetHeight,
  };
}

double ReducedRadians(double degrees) { return std::fmod(degrees * 0.01745329251994, 6.283185307179586); }

}  // namespace kw::dxfk3g
