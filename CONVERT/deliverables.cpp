/*
 * Keeps the fixed table of the nine built converter programs and finds one of them by name. The
 * lookup goes through the program's profile: FindProfile resolves the name, and a deliverable
 * matches when it holds that very profile object.
 */
#include "CONVERT/deliverables.h"

#include <array>

#include "CONVERT/DXFK3G/deliverable.h"
#include "CONVERT/K2GK3G/deliverable.h"
#include "CONVERT/K2LK3L/deliverable.h"
#include "CONVERT/K3GDXF/deliverable.h"
#include "CONVERT/K3LTXT/deliverable.h"
#include "CONVERT/KVGK2G/deliverable.h"
#include "CONVERT/KVLK2L/deliverable.h"
#include "CONVERT/MPGK2G/deliverable.h"
#include "CONVERT/VEKMPG/deliverable.h"

namespace kw {

std::span<const Deliverable* const> BuiltDeliverables() {
  // The array is built once, on the first call, and the returned span points into it, so the span
  // stays valid for the rest of the run.
  static const std::array deliverables{
      &k2gk3g::ProgramDeliverable(), &k2lk3l::ProgramDeliverable(), &k3ltxt::ProgramDeliverable(),
      &kvgk2g::ProgramDeliverable(), &mpgk2g::ProgramDeliverable(), &kvlk2l::ProgramDeliverable(),
      &vekmpg::ProgramDeliverable(), &k3gdxf::ProgramDeliverable(), &dxfk3g::ProgramDeliverable(),
  };
  return deliverables;
}

const Deliverable* FindDeliverable(std::string_view name) {
  // A null profile fails the test for every entry, so an unknown name gives null.
  const ConverterProfile* profile = FindProfile(name);
  for (const Deliverable* deliverable : BuiltDeliverables())
    if (profile != nullptr && deliverable->profile == profile) return deliverable;
  return nullptr;
}

}  // namespace kw
