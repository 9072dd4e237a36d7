// The release-1 sample of curves at slanted, fractional coordinates: a
// garden with a pond, a stream, a terrace, a tree, beds and a pergola, laid
// out on an A4 sheet and turned by 12 degrees about the sheet's centre.
#pragma once

#include <vector>

#include "testkit/legacy_builder.h"

namespace kw::testkit {

// Arcs, sectors, rings, ellipses with their arcs, sectors and rings, both
// parabolas and a Bezier path.
std::vector<LegacyObject> SlantedGarden();

}  // namespace kw::testkit
