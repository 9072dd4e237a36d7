/*
 * Reads a release-2 drawing's fixed head and checks its identification, then reads its counted
 * layer records into slots indexed by the layer number each record carries.
 */
#include "formats/k2g_head.h"

#include "formats/file_header.h"

namespace kw::k2g {

bool LoadK2gHead(BinaryFile& source, K2gHead& drawing) {
  if (!source.ReadExact(drawing.head)) return false;
  if (IdentifyKind(drawing.head, TerminatorRule::Required) != FileKind::Release2Drawing) return false;

  const int count = GetI16(drawing.head, kLayerCount);
  if (count < 0 || count > kMaxLayers) return false;
  drawing.layerCount = count;

  // Every slot from 0 to 300 is cleared and stamped with its own number, so slots that no record
  // fills still carry their number.
  for (int slot = 0; slot <= kMaxLayers; ++slot) {
    drawing.layers[slot].fill(0);
    SetI16(drawing.layers[slot], kLayerNumber, static_cast<std::int16_t>(slot));
  }

  LayerRecord record{};
  for (int i = 0; i < count; ++i) {
    if (!source.ReadExact(record)) return false;
    // A record whose first name byte is zero is skipped before its number is checked, so its
    // number may hold anything.
    if (record[0] == 0) continue;
    const int number = GetI16(record, kLayerNumber);
    if (number < 1 || number > kMaxLayers) return false;
    drawing.layers[number] = record;
  }
  return true;
}

}  // namespace kw::k2g
