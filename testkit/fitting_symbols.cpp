#include "testkit/fitting_symbols.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

namespace kw::testkit {

namespace {

// --- release-1 symbols -------------------------------------------------------

LegacySlot P(double x, double y) { return PointSlot(x, y); }

// The point at `radius` from (x, y) in the direction `degrees`.
LegacySlot Polar(double x, double y, double radius, double degrees) {
  const double angle = degrees * std::numbers::pi / 180.0;
  return PointSlot(x + radius * std::cos(angle), y + radius * std::sin(angle));
}

LegacyObject Shape(std::uint16_t type, std::vector<LegacySlot> slots) {
  LegacyObject object;
  object.type = type;
  object.slots = std::move(slots);
  return object;
}

LegacyObject CentreLine(LegacyObject object) {
  object.lineStyle = 6;  // dash-dot
  object.lineWidth = 18;
  return object;
}

// The valve body: two triangles tip to tip at the origin, `half` wide each
// way and `height` high, drawn as four lines.
std::vector<LegacyObject> ValveBody(double half = 10, double height = 5) {
  return {LegacyLine(-half, -height, -half, height), LegacyLine(-half, height, half, -height),
          LegacyLine(half, -height, half, height), LegacyLine(half, height, -half, -height)};
}

std::vector<LegacyObject> With(std::vector<LegacyObject> objects, std::vector<LegacyObject> more) {
  for (LegacyObject& object : more) objects.push_back(std::move(object));
  return objects;
}

// A bellows wave of `waves` Bezier pieces 3 long from (x, y), bulging by `bulge`.
LegacyObject Bellows(double x, double y, int waves, double bulge) {
  std::vector<LegacySlot> slots{P(x, y)};
  for (int k = 0; k < waves; ++k, x += 3) {
    slots.push_back(P(x + 0.75, y + bulge));
    slots.push_back(P(x + 2.25, y + bulge));
    slots.push_back(P(x + 3, y));
  }
  return Shape(30, std::move(slots));
}

// --- release-2 symbols -------------------------------------------------------

using Units = std::vector<ByteString>;

struct Point {
  double x;
  double y;
};

// Lines from each point to the next.
void AddPolyline(Units& units, const std::vector<Point>& points) {
  for (std::size_t k = 1; k < points.size(); ++k)
    units.push_back(LineUnit(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y));
}

// A circle as a polygon of `corners` lines.
void AddCircle(Units& units, double x, double y, double radius, int corners = 24) {
  std::vector<Point> points;
  for (int k = 0; k <= corners; ++k) {
    const double angle = 2.0 * std::numbers::pi * k / corners;
    points.push_back({x + radius * std::cos(angle), y + radius * std::sin(angle)});
  }
  AddPolyline(units, points);
}

// A rectangle from its lower left corner, `width` by `height`.
void AddRectangle(Units& units, double x, double y, double width, double height) {
  AddPolyline(units, {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}, {x, y}});
}

// A hexagon of across-flats `flats` around the origin, with its bore.
void AddNut(Units& units, double flats, double bore) {
  const double corner = flats / std::sqrt(3.0);
  std::vector<Point> points;
  for (int k = 0; k <= 6; ++k) {
    const double angle = std::numbers::pi / 3.0 * k;
    points.push_back({corner * std::cos(angle), corner * std::sin(angle)});
  }
  AddPolyline(units, points);
  AddCircle(units, 0, 0, bore / 2.0);
}

void AddValveBody(Units& units) {
  AddPolyline(units, {{-10, -5}, {-10, 5}, {10, -5}, {10, 5}, {-10, -5}});
}

// A pipe stub along the x axis from x0 to x1, `diameter` wide.
void AddPipe(Units& units, double x0, double x1, double diameter) {
  units.push_back(LineUnit(x0, diameter / 2.0, x1, diameter / 2.0));
  units.push_back(LineUnit(x0, -diameter / 2.0, x1, -diameter / 2.0));
}

// A flange plate at x, `thickness` thick and `diameter` high.
void AddFlange(Units& units, double x, double thickness, double diameter) {
  AddRectangle(units, x, -diameter / 2.0, thickness, diameter);
}

// An elbow of 90 degrees from the left to the top, its bend's axes meeting
// at the origin: the walls as polygons of quarter circles about (-radius, radius).
void AddElbow(Units& units, double radius, double diameter) {
  for (const double r : {radius - diameter / 2.0, radius + diameter / 2.0}) {
    std::vector<Point> points;
    for (int k = 0; k <= 9; ++k) {
      const double angle = -std::numbers::pi / 2.0 + std::numbers::pi / 2.0 * k / 9.0;
      points.push_back({-radius + r * std::cos(angle), radius + r * std::sin(angle)});
    }
    AddPolyline(units, points);
  }
  AddPolyline(units, {{-radius, -diameter / 2.0}, {-radius, diameter / 2.0}});
  AddPolyline(units, {{-diameter / 2.0, radius}, {diameter / 2.0, radius}});
}

}  // namespace

