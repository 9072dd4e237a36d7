// The head of an MPG drawing as VEKMPG writes it: the MPG identification,
// TotalLength 0 (filled in when all objects are written), the head length
// 796, empty document texts, and fixed values in the drawing settings that
// no converter reads:
//
//   offset width  value
//   734    2      i16 0
//   736    8      double 1.0
//   744    8      double 0.0
//   752    8      double 0.0
//   760    2      i16 0
//   762    2      i16 0
//   764    8      double 0.0
//   772    8      double 0.0
//   780    8      double 0.0
//   788    8      double 0.0
#pragma once

#include "formats/byte_fields.h"

namespace kw::vekmpg {

// Fills `head` (796 bytes) with the head of a new MPG drawing.
void BuildMpgHead(Bytes head);

}  // namespace kw::vekmpg
