// Where a VEK point lands on the drawing sheet.
//
// A VEK point counts 1/65536 raster dots from the top left corner of the
// page, y downward. On the sheet that corner lies at (-105, 148.5), the top
// left corner of an A4 portrait sheet centred on the drawing origin, and y
// grows upward:
//   x = X / (R * 6553.6) - 105.0
//   y = -Y / (R * 6553.6) + 148.5
// with R the dots per centimetre (6553.6 = 65536 / 10 turns 1/65536 dots per
// centimetre into millimetres).
#pragma once

#include "base/plane_geometry.h"
#include "formats/vek_file.h"

namespace kw::vekmpg {

class SheetMapping {
 public:
  explicit SheetMapping(int dotsPerCentimetre) : unitsPerMillimetre_(dotsPerCentimetre * 6553.6) {}
  Point operator()(vek::VekPoint point) const {
    return {static_cast<double>(point.x) / unitsPerMillimetre_ - 105.0,
            -static_cast<double>(point.y) / unitsPerMillimetre_ + 148.5};
  }

 private:
  double unitsPerMillimetre_;
};

}  // namespace kw::vekmpg