std::vector<LegacySymbol> ValveSymbols() {
  const std::array<double, 4> values{1, 1, 0, 0};
  // The disc of the butterfly valve stands half open, turned by 30 degrees.
  const LegacyObject disc = Shape(20, {P(0, 0), Polar(0, 0, 1.25, 30), Polar(0, 0, 4.5, 120)});
  return {
      {1, "Absperrventil", values, With(ValveBody(), {LegacyLine(0, 0, 0, 10), LegacyLine(-5, 10, 5, 10)}), {}},
      {2, "Rückschlagventil", values,
       With(ValveBody(), {LegacyLine(-6, 8, 6, 8), LegacyLine(6, 8, 3.5, 9.25), LegacyLine(6, 8, 3.5, 6.75)}), {}},
      {3, "Drosselklappe", values, With(ValveBody(), {disc, LegacyLine(0, 4.5, 0, 10), LegacyLine(0, 10, 6.5, 10)}),
       {}},
      {4, "Kugelhahn", values,
       With(ValveBody(), {Shape(15, {P(0, 0), P(2.5, 0), P(3, 0)}), LegacyLine(0, 3, 0, 8), LegacyLine(0, 8, 8, 8)}),
       {}},
      // The angle valve: inlet from the left, outlet downwards, its stem and
      // handwheel at 45 degrees.
      {5, "Eckventil", values,
       {LegacyLine(-10, -5, -10, 5), LegacyLine(-10, 5, 0, 0), LegacyLine(0, 0, -10, -5),
        LegacyLine(-5, -10, 5, -10), LegacyLine(5, -10, 0, 0), LegacyLine(0, 0, -5, -10), LegacyLine(0, 0, 7, 7),
        LegacyLine(3.5, 10.5, 10.5, 3.5)},
       {}},
      // The swing check valve: a pipe between flanges, the flap hinged at the
      // top and the sector it swings through.
      {6, "Rückschlagklappe", values,
       {LegacyLine(-10, 5, 10, 5), LegacyLine(-10, -5, 10, -5), LegacyLine(-10, -7, -10, 7), LegacyLine(10, -7, 10, 7),
        Shape(14, {P(-2, 4.5), P(-2, -4.5), Polar(-2, 4.5, 9, -90), Polar(-2, 4.5, 9, -60)})},
       {}},
      // A 90-degree elbow from the left to the top, its axes meeting at the
      // origin: the pipe a ring sector, its centre line an arc.
      {7, "Rohrbogen 90°", values,
       {Shape(16, {P(-7.5, 7.5), P(-7.5, 2.75), P(-7.5, -2.75), P(-7.5, 0), P(0, 7.5)}),
        CentreLine(Shape(12, {P(-7.5, 7.5), P(-7.5, 0), P(-7.5, 0), P(0, 7.5)}))},
       {}},
      // A 45-degree elbow starting at the origin: its outer wall an arc
      // through three points, the inner one about its centre.
      {8, "Rohrbogen 45°", values,
       {Shape(13, {P(0, -3), Polar(0, 10, 13, -45), Polar(0, 10, 13, -67.5), P(0, 10)}),
        Shape(12, {P(0, 10), P(0, 3), P(0, 3), Polar(0, 10, 7, -45)}), LegacyLine(0, -3, 0, 3),
        Shape(1, {Polar(0, 10, 7, -45), Polar(0, 10, 13, -45)}), LegacyLine(-6, 3, 0, 3), LegacyLine(-6, -3, 0, -3)},
       {}},
      {9, "Düse", values,
       {LegacyLine(-10, 4, 0, 4), LegacyLine(-10, -4, 0, -4), Shape(25, {P(8, 0), P(0, 0), P(0, 4)})}, {}},
      // A reducer from 10 to 5.5 across, its shoulders parabolas.
      {10, "Reduzierstück", values,
       {LegacyLine(-10, 5, -4, 5), LegacyLine(-10, -5, -4, -5), LegacyLine(4, 2.75, 10, 2.75),
        LegacyLine(4, -2.75, 10, -2.75), Shape(26, {P(-4, 5), P(4, 2.75), P(0, 4.25)}),
        Shape(26, {P(-4, -5), P(4, -2.75), P(0, -4.25)})},
       {}},
      // A dished head on a vessel wall: the head an elliptic ring sector.
      {11, "Klöpperboden", values,
       {Shape(24, {P(0, 0), P(0, 5), P(10, 0), P(0, 4.2), P(9.2, 0), P(10, 0), P(-10, 0), P(9.2, 0), P(-9.2, 0)}),
        LegacyLine(-10, 0, -10, -6), LegacyLine(10, 0, 10, -6), LegacyLine(-9.2, 0, -9.2, -6),
        LegacyLine(9.2, 0, 9.2, -6)},
       {}},
      // A funnel: the far half of its rim an elliptic arc, the near half an
      // elliptic sector whose sides close the rim along its diameter.
      {12, "Trichter", values,
       {Shape(21, {P(0, 8), P(0, 9.5), P(8, 8), P(8, 8), P(-8, 8)}),
        Shape(22, {P(0, 8), P(0, 9.5), P(8, 8), P(-8, 8), P(8, 8)}), LegacyLine(-8, 8, -1.5, 0),
        LegacyLine(8, 8, 1.5, 0), LegacyLine(-1.5, 0, -1.5, -6), LegacyLine(1.5, 0, 1.5, -6)},
       {}},
      {13, "Kompensator", values,
       {LegacyLine(-10, 4, -6, 4), LegacyLine(-10, -4, -6, -4), LegacyLine(6, 4, 10, 4), LegacyLine(6, -4, 10, -4),
        Bellows(-6, 4, 4, 3), Bellows(-6, -4, 4, -3)},
       {}},
      {14, "Mannloch", values, {Shape(23, {P(0, 0), P(0, 4.5), P(6, 0), P(0, 3.5), P(5, 0)})}, {}},
  };
}

