// The program K2LK3L, as the registry, its main() and kwconv take it.
#pragma once

#include "shell/deliverable.h"

namespace kw::k2lk3l {

const Deliverable& ProgramDeliverable();

}  // namespace kw::k2lk3l
