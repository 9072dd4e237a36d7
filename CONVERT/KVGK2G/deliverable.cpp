/*
 * Binds the KVGK2G profile to ConvertKvgToK2g as the program's conversion, built once on first
 * use.
 */
#include "CONVERT/KVGK2G/deliverable.h"

#include "CONVERT/KVGK2G/kvg_to_k2g.h"

namespace kw::kvgk2g {

const Deliverable& ProgramDeliverable() {
  static const Deliverable deliverable{.profile = FindProfile("KVGK2G"), .convertFile = &ConvertKvgToK2g};
  return deliverable;
}

}  // namespace kw::kvgk2g