std::vector<LibrarySymbol> FittingSymbols() {
  Units stopValve;
  AddValveBody(stopValve);
  AddPolyline(stopValve, {{0, 0}, {0, 10}});
  AddPolyline(stopValve, {{-5, 10}, {5, 10}});

  Units checkValve;
  AddValveBody(checkValve);
  AddPolyline(checkValve, {{-6, 8}, {6, 8}});
  AddPolyline(checkValve, {{3.5, 9.25}, {6, 8}, {3.5, 6.75}});

  // The centrifugal pump: a circle, two lines from its left side meeting at
  // the outlet on the right, inlet and outlet stubs.
  Units pump;
  AddCircle(pump, 0, 0, 8);
  const double side = 8 * std::sin(std::numbers::pi / 3.0);
  AddPolyline(pump, {{-4, side}, {8, 0}, {-4, -side}});
  AddPolyline(pump, {{-12, 0}, {-8, 0}});
  AddPolyline(pump, {{8, 0}, {12, 0}});

  // The gate valve: the valve body with the gate across its tips.
  Units gateValve;
  AddValveBody(gateValve);
  AddPolyline(gateValve, {{0, -5}, {0, 10}});
  AddPolyline(gateValve, {{-5, 10}, {5, 10}});

  return {{"001: Absperrventil", stopValve},
          {"002: Rückschlagventil", checkValve},
          {"003: Kreiselpumpe", pump},
          {"004: Schieber", gateValve}};
}

