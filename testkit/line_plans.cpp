#include "testkit/line_plans.h"

#include <array>
#include <utility>
#include <vector>

#include "testkit/body_builder.h"

namespace kw::testkit {

namespace {

struct Segment {
  double x1, y1, x2, y2;
};

// An opening of a wall between two positions along it; a window has its
// pane drawn in the middle of the wall.
struct Opening {
  double from;
  double to;
  bool window = true;
};

// Lines of a plan drawn at 1:100 (a metre is 10 millimetres on the sheet)
// from an origin on the sheet.
class Plan {
 public:
  Plan(double originX, double originY) : x_(originX), y_(originY) {}

  void Line(double x1, double y1, double x2, double y2) {
    lines_.push_back({x_ + 10 * x1, y_ + 10 * y1, x_ + 10 * x2, y_ + 10 * y2});
  }

  // A wall along x from `from` to `to` between the faces at y = a and y = b,
  // broken at its openings, which are ordered along the wall.
  void WallAlongX(double from, double to, double a, double b, const std::vector<Opening>& openings) {
    double at = from;
    for (const Opening& opening : openings) {
      Line(at, a, opening.from, a);
      Line(at, b, opening.from, b);
      Line(opening.from, a, opening.from, b);
      Line(opening.to, a, opening.to, b);
      if (opening.window) Line(opening.from, (a + b) / 2, opening.to, (a + b) / 2);
      at = opening.to;
    }
    Line(at, a, to, a);
    Line(at, b, to, b);
  }

  // The same along y, between the faces at x = a and x = b.
  void WallAlongY(double from, double to, double a, double b, const std::vector<Opening>& openings) {
    double at = from;
    for (const Opening& opening : openings) {
      Line(a, at, a, opening.from);
      Line(b, at, b, opening.from);
      Line(a, opening.from, b, opening.from);
      Line(a, opening.to, b, opening.to);
      if (opening.window) Line((a + b) / 2, opening.from, (a + b) / 2, opening.to);
      at = opening.to;
    }
    Line(a, at, a, to);
    Line(b, at, b, to);
  }

  void Rectangle(double x, double y, double width, double height) {
    Line(x, y, x + width, y);
    Line(x + width, y, x + width, y + height);
    Line(x + width, y + height, x, y + height);
    Line(x, y + height, x, y);
  }

  // Lines in sheet millimetres: the frame and the title block.
  void SheetLine(double x1, double y1, double x2, double y2) { lines_.push_back({x1, y1, x2, y2}); }

  // The frame 10 mm inside the sheet (20 mm on the left) and a title block
  // of 90 by 30 mm in its lower right corner, in three rows.
  void FrameAndTitleBlock(double width, double height) {
    const double right = width - 10;
    const double top = height - 10;
    SheetLine(20, 10, right, 10);
    SheetLine(right, 10, right, top);
    SheetLine(right, top, 20, top);
    SheetLine(20, top, 20, 10);
    SheetLine(right - 90, 10, right - 90, 40);
    SheetLine(right - 90, 40, right, 40);
    SheetLine(right - 90, 30, right, 30);
    SheetLine(right - 90, 20, right, 20);
    SheetLine(right - 45, 10, right - 45, 30);
  }

  ByteString Body(std::int16_t layer) const {
    UnitAttributes head;
    head.layer = layer;
    head.attributes.lineWidth = 0.25;
    std::vector<ByteString> objects;
    for (const Segment& line : lines_)
      objects.push_back(ObjectUnit({"", 0, head, {PointBlock(1, line.x1, line.y1), PointBlock(2, line.x2, line.y2)}}));
    return BuildBody({.objects = std::move(objects)});
  }

