// The attributes a drawing object is drawn with, resolved against the tables
// of its drawing: the unit's attribute head, or the attribute head inside a
// text style block, after its pen, layer and line style have been looked up.
#pragma once

#include <cstdint>

#include "formats/entity_record.h"
#include "formats/k3g_reader.h"

namespace kw {

struct EffectiveAttributes {
  std::int16_t layer = 0;    // 0: the default layer
  PenAttributes attributes;  // lineStyle 0: solid
  bool operator==(const EffectiveAttributes&) const = default;
};

// 1. The layer is the head's, or 0 when that LAYER slot is empty.
// 2. A pen number 1..40 replaces fill mode, colours, width and line style by
//    the second attribute set of that PEN slot, named or not (a slot no
//    record was read into holds zeros); 0 keeps the head's own attributes,
//    and so does a number outside 0..40, which names no pen.
// 3. The line style that results becomes 0 when that LINE slot is empty or
//    has no dash pairs.
EffectiveAttributes ResolveAttributes(const AttributeHead& head, const K3gTables& tables);

}  // namespace kw
