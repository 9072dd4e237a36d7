// Writes the counted tables of a release-3 drawing into one fixed buffer, in
// file order: counts first, then only the used entries, each beginning with
// its name and slot number. Every record starts zeroed, so the bytes after a
// name's terminator are zero.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "formats/byte_fields.h"
#include "formats/file_header.h"
#include "formats/k3g_tables.h"

namespace kw {

// The most a release-3 head with its tables can take: every entry in use.
inline constexpr std::size_t kMaxK3gHeadSize =
    kDrawingHeadSize + k3g::kCountSize + k3g::kMaxZooms * k3g::kZoomRecordSize + k3g::kCountSize +
    k3g::kMaxSystems * k3g::kSystemRecordSize + k3g::kPenCountBlockSize + k3g::kMaxPens * k3g::kPenRecordSize +
    k3g::kCountSize + k3g::kMaxLines * k3g::kLineRecordSize + k3g::kLayerCountBlockSize +
    k3g::kMaxLayers * k3g::kLayerRecordSize;

class K3gTableWriter {
 public:
  // The next `size` bytes, zeroed.
  Bytes Next(std::size_t size);
  // The 686-byte document head, to be filled by the caller.
  Bytes DocumentHead() { return Next(kDrawingHeadSize); }
  // The i16 count of the ZOOM, SYSTEM or LINE table.
  void Count(int count);
  // The PEN count block: the count and the default pen attributes.
  void PenCountBlock(int count, ConstBytes defaultPen);
  // The LAYER count block: the count and the active layer number.
  void LayerCountBlock(int count, std::int16_t activeLayer);
  // A record of `size` bytes with its name (cut to 31 characters) and slot number.
  Bytes Record(std::size_t size, std::string_view name, int slot);

  ConstBytes Written() const { return ConstBytes(bytes_).first(size_); }

 private:
  std::array<std::uint8_t, kMaxK3gHeadSize> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace kw
