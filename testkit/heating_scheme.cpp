#include "testkit/heating_scheme.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "testkit/vek_page_points.h"

namespace kw::testkit {

namespace {

using Point = PagePoint;

Point Polar(Point centre, double radius, double degrees) {
  const double angle = degrees * std::numbers::pi / 180.0;
  return {centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)};
}

// The values of a regular polygon: its points, then its corner count.
std::vector<std::int32_t> WithCount(std::vector<std::int32_t> values, std::int32_t corners) {
  values.push_back(corners);
  return values;
}

VekAttributes Pen(std::uint8_t lineKind, std::uint8_t widthTenths, std::uint8_t layerBit = 1) {
  VekAttributes attributes;
  attributes.layerBit = layerBit;
  attributes.lineKind = lineKind;
  attributes.lineWidthTenths = widthTenths;
  return attributes;
}

// Layers: the sheet, the heating circuit, the oil supply and flue, the
// measuring points and arrows.
const VekAttributes kSheet = Pen(0, 5, 1);
const VekAttributes kCircuit = Pen(0, 5, 2);
const VekAttributes kFittings = Pen(0, 3, 2);
const VekAttributes kOil = Pen(2, 3, 4);
const VekAttributes kMeasuring = Pen(0, 2, 8);
const VekAttributes kHidden = Pen(1, 2, 4);

VekRecordSpec Record(int function, const VekAttributes& attributes, std::vector<std::int32_t> values) {
  return {static_cast<std::uint8_t>(function), attributes, std::move(values)};
}

// A valve on a horizontal pipe: two triangles tip to tip at (x, y).
std::vector<VekRecordSpec> Valve(double x, double y) {
  return {Record(53, kFittings, PageValues({{x - 6, y - 4}, {x - 6, y + 4}, {x, y}})),
          Record(53, kFittings, PageValues({{x + 6, y - 4}, {x + 6, y + 4}, {x, y}}))};
}

}  // namespace