std::vector<LibrarySymbol> StandardPartSymbols() {
  const std::string mark = "Bezugskreuz";
  std::vector<LibrarySymbol> symbols;
  Units cross;
  AddPolyline(cross, {{-2, 0}, {2, 0}});
  AddPolyline(cross, {{0, -2}, {0, 2}});
  symbols.push_back({mark, cross});
  const auto add = [&](std::string name, Units units) {
    units.push_back(InsUnit(mark));
    symbols.push_back({std::move(name), std::move(units)});
  };

  // Outer diameters of the pipes and of their flanges, in millimetres.
  const std::pair<const char*, std::pair<double, double>> sizes[] = {
      {"DN 25", {33.7, 115}}, {"DN 50", {60.3, 165}}, {"DN 80", {88.9, 200}}, {"DN 100", {114.3, 220}}};
  for (const auto& [size, diameters] : sizes) {
    Units flange;
    AddPipe(flange, -40, 0, diameters.first);
    AddFlange(flange, 0, 18, diameters.second);
    add(std::string("Vorschweißflansch ") + size, flange);
  }
  for (const auto& [size, diameters] : {sizes[0], sizes[1], sizes[2]}) {
    Units elbow;
    AddElbow(elbow, 1.5 * diameters.first, diameters.first);
    add(std::string("Bogen 90° ") + size, elbow);
  }
  {
    // The 45-degree elbow of DN 50, its walls as polygons of eighth circles.
    Units elbow;
    const double radius = 1.5 * 60.3;
    for (const double r : {radius - 30.15, radius + 30.15}) {
      std::vector<Point> points;
      for (int k = 0; k <= 6; ++k) {
        const double angle = -std::numbers::pi / 2.0 + std::numbers::pi / 4.0 * k / 6.0;
        points.push_back({r * std::cos(angle), radius + r * std::sin(angle)});
      }
      AddPolyline(elbow, points);
    }
    // The ends: across the pipe at its start and along the radius at 45 degrees.
    AddPolyline(elbow, {{0, -30.15}, {0, 30.15}});
    const double diagonal = std::numbers::sqrt2 / 2.0;
    AddPolyline(elbow, {{(radius - 30.15) * diagonal, radius - (radius - 30.15) * diagonal},
                        {(radius + 30.15) * diagonal, radius - (radius + 30.15) * diagonal}});
    add("Bogen 45° DN 50", elbow);
  }
  for (const auto& [size, diameters] : {sizes[0], sizes[1]}) {
    const double d = diameters.first;
    Units tee;
    AddPolyline(tee, {{-1.5 * d, d / 2}, {-d / 2, d / 2}, {-d / 2, 1.5 * d}});
    AddPolyline(tee, {{d / 2, 1.5 * d}, {d / 2, d / 2}, {1.5 * d, d / 2}});
    AddPolyline(tee, {{-1.5 * d, -d / 2}, {1.5 * d, -d / 2}});
    add(std::string("T-Stück ") + size, tee);
  }
  for (const auto& [name, large, small] :
       {std::tuple{"Reduzierung DN 50/25", 60.3, 33.7}, std::tuple{"Reduzierung DN 80/50", 88.9, 60.3}}) {
    Units reducer;
    AddPolyline(reducer, {{-large, large / 2}, {-large / 2, large / 2}, {large / 2, small / 2}, {large, small / 2}});
    AddPolyline(reducer,
                {{-large, -large / 2}, {-large / 2, -large / 2}, {large / 2, -small / 2}, {large, -small / 2}});
    add(name, reducer);
  }
  {
    Units cap;
    AddPipe(cap, -40, 0, 60.3);
    AddPolyline(cap, {{0, 30.15}, {12, 22}, {16, 0}, {12, -22}, {0, -30.15}});
    add("Kappe DN 50", cap);
  }
  {
    Units coupling;
    AddRectangle(coupling, -20, -21.5, 40, 43);
    AddPipe(coupling, -45, -20, 33.7);
    AddPipe(coupling, 20, 45, 33.7);
    add("Muffe DN 25", coupling);
  }
  {
    Units blind;
    AddFlange(blind, 0, 20, 165);
    add("Blindflansch DN 50", blind);
  }
  // Hexagon head screws from the side: head, shank and the thread's core line.
  for (const auto& [thread, diameter, head, length] :
       {std::tuple{"M10", 10.0, 6.4, 40.0}, std::tuple{"M12", 12.0, 7.5, 50.0}, std::tuple{"M16", 16.0, 10.0, 60.0}}) {
    Units screw;
    const double width = diameter * 1.8;
    AddRectangle(screw, -head, -width / 2, head, width);
    AddRectangle(screw, 0, -diameter / 2, length, diameter);
    AddPolyline(screw, {{length / 2, diameter * 0.4}, {length, diameter * 0.4}});
    AddPolyline(screw, {{length / 2, -diameter * 0.4}, {length, -diameter * 0.4}});
    add(std::string("Sechskantschraube ") + thread + " x " + std::to_string(static_cast<int>(length)), screw);
  }
  for (const auto& [thread, flats, bore] :
       {std::tuple{"M10", 16.0, 10.0}, std::tuple{"M12", 18.0, 12.0}, std::tuple{"M16", 24.0, 16.0}}) {
    Units nut;
    AddNut(nut, flats, bore);
    add(std::string("Sechskantmutter ") + thread, nut);
  }
  for (const auto& [name, inner, outer] :
       {std::tuple{"Scheibe 10,5", 10.5, 20.0}, std::tuple{"Scheibe 13", 13.0, 24.0}}) {
    Units washer;
    AddCircle(washer, 0, 0, inner / 2);
    AddCircle(washer, 0, 0, outer / 2);
    add(name, washer);
  }
  {
    // The pipe clamp: a ring around the pipe with its two ears.
    Units clamp;
    AddCircle(clamp, 0, 0, 30.15);
    AddCircle(clamp, 0, 0, 34.15);
    AddRectangle(clamp, -54, -2, 20, 4);
    AddRectangle(clamp, 34, -2, 20, 4);
    add("Rohrschelle DN 50", clamp);
  }
  {
    const double d = 60.3;
    Units fourWay;
    AddPolyline(fourWay, {{-1.5 * d, d / 2}, {-d / 2, d / 2}, {-d / 2, 1.5 * d}});
    AddPolyline(fourWay, {{d / 2, 1.5 * d}, {d / 2, d / 2}, {1.5 * d, d / 2}});
    AddPolyline(fourWay, {{-1.5 * d, -d / 2}, {-d / 2, -d / 2}, {-d / 2, -1.5 * d}});
    AddPolyline(fourWay, {{d / 2, -1.5 * d}, {d / 2, -d / 2}, {1.5 * d, -d / 2}});
    add("Kreuzstück DN 50", fourWay);
  }
  return symbols;
}

}  // namespace kw::testkit
