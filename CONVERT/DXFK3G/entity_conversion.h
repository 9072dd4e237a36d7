// The entities of the ENTITIES section and of block definitions: each
// starts with its keyword as the current pair, reads its groups up to the
// next group 0, looks that up, checks its required groups and writes its
// unit to the current output.
#pragma once

#include <string_view>

#include "CONVERT/DXFK3G/import_context.h"

namespace kw::dxfk3g {

enum class EntityPlace { EntitiesSection, BlockDefinition };

// Converts the current entity, or passes over one that is not converted.
// An ATTDEF writes its attribute block to the target inside a block
// definition and is dropped in the ENTITIES section.
void ConvertEntity(ImportContext& context, EntityPlace place);

// Builds an attribute data block (type 400): the tag in 32 bytes, the text
// (at most 249 characters) with its zero, the length (n + 38) rounded down
// to even with n the text's length (1 for an empty text). Returns its size.
std::size_t BuildAttributeBlock(std::string_view tag, std::string_view text, Bytes block);

inline constexpr std::size_t kLargestAttributeBlock = 286;

}  // namespace kw::dxfk3g
