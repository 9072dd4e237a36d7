// The program K3LTXT, as the registry, its main() and kwconv take it.
#pragma once

#include "shell/deliverable.h"

namespace kw::k3ltxt {

const Deliverable& ProgramDeliverable();

}  // namespace kw::k3ltxt
