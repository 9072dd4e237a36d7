#include "testkit/workshop_plan.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

#include "shell/windows1252.h"

namespace kw::testkit {

namespace {

// The plan is drawn in metres at 1:50; the inner corner of the wall with the
// gate lies at (48, 95) on the sheet.
constexpr double kPlanX = 48.0;
constexpr double kPlanY = 95.0;
constexpr double kSheetPerMetre = 20.0;

// A point of the plan.
LegacySlot At(double x, double y, std::uint16_t flags = 0) {
  return PointSlot(kPlanX + kSheetPerMetre * x, kPlanY + kSheetPerMetre * y, flags);
}

// A point of the plan at `radius` metres from (x, y), in the direction `degrees`.
LegacySlot Polar(double x, double y, double radius, double degrees) {
  const double angle = degrees * std::numbers::pi / 180.0;
  return At(x + radius * std::cos(angle), y + radius * std::sin(angle));
}

// A point of the plan on the axis-parallel ellipse around (x, y) with the
// semi-axes a and b, at the parameter angle `degrees`.
LegacySlot OnEllipse(double x, double y, double a, double b, double degrees) {
  const double angle = degrees * std::numbers::pi / 180.0;
  return At(x + a * std::cos(angle), y + b * std::sin(angle));
}

// A point of the sheet, in millimetres.
LegacySlot Sheet(double x, double y) { return PointSlot(x, y); }

struct Pen {
  std::uint16_t layer = 0;
  DrawColor color;
  std::uint16_t lineStyle = 1;
  std::int16_t lineWidth = 25;
  std::uint16_t fillMode = 0;
};

constexpr DrawColor kBlack{0, 0, 0, 0};
constexpr DrawColor kBlue{0, 0, 255, 0};
constexpr DrawColor kGreen{0, 160, 0, 0};

// Layers: walls, doors and windows, fittings, dimensions, texts, the sheet.
constexpr Pen kWall{0, kBlack, 1, 50};
constexpr Pen kOpening{1, kBlack, 2, 25};
constexpr Pen kFitting{2, kBlue, 2, 25};
constexpr Pen kOverhead{2, kBlue, 3, 25};    // hood above the welding table
constexpr Pen kCable{2, kBlue, 4, 18};       // welding cable
constexpr Pen kAxis{2, kBlue, 5, 18};        // centre lines
constexpr Pen kHose{2, kBlue, 6, 18};        // compressed-air hose
constexpr Pen kVehicle{2, kBlue, 7, 25};     // the car standing in the bay
constexpr Pen kCurtain{2, kBlue, 8, 25};     // welding curtain
constexpr Pen kCraneRange{2, kBlue, 9, 18};  // reach of the wall crane
constexpr Pen kExtension{2, kBlue, 10, 18};  // extension cable
constexpr Pen kAnchors{2, kBlue, 0, 25};     // points have no line
constexpr Pen kDimension{3, kGreen, 1, 18};
constexpr Pen kText{4, kBlack, 1, 25};
constexpr Pen kSheet{5, kBlack, 1, 50};

LegacyObject Drawn(std::uint16_t type, const Pen& pen, std::vector<LegacySlot> slots) {
  LegacyObject object;
  object.type = type;
  object.layer = pen.layer;
  object.lineColor = pen.color;
  object.secondColor = pen.color;  // the text colour of annotations
  object.fillColor = pen.color;
  object.fillMode = pen.fillMode;
  object.lineStyle = pen.lineStyle;
  object.lineWidth = pen.lineWidth;
  object.slots = std::move(slots);
  return object;
}

Pen Filled(Pen pen, std::uint16_t fillMode) {
  pen.fillMode = fillMode;
  return pen;
}

LegacyObject Polyline(const Pen& pen, std::vector<std::pair<double, double>> points) {
  std::vector<LegacySlot> slots;
  for (const auto& [x, y] : points) slots.push_back(At(x, y));
  return Drawn(4, pen, std::move(slots));
}

// Separate lines of the plan, each (x1, y1, x2, y2).
LegacyObject Lines(const Pen& pen, std::vector<std::array<double, 4>> lines) {
  std::vector<LegacySlot> slots;
  for (const auto& [x1, y1, x2, y2] : lines) {
    slots.push_back(At(x1, y1));
    slots.push_back(At(x2, y2));
  }
  return Drawn(3, pen, std::move(slots));
}

// A text at a sheet position, `height` millimetres high: its first 15
// characters in the text slot, the rest in continuation slots.
LegacyObject Text(double x, double y, double height, std::string_view utf8) {
  const std::string text = EncodeWindows1252(utf8);
  std::vector<LegacySlot> slots{Sheet(x, y), Sheet(height / 20.0, 0), Sheet(0, height / 20.0)};
  constexpr std::size_t kSlotText = 15;
  for (std::size_t at = 0; at < text.size(); at += kSlotText)
    slots.push_back(TextSlot(std::string_view(text).substr(at, kSlotText), at == 0 ? 0 : 0x40));
  slots.push_back(TextSlot(""));
  return Drawn(60, kText, std::move(slots));
}

// Dimensions: 3.5 mm texts, 2.5 mm tolerances, both extension lines,
// arrows inside at both ends; labels: the text heights only.
const LegacySlot kDimensionStyle = ParameterSlot({350, 250, 0, 1, 1, 3, 1, 3});
const LegacySlot kLabelStyle = ParameterSlot({350, 250, 0, 0, 0, 0, 0, 0});

std::vector<LegacyObject> Walls() {
  return {
      // Inner and outer faces of the outer walls, open at the gate and the windows.
      Polyline(kWall, {{4, 0}, {7, 0}, {7, 1}}),
      Polyline(kWall, {{7, 2.5}, {7, 6.5}, {3, 6.5}}),
      Polyline(kWall, {{1.5, 6.5}, {0, 6.5}, {0, 0}, {1, 0}}),
      Polyline(kWall, {{4, -0.3}, {7.3, -0.3}, {7.3, 1}}),
      Polyline(kWall, {{7.3, 2.5}, {7.3, 6.8}, {3, 6.8}}),
      Polyline(kWall, {{1.5, 6.8}, {-0.3, 6.8}, {-0.3, -0.3}, {1, -0.3}}),
      // The office partition, open at its door.
      Polyline(kWall, {{5, 6.5}, {5, 5.7}}),
      Polyline(kWall, {{5, 4.8}, {5, 4.5}, {7, 4.5}}),
      Polyline(kWall, {{5.12, 6.5}, {5.12, 5.7}}),
      Polyline(kWall, {{5.12, 4.8}, {5.12, 4.62}, {7, 4.62}}),
  };
}

std::vector<LegacyObject> DoorsAndWindows() {
  return {
      // Jambs of the openings and the two panes of each window.
      Lines(kOpening, {{1, 0, 1, -0.3},
                       {4, 0, 4, -0.3},
                       {5, 5.7, 5.12, 5.7},
                       {5, 4.8, 5.12, 4.8},
                       {1.5, 6.5, 1.5, 6.8},
                       {3, 6.5, 3, 6.8},
                       {1.5, 6.62, 3, 6.62},
                       {1.5, 6.68, 3, 6.68},
                       {7, 1, 7.3, 1},
                       {7, 2.5, 7.3, 2.5},
                       {7.12, 1, 7.12, 2.5},
                       {7.18, 1, 7.18, 2.5}}),
      // The gate of two wings, open: the left wing's arc counter-clockwise
      // from its centre, the right wing's through three points.
      Drawn(1, kOpening, {At(1, 0), At(1, 1.5)}),
      Drawn(1, kOpening, {At(4, 0), At(4, 1.5)}),
      Drawn(12, kOpening, {At(1, 0), At(2.5, 0), At(2.5, 0), At(1, 1.5)}),
      Drawn(13, kOpening, {At(2.5, 0), At(4, 1.5), Polar(4, 0, 1.5, 135), At(4, 0)}),
      // The office door, its swing a sector.
      Drawn(14, kOpening, {At(5, 4.8), At(5, 5.7), At(5, 5.7), At(4.1, 4.8)}),
      // The drive in front of the gate, broken off.
      Lines(kFitting, {{1, -0.3, 1, -2}, {4, -0.3, 4, -2}}),
      Drawn(2, kFitting, {At(0.6, -2), At(4.4, -2), PointSlot(2.5, 0)}),
  };
}

std::vector<LegacyObject> Fittings() {
  // The car in the bay: its body with rounded ends, windscreen and rear window.
  const LegacyObject car = Drawn(32, kVehicle,
                                 {At(1.6, 2.0),
                                  At(1.6, 5.5, 2),
                                  At(1.6, 5.85, 4),
                                  At(1.9, 6.0, 5),
                                  At(2.5, 6.0, 6),
                                  At(3.1, 6.0, 4),
                                  At(3.4, 5.85, 5),
                                  At(3.4, 5.5, 6),
                                  At(3.4, 2.0, 2),
                                  At(3.4, 1.75, 4),
                                  At(3.1, 1.7, 5),
                                  At(2.5, 1.7, 6),
                                  At(1.9, 1.7, 4),
                                  At(1.6, 1.75, 5),
                                  At(1.6, 2.0, 6),
                                  At(1.8, 4.6, 1),
                                  At(3.2, 4.6, 2),
                                  At(3.0, 4.1, 2),
                                  At(2.0, 4.1, 2),
                                  At(1.9, 2.3, 1),
                                  At(3.1, 2.3, 2),
                                  At(3.0, 2.6, 2),
                                  At(2.0, 2.6, 2)});
  return {
      car,
      // Workbench along the left wall, the wash basin in the corner: its rim
      // half an ellipse on the wall, its bowl an ellipse.
      Drawn(6, kFitting, {At(0, 2.6), At(0.8, 2.6), At(0.8, 4.6), At(0, 4.6)}),
      Drawn(21, kFitting, {At(0, 5.95), At(0, 6.25), At(0.4, 5.95), At(0, 5.65), At(0, 6.25)}),
      Drawn(20, kFitting, {At(0.18, 5.95), At(0.33, 5.95), At(0.18, 6.17)}),
      // The parts washer below the window, an oval tub.
      Drawn(23, kFitting, {At(3.9, 6.05), At(3.9, 6.35), At(4.45, 6.05), At(3.9, 6.27), At(4.37, 6.05)}),
      // Wall crane by the gate: its anchors in the wall, the reach of its
      // hook and the arrow of its swing.
      Drawn(40, kAnchors, {At(-0.1, 1.3), At(-0.1, 1.7), At(-0.2, 1.5)}),
      Drawn(16, kCraneRange,
            {At(0, 1.5), Polar(0, 1.5, 0.25, 0), Polar(0, 1.5, 0.9, 0), Polar(0, 1.5, 1, -60), Polar(0, 1.5, 1, 60)}),
      Drawn(51, kFitting,
            {At(0, 1.5), Polar(0, 1.5, 0.6, -45), Polar(0, 1.5, 0.6, -45), Polar(0, 1.5, 0.6, 45), At(0, 1.5),
             ParameterSlot({0, 0, 0, 0, 0, 5, 0, 12})}),
      // Welding place: a square table, its exhaust hood above, the curtain
      // around it and the cable from the wall.
      Drawn(7, kFitting, {At(6.1, 0.9), At(6.6, 1.4), At(6.6, 1.4), PolygonSlot(4)}),
      Drawn(25, kOverhead, {At(6.1, 1.3), At(6.1, 0.9), At(5.65, 0.45)}),
      Drawn(24, kCurtain,
            {At(6.1, 0.9), At(6.1, 1.75), At(7.1, 0.9), At(6.1, 1.7), At(7.05, 0.9),
             OnEllipse(6.1, 0.9, 1, 0.85, 90), OnEllipse(6.1, 0.9, 1, 0.85, 200), OnEllipse(6.1, 0.9, 0.95, 0.8, 90),
             OnEllipse(6.1, 0.9, 0.95, 0.8, 200)}),
      Drawn(26, kCable, {At(7, 0.3), At(6.6, 0.9), At(6.85, 0.75)}),
      // Pillar drill: a hexagonal foot and its column, with the air hose
      // from the right wall.
      Drawn(8, kFitting, {At(4.5, 3.2), At(4.85, 3.2), At(4.5, 3.2), At(4.85, 3.2), At(4.5, 3.2), PolygonSlot(6)}),
      Drawn(10, kFitting, {At(4.5, 3.2), At(4.6, 3.2)}),
      Drawn(30, kHose,
            {At(7, 3.4), At(6.5, 3.7), At(6.2, 2.9), At(5.7, 3.1), At(5.4, 3.25), At(5.2, 3.5), At(4.9, 3.35)}),
      // The extension cable from the workbench to the car.
      Drawn(31, kExtension, {At(0.8, 3.4), At(1.1, 3.1), At(1.3, 3.5), At(1.6, 3.2)}),
      // A floor drain and the level mark.
      Drawn(15, Filled(kFitting, 1), {At(3.7, 0.5), At(3.78, 0.5), At(3.85, 0.5)}),
      Drawn(5, Filled(kFitting, 2), {At(4.3, 1.2), At(4.15, 1.4), At(4.45, 1.4)}),
      // In the office a round table with its centre lines and a corner desk.
      Drawn(11, kFitting, {At(6.35, 5.35), At(6.0, 5.7), At(5.65, 5.35), At(6.0, 5.35)}),
      Drawn(1, kAxis, {At(5.55, 5.35), At(6.45, 5.35)}),
      Drawn(1, kAxis, {At(6.0, 4.9), At(6.0, 5.8)}),
      Drawn(22, kFitting, {At(7, 6.5), At(6.2, 6.5), At(7, 5.9), At(7, 5.9), At(6.2, 6.5)}),
  };
}

std::vector<LegacyObject> Annotations() {
  return {
      // Outer width over the top wall, outer depth along the left wall.
      Drawn(52, kDimension,
            {At(-0.3, 6.8), At(7.3, 6.8), At(-0.3, 7.5), At(-0.3, 7.5), At(3.05, 7.5), At(3.05, 7.5), kDimensionStyle,
             TextSlot(""), TextSlot("7,60"), TextSlot(" m"), TextSlot("+0,02"), TextSlot("-0,01")}),
      Drawn(52, kDimension,
            {At(-0.3, -0.3), At(-0.3, 6.8), At(-0.9, -0.3), At(-0.9, -0.3), At(-0.9, 2.95), At(-0.9, 2.95),
             kDimensionStyle, TextSlot(""), TextSlot("7,10"), TextSlot(" m"), TextSlot(""), TextSlot("")}),
      // The opening angle of the left wing and the path of the right one.
      Drawn(53, kDimension,
            {At(1, 0), At(1.9, 0), At(1, 0.9), Polar(1, 0, 0.9, 45), At(1, 0), At(1, 0), Polar(1, 0, 0.95, 45),
             At(1, 0), At(1, 0), kDimensionStyle, TextSlot(""), TextSlot("90"), TextSlot("\xB0"), TextSlot(""),
             TextSlot("")}),
      Drawn(54, kDimension,
            {At(4, 0), At(2.5, 0), At(4, 1.5), At(2.5, 0), Polar(4, 0, 1.75, 135), At(4, 0), At(4, 0),
             Polar(4, 0, 1.8, 135), At(4, 0), At(4, 0), kDimensionStyle, TextSlot(""), TextSlot("2,36"),
             TextSlot(" m"), TextSlot(""), TextSlot("")}),
      // The size of the gate, the clear height of the room.
      Drawn(55, kText,
            {At(2.5, -0.3), At(2.5, -0.9), kLabelStyle, TextSlot("Tor "), TextSlot("3,00"), TextSlot(" x "),
             TextSlot("3,50"), TextSlot(" m"), TextSlot(""), TextSlot("")}),
      Drawn(56, kText,
            {At(4.25, 2.0), PointSlot(3.5, 0), kLabelStyle, TextSlot("LH = "), TextSlot("3,50"), TextSlot(" m"),
             TextSlot(""), TextSlot("")}),
      Text(kPlanX + kSheetPerMetre * 3.65, kPlanY + kSheetPerMetre * 2.4, 3.5, "Werkstatt"),
      Text(kPlanX + kSheetPerMetre * 5.35, kPlanY + kSheetPerMetre * 6.05, 3.5, "Büro"),
      Text(kPlanX + kSheetPerMetre * 4.5, kPlanY + kSheetPerMetre * 1.22, 2.5, "±0,00"),
      Text(kPlanX + kSheetPerMetre * 2.1, kPlanY - kSheetPerMetre * 1.6, 2.5, "Zufahrt"),
      // North arrow.
      Drawn(50, kText, {Sheet(182, 246), Sheet(182, 262), Sheet(182, 262), ParameterSlot({0, 0, 0, 0, 0, 0, 0, 1})}),
      Text(180.6, 267.5, 3.5, "N"),
      Text(48, 262, 7, "Werkstatt, Erdgeschoß"),
  };
}

// The frame of the A4 sheet and the title block in its lower right corner.
std::vector<LegacyObject> SheetFrame() {
  return {
      Drawn(6, kSheet, {Sheet(20, 10), Sheet(200, 10), Sheet(200, 287), Sheet(20, 287)}),
      Drawn(6, kSheet, {Sheet(110, 10), Sheet(200, 10), Sheet(200, 40), Sheet(110, 40)}),
      Drawn(3, Pen{5, kBlack, 1, 25},
            {Sheet(110, 20), Sheet(200, 20), Sheet(110, 30), Sheet(200, 30), Sheet(155, 10), Sheet(155, 30)}),
      Text(112, 33.5, 3.5, "Kfz-Werkstatt mit Büro"),
      Text(112, 23.5, 3.5, "Maßstab 1:50"),
      Text(157, 23.5, 3.5, "Blatt 1 von 1"),
      Text(112, 13.5, 2.5, "Gezeichnet: Testkit"),
      Text(157, 13.5, 2.5, "März 1997"),
  };
}

}  // namespace

std::vector<LegacyObject> WorkshopPlan() {
  std::vector<LegacyObject> plan;
  for (std::vector<LegacyObject> part : {SheetFrame(), Walls(), DoorsAndWindows(), Fittings(), Annotations()})
    for (LegacyObject& object : part) plan.push_back(std::move(object));
  // Records of types no converter reads, inside the title block.
  plan.push_back(Drawn(9, kSheet, {Sheet(190, 12), Sheet(192, 14)}));
  plan.push_back(Drawn(45, kSheet, {Sheet(190, 12)}));
  return plan;
}

}  // namespace kw::testkit
