// What VEKMPG keeps from its start to its end: the raster resolution chosen
// with F4 ("&Auflösung...") or kwconv's --dpi, "300 dpi" at every start.
#pragma once

#include "CONVERT/VEKMPG/resolution_table.h"
#include "shell/deliverable.h"

namespace kw::vekmpg {

struct VekmpgState : ProgramState {
  int resolutionIndex = kStartResolutionIndex;
};

}  // namespace kw::vekmpg
