/*
 * Binds the KVLK2L profile to ConvertKvlToK2l as the program's conversion, built once on first
 * use.
 */
#include "CONVERT/KVLK2L/deliverable.h"

#include "CONVERT/KVLK2L/kvl_to_k2l.h"

namespace kw::kvlk2l {

const Deliverable& ProgramDeliverable() {
  static const Deliverable deliverable{.profile = FindProfile("KVLK2L"), .convertFile = &ConvertKvlToK2l};
  return deliverable;
}

}  // namespace kw::kvlk2l
