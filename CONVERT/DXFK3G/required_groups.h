// The check each table entry and entity makes after reading its groups: it
// keeps one flag per group it takes, required ones first, and demands that
// the first `required` flags are set.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

namespace kw::dxfk3g {

inline bool RequireGroups(std::span<const bool> seen, std::size_t required) {
  return required <= seen.size() && std::all_of(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(required),
                                                 [](bool flag) { return flag; });
}

}  // namespace kw::dxfk3g
