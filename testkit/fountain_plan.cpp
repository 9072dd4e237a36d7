#include "testkit/fountain_plan.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "testkit/vek_page_points.h"

namespace kw::testkit {

namespace {

// The fountain stands at (105.37, 140.53) on the page.
constexpr double kX = 105.37;
constexpr double kY = 140.53;

using Point = PagePoint;

// A point at `radius` from the fountain, or from (dx, dy) off it, in the
// direction `degrees` counted counter-clockwise as seen on the page.
Point Polar(double radius, double degrees, double dx = 0, double dy = 0) {
  const double angle = degrees * std::numbers::pi / 180.0;
  return {kX + dx + radius * std::cos(angle), kY + dy - radius * std::sin(angle)};
}

// A point off the fountain by (dx, dy), dy downward.
Point Off(double dx, double dy) { return {kX + dx, kY + dy}; }

VekRecordSpec Record(int function, std::vector<std::int32_t> values) {
  VekAttributes attributes;
  attributes.lineWidthTenths = 3;
  return {static_cast<std::uint8_t>(function), attributes, std::move(values)};
}

}  // namespace

std::vector<VekRecordSpec> FountainPlan() {
  std::vector<std::int32_t> island = PageValues({Off(-4.3, -2.1)});
  island.push_back(PathTag(2));
  for (const Point& point : {Off(4.3, -2.1)}) {
    island.push_back(Dots(point.x * kDotsPerMillimetre));
    island.push_back(Dots(point.y * kDotsPerMillimetre));
  }
  island.push_back(PathTag(1));
  for (const Point& point : {Off(7.9, -2.1), Off(7.9, 4.6), Off(0, 4.6)}) {
    island.push_back(Dots(point.x * kDotsPerMillimetre));
    island.push_back(Dots(point.y * kDotsPerMillimetre));
  }
  island.push_back(PathTag(1));
  for (const Point& point : {Off(-7.9, 4.6), Off(-7.9, -2.1), Off(-4.3, -2.1)}) {
    island.push_back(Dots(point.x * kDotsPerMillimetre));
    island.push_back(Dots(point.y * kDotsPerMillimetre));
  }
  island.push_back(PathTag(4));

  return {
      // The paving of the square, an oval ring, and the basin's rim, a ring.
      Record(70, PageValues({Off(0, 0), Off(78.4, 58.7), Off(74.6, 54.9)})),
      Record(64, PageValues({Off(0, 0), Polar(33.3, 0), Polar(36.7, 0)})),
      // The island in the basin and the fountain's column on it, its jet
      // spread by the wind, the spray falling back.
      Record(215, island),
      Record(59, PageValues({Polar(3.1, 0), Polar(3.1, 120), Polar(3.1, 240), Off(0, 0)})),
      Record(66, PageValues({Off(0, 0), Polar(14.2, 35), Polar(5.3, 125)})),
      Record(136, PageValues({Off(0, 0), Polar(9.7, 60), Polar(14.9, 40), Polar(17.3, 20)})),
      // The water's flow round the basin.
      Record(118, PageValues({Off(0, 0), Polar(26.9, 200), Polar(26.9, 200), Polar(26.9, 250)})),
      // Benches round the basin: a curved one by its centre, one through
      // three points, one by its chord and a thick one.
      Record(62, PageValues({Off(0, 0), Polar(44.1, 20), Polar(44.1, 20), Polar(44.1, 70)})),
      Record(60, PageValues({Polar(44.1, 110), Polar(44.1, 135), Polar(44.1, 160), Off(0, 0)})),
      Record(134, PageValues({Polar(44.1, 290), Polar(44.1, 320), Polar(44.1, 340), Off(0, 0)})),
      Record(65, PageValues({Off(0, 0), Polar(42.7, 0), Polar(45.9, 0), Polar(1, 200), Polar(1, 250)})),
      // Planters at the corners of the square: a round bed as a sector, an
      // oval one, an oval one against the paving's edge and a half oval one
      // in a low curved wall.
      Record(63, PageValues({Off(-48.3, -28.4), Polar(9.9, 0, -48.3, -28.4), Polar(9.9, 270, -48.3, -28.4),
                         Polar(9.9, 0, -48.3, -28.4)})),
      Record(67, PageValues({Off(48.3, -28.4), Off(57.1, -22.7)})),
      Record(68, PageValues({Off(48.3, 28.4), Off(57.1, 34.1), Off(57.1, 28.4), Off(39.5, 28.4)})),
      Record(69, PageValues({Off(-48.3, 28.4), Off(-39.5, 34.1), Off(-39.5, 28.4), Off(-57.1, 28.4)})),
      Record(71, PageValues({Off(-48.3, 28.4), Off(-37.9, 35.8), Off(-38.7, 35.0), Off(-37.9, 28.4),
                         Off(-58.7, 28.4)})),
  };
}

}  // namespace kw::testkit
