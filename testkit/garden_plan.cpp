#include "testkit/garden_plan.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace kw::testkit {

namespace {

constexpr double kTurn = 12.0 * std::numbers::pi / 180.0;
constexpr double kCentreX = 105.0;
constexpr double kCentreY = 148.5;

// A point of the garden, turned about the centre of the sheet.
LegacySlot At(double x, double y) {
  const double dx = x - kCentreX;
  const double dy = y - kCentreY;
  return PointSlot(kCentreX + dx * std::cos(kTurn) - dy * std::sin(kTurn),
                   kCentreY + dx * std::sin(kTurn) + dy * std::cos(kTurn));
}

LegacySlot Polar(double x, double y, double radius, double degrees) {
  const double angle = degrees * std::numbers::pi / 180.0;
  return At(x + radius * std::cos(angle), y + radius * std::sin(angle));
}

LegacyObject Curve(std::uint16_t type, std::uint16_t layer, std::vector<LegacySlot> slots) {
  LegacyObject object;
  object.type = type;
  object.layer = layer;
  object.lineWidth = 35;
  object.slots = std::move(slots);
  return object;
}

// Layers: water, planting, paved and built parts.
constexpr std::uint16_t kWater = 3;
constexpr std::uint16_t kPlanting = 4;
constexpr std::uint16_t kPaving = 5;

}  // namespace

std::vector<LegacyObject> SlantedGarden() {
  return {
      // The pond with its edging, an island, and the stream running into it.
      Curve(23, kWater, {At(95, 150), At(95, 170), At(130, 150), At(95, 166), At(126, 150)}),
      Curve(20, kWater, {At(100, 152), At(108, 152), At(100, 156.5)}),
      Curve(30, kWater,
            {At(95, 170), At(90, 185), At(110, 195), At(105, 210), At(100, 225), At(120, 230), At(125, 245)}),
      // The lawn's edge round the pond.
      Curve(21, kPlanting, {At(95, 150), At(95, 185), At(150, 150), At(150, 150), At(95, 185)}),
      // The terrace in the lower left corner, a quarter oval, and its low
      // wall; the garden gate's swing.
      Curve(22, kPaving, {At(50, 80), At(50, 110), At(95, 80), At(95, 80), At(50, 110)}),
      Curve(24, kPaving,
            {At(50, 80), At(50, 116), At(101, 80), At(50, 113), At(98, 80), At(101, 80), At(50, 116), At(98, 80),
             At(50, 113)}),
      Curve(14, kPaving, {At(110, 40), At(125, 40), At(125, 40), At(110, 55)}),
      // A tree with its trunk and crown, the hedge round the corner behind it.
      Curve(15, kPlanting, {At(150, 110), At(151.5, 110), At(162, 110)}),
      Curve(16, kPlanting, {At(185, 50), Polar(185, 50, 25, 90), Polar(185, 50, 28, 90), Polar(185, 50, 1, 90),
                            Polar(185, 50, 1, 180)}),
      // The rose bed, a half circle; a bench curving round the corner of
      // the lawn; the bed along the back.
      Curve(12, kPlanting, {At(60, 200), At(80, 200), At(80, 200), At(40, 200)}),
      Curve(13, kPaving, {At(130, 100), At(150, 80), Polar(130, 80, 20, 45), At(130, 80)}),
      Curve(26, kPlanting, {At(30, 235), At(85, 250), At(55, 236)}),
      // The pergola's arch at the end of the stream.
      Curve(25, kPaving, {At(150, 215), At(150, 200), At(138, 190)}),
  };
}

}  // namespace kw::testkit
