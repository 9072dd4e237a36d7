// Builds the release-3 head and its five counted tables from a release-2
// head and its layers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/file_header.h"
#include "formats/k2g_head.h"
#include "formats/k3g_tables.h"

namespace kw {

// The most the release-3 head and tables can take: every entry in use.
inline constexpr std::size_t kMaxK3gHeadSize =
    kDrawingHeadSize + k3g::kCountSize + k3g::kMaxZooms * k3g::kZoomRecordSize + k3g::kCountSize +
    k3g::kMaxSystems * k3g::kSystemRecordSize + k3g::kPenCountBlockSize + k3g::kMaxPens * k3g::kPenRecordSize +
    k3g::kCountSize + k3g::kMaxLines * k3g::kLineRecordSize + k3g::kLayerCountBlockSize +
    k3g::kMaxLayers * k3g::kLayerRecordSize;

struct K3gHeadBytes {
  std::array<std::uint8_t, kMaxK3gHeadSize> bytes{};
  std::size_t size = 0;
  ConstBytes Written() const { return ConstBytes(bytes).first(size); }
};

// The release-3 head: the 686-byte document head with the release-3
// identification and head length 686, then the ZOOM, SYSTEM, PEN, LINE and
// LAYER tables holding only the used entries, each numbered by its release-2
// position (layers by their number), so the body's references stay valid.
void BuildK3gHead(const k2g::K2gHead& drawing, K3gHeadBytes& out);

}  // namespace kw
