// Points of the VEK sample plans: millimetres from the top left corner of
// the page, y downward, stored as raster dots at 300 dots per inch (11.8 to
// the millimetre).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "testkit/vek_builder.h"

namespace kw::testkit {

inline constexpr double kDotsPerMillimetre = 11.8;

struct PagePoint {
  double x;
  double y;
};

// The values of a record: the dots of each point, x before y.
inline std::vector<std::int32_t> PageValues(std::initializer_list<PagePoint> points) {
  std::vector<std::int32_t> values;
  for (const PagePoint& point : points) {
    values.push_back(Dots(point.x * kDotsPerMillimetre));
    values.push_back(Dots(point.y * kDotsPerMillimetre));
  }
  return values;
}

}  // namespace kw::testkit
