/*
 * Collects one entity's group pairs into EntityGroups, stopping at the next group 0 or when the
 * status is set, and then looks up the keyword of the pair where it stopped. ReadEntity, which the
 * converters call, adds the check that every required group was seen.
 */
#include "CONVERT/DXFK3G/entity_groups.h"

namespace kw::dxfk3g {

void ReadGroups(ImportContext& context, EntityGroups& groups) {
  DxfReader& reader = context.reader;
  for (reader.ReadPair(); !context.status.IsSet() && reader.GroupCode() != 0; reader.ReadPair()) {
    const int code = reader.GroupCode();
    // Codes outside 0..99 have no slot in the arrays and are passed over.
    if (code < 0 || code >= 100) continue;
    groups.seen[static_cast<std::size_t>(code)] = true;
    switch (code) {
      case 1: groups.text = std::string(reader.GroupValue()); break;
      case 2: groups.tag = std::string(reader.GroupValue()); break;
      case 3: groups.prompt = std::string(reader.GroupValue()); break;
      case 6: groups.lineType = std::string(reader.GroupValue()); break;
      case 8: groups.layer = std::string(reader.GroupValue()); break;
      case 62: groups.colour = reader.GroupInt(); break;
      default:
        if (code < EntityGroups::kFirstIntegerCode)
          groups.real[static_cast<std::size_t>(code)] = reader.GroupReal();
        else
          groups.integer[static_cast<std::size_t>(code - EntityGroups::kFirstIntegerCode)] = reader.GroupInt();
        break;
    }
  }
  reader.LookUpKeyword();
}

bool ReadEntity(ImportContext& context, EntityGroups& groups, std::initializer_list<int> required,
                DxfStatus incomplete) {
  ReadGroups(context, groups);
  // An error already set is kept, not replaced by `incomplete`.
  if (context.status.IsSet()) return false;
  if (!groups.Has(required)) {
    context.status.Set(incomplete);
    return false;
  }
  return true;
}

}  // namespace kw::dxfk3g
