/*
 * Applies the layer, pen and line-style lookups in that order.
 */
#include "formats/effective_attributes.h"

namespace kw {

EffectiveAttributes ResolveAttributes(const AttributeHead& head, const K3gTables& tables) {
  EffectiveAttributes effective;
  effective.layer = tables.LayerUsed(head.layer) ? head.layer : std::int16_t{0};
  effective.attributes = head.attributes;
  if (head.pen >= 1 && head.pen <= k3g::kMaxPens) effective.attributes = tables.PenReplacement(head.pen);
  const int style = effective.attributes.lineStyle;
  // This check runs after the pen replacement, so a pen's own line style is also reset to solid.
  if (!tables.LineUsed(style) || tables.Line(style).pairCount == 0) effective.attributes.lineStyle = 0;
  return effective;
}

}  // namespace kw
