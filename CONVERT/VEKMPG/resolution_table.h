// The raster resolutions a VEK file can be read with. A VEK file gives its
// coordinates in dots of an output device without saying how large a dot
// is; the user chooses it, "300 dpi" at every start of the program.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kw::vekmpg {

inline constexpr int kResolutionCount = 7;
inline constexpr int kStartResolutionIndex = 3;  // 300 dpi

// By resolution index: the dots per inch the user chooses, and the dots per
// centimetre the conversion uses for them.
inline constexpr std::array<int, kResolutionCount> kDotsPerInch{150, 180, 200, 300, 360, 400, 600};
inline constexpr std::array<int, kResolutionCount> kDotsPerCentimetre{59, 71, 79, 118, 142, 157, 236};

// The dots per centimetre of a resolution index; an index outside 0..6 is a
// programming error and stops the program.
int DotsPerCentimetre(int resolutionIndex);

// The index of a resolution given as its decimal dots per inch ("150"), or
// nothing when it is not one of the seven.
std::optional<int> ResolutionIndexOfDpi(std::string_view dpiText);

}  // namespace kw::vekmpg
