/*
 * Describes K2GK3G: a function-local static pairs its profile with ConvertK2gToK3g on first call.
 */
#include "CONVERT/K2GK3G/deliverable.h"

#include "CONVERT/K2GK3G/k2g_to_k3g.h"

namespace kw::k2gk3g {

const Deliverable& ProgramDeliverable() {
  static const Deliverable deliverable{.profile = FindProfile("K2GK3G"), .convertFile = &ConvertK2gToK3g};
  return deliverable;
}

}  // namespace kw::k2gk3g
