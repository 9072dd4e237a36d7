/*
 * Binds the K3LTXT profile to ListLibrary as the program's conversion, built once on first use.
 */
#include "CONVERT/K3LTXT/deliverable.h"

#include "CONVERT/K3LTXT/library_lister.h"

namespace kw::k3ltxt {

const Deliverable& ProgramDeliverable() {
  static const Deliverable deliverable{.profile = FindProfile("K3LTXT"), .convertFile = &ListLibrary};
  return deliverable;
}

}  // namespace kw::k3ltxt
