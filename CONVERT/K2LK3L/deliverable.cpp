/*
 * Describes K2LK3L: a function-local static pairs its profile with ConvertK2lToK3l on first call.
 */
#include "CONVERT/K2LK3L/deliverable.h"

#include "CONVERT/K2LK3L/k2l_to_k3l.h"

namespace kw::k2lk3l {

const Deliverable& ProgramDeliverable() {
  static const Deliverable deliverable{.profile = FindProfile("K2LK3L"), .convertFile = &ConvertK2lToK3l};
  return deliverable;
}

}  // namespace kw::k2lk3l