 private:
  double x_;
  double y_;
  std::vector<Segment> lines_;
};

}  // namespace

ByteString GroundFloorLines(std::int16_t layer) {
  Plan plan(55, 120);
  // Outer walls 30 cm thick: the entrance and two windows at the front,
  // windows on every other side.
  plan.WallAlongX(0, 10, 0, 0.3, {{1.5, 3, true}, {4, 5, false}, {7, 8.5, true}});
  plan.WallAlongX(0, 10, 7.7, 8, {{2, 4, true}, {6.5, 8.5, true}});
  plan.WallAlongY(0.3, 7.7, 0, 0.3, {{3, 5, true}});
  plan.WallAlongY(0.3, 7.7, 9.7, 10, {{5, 6.5, true}});
  // Inner walls 12 cm thick with their doors.
  plan.WallAlongY(0.3, 7.7, 6, 6.12, {{3, 3.9, false}});
  plan.WallAlongX(0.3, 6, 4.5, 4.62, {{2, 2.9, false}});
  plan.WallAlongX(6.12, 9.7, 3.5, 3.62, {{7.5, 8.4, false}});
  // Door leaves, opened a quarter.
  plan.Line(4, 0.3, 4, 1.3);
  plan.Line(6.12, 3.9, 6.97, 3.9);
  plan.Line(2, 4.62, 2, 5.52);
  plan.Line(8.4, 3.62, 8.4, 4.52);
  // A straight stair of twelve steps along the inner wall.
  for (int step = 0; step <= 11; ++step) plan.Line(6.12, 4.8 + 0.24 * step, 7.3, 4.8 + 0.24 * step);
  plan.Line(7.3, 4.8, 7.3, 7.44);
  plan.FrameAndTitleBlock(210, 297);
  return plan.Body(layer);
}

ByteString HallLines(std::int16_t layer) {
  Plan plan(60, 85);
  // Outer walls 30 cm thick: two gates and a door at the front, windows
  // every five metres at the back and on the right.
  plan.WallAlongX(0, 30, 0, 0.3, {{4, 8, false}, {13, 14, false}, {20, 24, false}});
  plan.WallAlongX(0, 30, 15, 15.3,
                  {{1.5, 3.5, true}, {6.5, 8.5, true}, {11.5, 13.5, true}, {16.5, 18.5, true}, {21.5, 23.5, true},
                   {26.5, 28.5, true}});
  plan.WallAlongY(0.3, 15, 0, 0.3, {{2, 3.5, true}});
  plan.WallAlongY(0.3, 15, 29.7, 30, {{3, 5, true}, {10, 12, true}});
  // Gate leaves: roller shutters, drawn as their guide lines.
  for (const double x : {4.0, 8.0, 20.0, 24.0}) plan.Line(x, 0.3, x, 0.8);
  // The row of columns on the middle axis, 40 cm square, and the axes
  // beyond the walls.
  for (int k = 1; k <= 5; ++k) plan.Rectangle(5.0 * k - 0.2, 7.3, 0.4, 0.4);
  for (int k = 0; k <= 6; ++k) plan.Line(5.0 * k, 15.8, 5.0 * k, 17);
  for (const double y : {0.0, 7.5, 15.0}) plan.Line(-1.7, y, -0.5, y);
  // The office corner: two rooms behind 12 cm partitions.
  plan.WallAlongY(10, 15, 6, 6.12, {{11, 11.9, false}});
  plan.WallAlongX(0.3, 6.12, 10, 10.12, {});
  plan.WallAlongY(10.12, 15, 3, 3.12, {{13, 13.9, false}});
  // Shelving racks along the right wall, 1 metre deep, with their bays.
  for (const double y : {9.0, 11.5, 13.5}) {
    plan.Rectangle(18, y, 10, 1);
    for (int bay = 1; bay <= 3; ++bay) plan.Line(18 + 2.5 * bay, y, 18 + 2.5 * bay, y + 1);
  }
  // A marked lane from the gates to the racks.
  plan.Line(4, 2, 26, 2);
  plan.Line(4, 6, 26, 6);
  plan.FrameAndTitleBlock(420, 297);
  return plan.Body(layer);
}

}  // namespace kw::testkit
