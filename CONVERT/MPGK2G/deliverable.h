// The program MPGK2G, as the registry, its main() and kwconv take it.
#pragma once

#include "shell/deliverable.h"

namespace kw::mpgk2g {

const Deliverable& ProgramDeliverable();

}  // namespace kw::mpgk2g