std::vector<VekRecordSpec> HeatingScheme() {
  std::vector<VekRecordSpec> scheme;
  const auto add = [&](VekRecordSpec record) { scheme.push_back(std::move(record)); };
  const auto addAll = [&](std::vector<VekRecordSpec> records) {
    for (VekRecordSpec& record : records) scheme.push_back(std::move(record));
  };

  // The frame, the title block and its cells.
  add(Record(109, kSheet, PageValues({{20, 10}, {200, 10}})));
  add(Record(109, kSheet, PageValues({{200, 10}, {200, 287}})));
  add(Record(109, kSheet, PageValues({{200, 287}, {20, 287}})));
  add(Record(109, kSheet, PageValues({{20, 287}, {20, 10}})));
  // Quadrilaterals store their corners in the order 1, 3, 2, 4.
  add(Record(55, kSheet, PageValues({{110, 257}, {200, 267}, {200, 257}, {110, 267}})));
  add(Record(54, kSheet, PageValues({{110, 267}, {155, 287}, {155, 267}, {110, 287}})));
  add(Record(112, kSheet, PageValues({{110, 277}, {200, 277}})));
  add(Record(112, kSheet, PageValues({{110, 257}, {110, 267}})));

  // The boiler: a contour with rounded upper corners, its burner on the
  // right, the flame inside and its cleaning door swinging out below.
  add(Record(215, kCircuit,
             {Dots(40 * kDotsPerMillimetre), Dots(220 * kDotsPerMillimetre), PathTag(2),
              Dots(40 * kDotsPerMillimetre), Dots(176 * kDotsPerMillimetre), PathTag(1),
              Dots(40 * kDotsPerMillimetre), Dots(172 * kDotsPerMillimetre), Dots(42 * kDotsPerMillimetre),
              Dots(170 * kDotsPerMillimetre), Dots(46 * kDotsPerMillimetre), Dots(170 * kDotsPerMillimetre),
              PathTag(2), Dots(74 * kDotsPerMillimetre), Dots(170 * kDotsPerMillimetre), PathTag(1),
              Dots(78 * kDotsPerMillimetre), Dots(170 * kDotsPerMillimetre), Dots(80 * kDotsPerMillimetre),
              Dots(172 * kDotsPerMillimetre), Dots(80 * kDotsPerMillimetre), Dots(176 * kDotsPerMillimetre),
              PathTag(2), Dots(80 * kDotsPerMillimetre), Dots(220 * kDotsPerMillimetre), PathTag(4)}));
  add(Record(68, kFittings, PageValues({{80, 195}, {74, 201}, {80, 189}, {80, 201}})));
  add(Record(69, kHidden, PageValues({{80, 195}, {100, 200}, Polar({80, 195}, 20, 160), Polar({80, 195}, 20, 200)})));
  add(Record(63, kHidden, PageValues({{45, 220}, {57, 220}, Polar({45, 220}, 12, -60), {57, 220}})));

  // The flow from the boiler up to the radiator, the pump on it with its
  // sense of rotation, a stop valve with stem and handwheel.
  add(Record(52, kCircuit, PageValues({{70, 170}, {70, 90}, {155, 90}, {155, 110}})));
  add(Record(59, kFittings, PageValues({{76, 130}, {64, 130}, {70, 124}, {70, 130}})));
  add(Record(53, kFittings, PageValues({{70, 124}, {64.8, 133}, {75.2, 133}})));
  add(Record(120, kMeasuring,
             PageValues({{70, 130}, {79, 130}, Polar({70, 130}, 9, -30), Polar({70, 130}, 9, 30)})));
  addAll(Valve(115, 90));
  add(Record(133, kFittings, PageValues({{115, 90}, {115, 80}})));
  add(Record(135, kFittings, PageValues({{110, 80}, {120, 80}})));
  // The radiator with its sections.
  add(Record(56, kCircuit, PageValues({{150, 110}, {170, 150}, {170, 110}, {150, 150}})));
  for (const double x : {155.0, 160.0, 165.0}) add(Record(113, kFittings, PageValues({{x, 112}, {x, 148}})));
  // The return under the oil tank back to the boiler, with a check valve.
  add(Record(52, kCircuit, PageValues({{165, 150}, {165, 240}, {60, 240}, {60, 220}})));
  addAll(Valve(110, 240));
  add(Record(132, kFittings, PageValues({{104, 236}, {116, 244}})));

  // Expansion vessel with its membrane, pressure gauge with pointer and dial
  // arrow, thermometer on the return, a junction dot.
  add(Record(51, kFittings, PageValues({{100, 90}, {100, 66}})));
  add(Record(61, kFittings, PageValues({{100, 58}, {108, 58}})));
  add(Record(51, kFittings, PageValues({{92, 58}, {108, 58}})));
  add(Record(51, kFittings, PageValues({{85, 90}, {85, 76}})));
  add(Record(64, kMeasuring, PageValues({{85, 70}, {90, 70}, {91, 70}})));
  add(Record(128, kMeasuring, PageValues({{85, 70}, {87.5, 67.5}})));
  add(Record(118, kMeasuring,
             PageValues({{85, 70}, {88.5, 70}, Polar({85, 70}, 3.5, 200), Polar({85, 70}, 3.5, -20)})));
  add(Record(65, kMeasuring,
             PageValues({{130, 230}, {133, 230}, {135, 230}, Polar({130, 230}, 5, 20), Polar({130, 230}, 5, 160)})));
  add(Record(51, kMeasuring, PageValues({{130, 235}, {130, 240}})));
  add(Record(50, kCircuit, PageValues({{100, 90}})));
  // Flow arrows on the pipes.
  add(Record(117, kMeasuring, PageValues({{130, 84}, {142, 84}})));
  add(Record(115, kMeasuring, PageValues({{130, 246}, {142, 246}})));
  add(Record(128, kMeasuring, PageValues({{171, 200}, {171, 212}})));
  // The boiler's height and width, the radiator's height.
  add(Record(116, kMeasuring, PageValues({{32, 170}, {32, 220}})));
  add(Record(126, kMeasuring, PageValues({{40, 228}, {80, 228}})));
  add(Record(127, kMeasuring, PageValues({{178, 110}, {178, 150}})));

  // The oil tank, double-walled, in its tray; manhole and gauge on top; the
  // oil line through the filter to the burner.
  add(Record(70, kOil, PageValues({{140, 195}, {160, 205}, {158, 203}})));
  add(Record(71, kOil, PageValues({{140, 195}, {163, 209}, {161, 207}, {117, 195}, {163, 195}})));
  add(Record(66, kOil, PageValues({{140, 195}, {144, 195}, {140, 192}})));
  add(Record(67, kOil, PageValues({{103, 197}, {106, 199}})));
  add(Record(136, kOil, PageValues({{120, 197}, {115, 203}, {110, 197}, {106, 197}})));
  add(Record(111, kOil, PageValues({{100, 197}, {86, 197}})));
  add(Record(114, kOil, PageValues({{140, 185}, {140, 175}})));
  add(Record(58, kOil, WithCount(PageValues({{140, 172}, {142.5, 169.5}}), 4)));

  // The flue: up from the boiler, through a bend and a second bend into the
  // chimney, a square shaft, with the draught limiter on it.
  add(Record(110, kHidden, PageValues({{50, 170}, {50, 150}})));
  add(Record(60, kHidden, PageValues({{50, 150}, Polar({40, 150}, 10, 45), {40, 140}, {40, 150}})));
  add(Record(134, kHidden, PageValues({{40, 130}, {30, 130}, {40, 140}, {40, 130}})));
  add(Record(57, kHidden, WithCount(PageValues({{36, 130}, {36, 130}, {30, 124}, {30, 124}}), 4)));
  add(Record(62, kHidden, PageValues({{45, 145}, {48, 145}, {48, 145}, {45, 142}})));
  // The outside sensor of the controller, a hexagon, with its reading.
  add(Record(57, kMeasuring, WithCount(PageValues({{166, 40}, {166, 40}, {160, 40}, {160, 40}}), 6)));
  add(Record(119, kMeasuring, PageValues({{160, 40}, {169, 40}, Polar({160, 40}, 9, 20), Polar({160, 40}, 9, 160)})));
  add(Record(129, kMeasuring, PageValues({{160, 40}, {169, 40}, Polar({160, 40}, 9, 200), Polar({160, 40}, 9, 250)})));
  add(Record(130, kMeasuring, PageValues({{160, 40}, {169, 40}, Polar({160, 40}, 9, 290), Polar({160, 40}, 9, 340)})));
  add(Record(135, kMeasuring, PageValues({{160, 49}, {160, 90}})));

  // Pipe clamps along the pipes, a set of points for each run.
  const std::pair<int, std::vector<Point>> clamps[] = {
      {203, {{70, 100}, {70, 110}}},  {204, {{80, 90}, {90, 90}}},     {205, {{125, 90}, {135, 90}}},
      {206, {{145, 90}, {155, 100}}}, {207, {{165, 160}, {165, 175}}}, {208, {{165, 215}, {165, 230}}},
      {209, {{150, 240}, {140, 240}}}, {210, {{95, 240}, {85, 240}}},  {211, {{75, 240}, {60, 230}}}};
  for (const auto& [function, points] : clamps) {
    std::vector<std::int32_t> values;
    for (const Point& point : points) {
      values.push_back(Dots(point.x * kDotsPerMillimetre));
      values.push_back(Dots(point.y * kDotsPerMillimetre));
    }
    add(Record(function, kFittings, values));
  }
  return scheme;
}

}  // namespace kw::testkit
