// DXFK3G's settings block, which is also the whole settings file
// DXFK3G.INF: 116 bytes, the identification "KeWr DXF->K3G INF 1.10" in
// the first 24 and its 92-byte parameter block after them.
#pragma once

#include <cstddef>

#include "shell/settings_block.h"

namespace kw::dxfk3g {

inline constexpr std::size_t kSettingsSize = 116;

inline constexpr SettingsFormat kSettingsFormat{
    .identification = "KeWr DXF->K3G INF 1.10",
    .size = kSettingsSize,
};

}  // namespace kw::dxfk3g
