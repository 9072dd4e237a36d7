// The registry of the programs built: one line per program folder.
#pragma once

#include <span>
#include <string_view>

#include "shell/deliverable.h"

namespace kw {

std::span<const Deliverable* const> BuiltDeliverables();
// The deliverable of that name (any case), or null.
const Deliverable* FindDeliverable(std::string_view name);

}  // namespace kw
