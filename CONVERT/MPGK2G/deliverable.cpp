/*
 * Builds MPGK2G's deliverable once, on first use: the profile named MPGK2G, with ConvertMpgToK2g
 * as the file converter.
 */
#include "CONVERT/MPGK2G/deliverable.h"

#include "CONVERT/MPGK2G/mpg_to_k2g.h"

namespace kw::mpgk2g {

const Deliverable& ProgramDeliverable() {
  static const Deliverable deliverable{.profile = FindProfile("MPGK2G"), .convertFile = &ConvertMpgToK2g};
  return deliverable;
}

}  // namespace kw::mpgk2g
