// The counter at the right of the status line: units with a full stop as the
// German thousands mark, preceded by "n / " during a folder run.
#pragma once

#include <cstdint>
#include <string>

namespace kw {

// "" when unitCount <= 0; otherwise, for example, "12.345" or "3 / 12.345".
std::string CounterText(std::int32_t unitCount, std::int16_t fileCount);

// The widest text the counter column is measured with.
inline constexpr const char* kCounterMeasureText = "999 / 9.999.999";
// The text whose height is the status line's line height.
inline constexpr const char* kLineMeasureText = "Testtext";

}  // namespace kw
