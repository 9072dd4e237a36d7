// The program K2GK3G, as the registry, its main() and kwconv take it.
#pragma once

#include "shell/deliverable.h"

namespace kw::k2gk3g {

const Deliverable& ProgramDeliverable();

}  // namespace kw::k2gk3g
