// The program VEKMPG, as the registry, its main() and kwconv take it.
#pragma once

#include "shell/deliverable.h"

namespace kw::vekmpg {

const Deliverable& ProgramDeliverable();

}  // namespace kw::vekmpg
