// The VEK sample of curves between raster dots: a square with a fountain
// seen from above, its basin, benches, planters and paving, every point a
// fraction of a dot at 300 dots per inch.
#pragma once

#include <vector>

#include "testkit/vek_builder.h"

namespace kw::testkit {

// Circles, arcs, sectors, rings, ellipses with their arcs, sectors and
// rings, an arc with an arrow, an arc by its chord, a Bezier curve and a
// path of lines and Bezier segments.
std::vector<VekRecordSpec> FountainPlan();

}  // namespace kw::testkit
