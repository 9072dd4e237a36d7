/*
 * Hands out zeroed fixed-size pieces of one buffer in the order they are requested. The buffer is
 * sized for the largest possible release-3 head with every table full. Callers request the pieces
 * in file order and take the result from Written.
 */
#include "formats/k3g_table_writer.h"

#include <algorithm>

namespace kw {

Bytes K3gTableWriter::Next(std::size_t size) {
  // The request is checked against the buffer length before any byte is touched.
  CheckField(bytes_.size(), size_, size);
  Bytes next = Bytes(bytes_).subspan(size_, size);
  std::fill(next.begin(), next.end(), std::uint8_t{0});
  // size_ only grows, so Written always covers every piece handed out.
  size_ += size;
  return next;
}

void K3gTableWriter::Count(int count) { SetI16(Next(k3g::kCountSize), 0, static_cast<std::int16_t>(count)); }

void K3gTableWriter::PenCountBlock(int count, ConstBytes defaultPen) {
  Bytes block = Next(k3g::kPenCountBlockSize);
  SetI16(block, 0, static_cast<std::int16_t>(count));
  // The 20 default attribute bytes follow the i16 count: 2 + 20 fill the whole 22-byte block.
  CopyField(defaultPen, 0, block, k3g::kPenDefaultAttributes, k3g::kPenAttributesSize);
}

void K3gTableWriter::LayerCountBlock(int count, std::int16_t activeLayer) {
  Bytes block = Next(k3g::kLayerCountBlockSize);
  SetI16(block, 0, static_cast<std::int16_t>(count));
  SetI16(block, k3g::kLayerActive, activeLayer);
}

Bytes K3gTableWriter::Record(std::size_t size, std::string_view name, int slot) {
  Bytes record = Next(size);
  SetText(record, 0, k3g::kNameSize, name);
  // The slot number goes to byte 32 as an i16, where the reader looks for it.
  SetI16(record, k3g::kSlotOffset, static_cast<std::int16_t>(slot));
  return record;
}

}  // namespace kw
