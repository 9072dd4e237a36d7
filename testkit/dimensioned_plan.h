// A sample drawing rich in what carries text: a room with its walls, a door
// and windows inserted from blocks with attributes, linear, angular and arc
// dimensions in several modes, labels and free texts with umlauts, degree
// and percent signs.
#pragma once

#include "testkit/drawing_builder.h"

namespace kw::testkit {

Release2Drawing DimensionedPlan();

}  // namespace kw::testkit
