// The program KVLK2L, as the registry, its main() and kwconv take it.
#pragma once

#include "shell/deliverable.h"

namespace kw::kvlk2l {

const Deliverable& ProgramDeliverable();

}  // namespace kw::kvlk2l
