// The program DXFK3G, as kwconv and the tests take it: its profile, its
// settings and its conversion.
#pragma once

#include "shell/deliverable.h"

namespace kw::dxfk3g {

const Deliverable& ProgramDeliverable();

}  // namespace kw::dxfk3g
