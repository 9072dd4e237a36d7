#include "CONVERT/deliverables.h"

#include <array>

#include "CONVERT/K2GK3G/k2g_to_k3g.h"

namespace kw {

std::span<const Deliverable> BuiltDeliverables() {
  static const std::array<Deliverable, 1> deliverables{{
      {FindProfile("K2GK3G"), &ConvertK2gToK3g},
  }};
  return deliverables;
}

const Deliverable* FindDeliverable(std::string_view name) {
  const ConverterProfile* profile = FindProfile(name);
  for (const Deliverable& deliverable : BuiltDeliverables())
    if (deliverable.profile == profile && profile != nullptr) return &deliverable;
  return nullptr;
}

}  // namespace kw
