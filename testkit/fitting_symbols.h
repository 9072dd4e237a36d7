// The symbols of the sample libraries: valves drawn as two triangles tip to
// tip with stem and handwheel, pumps, and pipe fittings (elbows, tees,
// flanges, reducers) and standard parts, each around its own origin at a
// size in millimetres.
#pragma once

#include <vector>

#include "testkit/legacy_builder.h"
#include "testkit/library_builder.h"

namespace kw::testkit {

// Valves and fittings of the release-1 library: lines, arcs, sectors, rings,
// ellipses with their arcs, sectors and rings, parabolas and Bezier paths,
// some of them turned to slanted, fractional coordinates.
std::vector<LegacySymbol> ValveSymbols();

// Valves and a pump of the release-2 library, drawn with lines only.
std::vector<LibrarySymbol> FittingSymbols();

// Pipe fittings and standard parts, drawn with lines; every one but the
// first inserts the first, the cross that marks the insertion point.
std::vector<LibrarySymbol> StandardPartSymbols();

}  // namespace kw::testkit
