// The program KVGK2G, as the registry, its main() and kwconv take it.
#pragma once

#include "shell/deliverable.h"

namespace kw::kvgk2g {

const Deliverable& ProgramDeliverable();

}  // namespace kw::kvgk2g
