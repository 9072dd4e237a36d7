// Floor plans drawn with line objects only, for the release-2 samples: each
// a body whose OBJECT section holds the lines of the plan, its sheet frame
// and title block, all on one layer.
#pragma once

#include <cstdint>

#include "testkit/drawing_builder.h"

namespace kw::testkit {

// A house of 10 by 8 metres with four rooms and a stair, at 1:100 on an A4
// sheet standing upright.
ByteString GroundFloorLines(std::int16_t layer);

// A hall of 30 by 15 metres with two gates, a row of columns, an office
// corner and shelving, at 1:100 on an A3 sheet lying across.
ByteString HallLines(std::int16_t layer);

}  // namespace kw::testkit
