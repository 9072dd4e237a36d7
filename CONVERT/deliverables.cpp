#include "CONVERT/deliverables.h"

#include <array>

#include "CONVERT/K2GK3G/k2g_to_k3g.h"
#include "CONVERT/K2LK3L/k2l_to_k3l.h"
#include "CONVERT/K3LTXT/library_lister.h"
#include "CONVERT/KVGK2G/kvg_to_k2g.h"
#include "CONVERT/KVLK2L/kvl_to_k2l.h"
#include "CONVERT/MPGK2G/mpg_to_k2g.h"
#include "CONVERT/VEKMPG/resolution_dialog.h"
#include "CONVERT/VEKMPG/vek_to_mpg.h"

namespace kw {

std::span<const Deliverable> BuiltDeliverables() {
  static const std::array<Deliverable, 7> deliverables{{
      {FindProfile("K2GK3G"), &ConvertK2gToK3g},
      {FindProfile("K2LK3L"), &ConvertK2lToK3l},
      {FindProfile("K3LTXT"), &ListLibrary},
      {FindProfile("KVGK2G"), &ConvertKvgToK2g},
      {FindProfile("MPGK2G"), &ConvertMpgToK2g},
      {FindProfile("KVLK2L"), &ConvertKvlToK2l},
      {FindProfile("VEKMPG"), &vekmpg::ConvertFile, [](Shell& shell) { vekmpg::ChooseResolution(shell); }},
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
