// What one import takes from the parameters at its start, and how DXF
// numbers become millimetres and radians with it.
#pragma once

#include <string>

#include "CONVERT/DXFK3G/settings_layout.h"
#include "formats/byte_fields.h"

namespace kw::dxfk3g {

struct WorkingValues {
  double importScale = 1.0;  // millimetres per DXF drawing unit
  double originOffsetX = 0.0;
  double originOffsetY = 0.0;
  bool whiteSurface = true;
  bool blockInheritance = false;
  double fontWidthFactor = 1.0;
  std::string standardFontName;
  // The sheet, carried into the file head.
  std::int16_t sheetFormat = 0;
  std::int16_t sheetOrientation = 0;
  double sheetWidth = 0.0;
  double sheetHeight = 0.0;
};

// Millimetres per DXF unit: 1 for millimetres, 25.4 for inches, the user's
// factor for another unit when it is above 0, else 1.
double ImportScaleOf(ConstBytes settings);

// The working values from DXFK3G's settings block.
WorkingValues WorkingValuesFrom(ConstBytes settings);

// Degrees as radians, reduced to one turn; the sign of the angle stays
// (-90 gives -pi/2, 450 gives pi/2).
double ReducedRadians(double degrees);

}  // namespace kw::dxfk3g
