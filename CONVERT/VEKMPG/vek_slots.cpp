/*
 * Turns one VEK record into the type and slots of a legacy object. BuildVekSlots looks up the
 * record's function number in kVekFunctions, sets the object's type, and calls that entry's slot
 * builder through a Slots view. The view maps record offsets (P28, P36, ...) onto the sheet. The
 * builders append point, angle, polygon and terminator slots in a fixed order per function. An
 * unlisted function leaves the object as it is, yet still returns Built. Builders that can fail
 * return their own result.
 */
#include "CONVERT/VEKMPG/vek_slots.h"

#include <initializer_list>

#include "formats/vek_path.h"

namespace kw::vekmpg {

namespace {

using legacy::LegacyType;
namespace object = legacy::object;
namespace role = legacy::slot;

// The record, its points on the sheet, and the object being built.
class Slots {
 public:
  // Holds references only. The record, the mapping and the writer must outlive it, which holds
  // because it lives for one BuildVekSlots call.
  Slots(const vek::VekRecord& record, const SheetMapping& sheet, legacy::LegacyObjectWriter& object)
      : record_(record), sheet_(sheet), object_(object) {}

  const vek::VekRecord& Record() const { return record_; }
  legacy::LegacyObjectWriter& Object() { return object_; }
  const SheetMapping& Sheet() const { return sheet_; }
  // P(28) is the record's point at byte offset 28, mapped to sheet millimetres. The offsets used
  // here step by 8: 28, 36, 44, 52, 60.
  Point P(std::size_t offset) const { return sheet_(record_.Point(offset)); }

  // Appends one point slot per offset, in the listed order. Listing an offset twice writes that
  // point twice.
  void Points(std::initializer_list<std::size_t> offsets) {
    for (std::size_t offset : offsets) AddPoint(P(offset));
  }
  void AddPoint(Point point, std::uint8_t role = role::kPoint) { object_.AddPoint(point.x, point.y, role); }
  void Angles(double first, double second) { object_.AddAngles(first, second); }
  // Every point from P28 to the end of the record.
  void AllPoints() {
    // The count comes from the record, so a record with no points adds no slot.
    for (std::size_t k = 0; k < record_.PointCount(); ++k) AddPoint(P(vek::VekRecord::PointOffset(k)));
  }
  // The low byte of the value at `offset`, as a corner count.
  std::int16_t CornerCount(std::size_t offset) const {
    // Only the low byte is kept. For example, a stored value of 0x0106 gives 6 corners.
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(record_.Value(offset)) & 0xFF);
  }

 private:
  const vek::VekRecord& record_;
  const SheetMapping& sheet_;
  legacy::LegacyObjectWriter& object_;
};

// Declared ahead because AddSlots takes a VekFunction and VekFunction holds an AddSlots.
struct VekFunction;
using AddSlots = SlotsResult (*)(Slots&, const VekFunction&);

// What one VEK function becomes: the object type, the slots, and for a few
// functions the fields that replace the record's own.
struct VekFunction {
  // Each number appears once in kVekFunctions. FindVekFunction returns the first match in any
  // case.
  std::uint8_t number = 0;
  LegacyType type = LegacyType::Line;
  // Set in every table entry. BuildVekSlots calls it without a null check.
  AddSlots addSlots = nullptr;
  // Lines and arcs with terminators: which ends carry one.
  bool startTerminator = false;
  bool endTerminator = false;
  // Lines of a fixed kind and width (functions 109 to 114): the line style
  // and the width in 1/100 mm instead of the record's attributes.
  std::uint16_t fixedLineStyle = 0;
  // Zero for every function other than 109 to 114, where FixedLine reads it.
  std::int16_t fixedLineWidth = 0;
};

// A single point written as a line whose two ends are both P28.
SlotsResult P28Twice(Slots& s, const VekFunction&) {
  s.Points({28, 28});
  return SlotsResult::Built;
}

SlotsResult TwoPoints(Slots& s, const VekFunction&) {
  s.Points({28, 36});
  return SlotsResult::Built;
}

SlotsResult ThreePoints(Slots& s, const VekFunction&) {
  s.Points({28, 36, 44});
  return SlotsResult::Built;
}

SlotsResult FourPoints(Slots& s, const VekFunction&) {
  s.Points({28, 36, 44, 52});
  return SlotsResult::Built;
}

SlotsResult EveryPoint(Slots& s, const VekFunction&) {
  s.AllPoints();
  return SlotsResult::Built;
}

SlotsResult FixedLine(Slots& s, const VekFunction& function) {
  // Written into the head before the slots, overwriting whatever MapVekAttributes or the previous
  // object left in these two fields.
  SetU16(s.Object().Head(), object::kLineStyle, function.fixedLineStyle);
  SetI16(s.Object().Head(), object::kLineWidth, function.fixedLineWidth);
  s.Points({28, 36});
  return SlotsResult::Built;
}

// The corners are stored in the order 1, 3, 2, 4 of the outline.
SlotsResult Quadrilateral(Slots& s, const VekFunction&) {
  // Hence P44 is written before P36.
  s.Points({28, 44, 36, 52});
  return SlotsResult::Built;
}

SlotsResult PolygonOfFourPoints(Slots& s, const VekFunction&) {
  // P28 is written twice, once as a corner and once just before P52. The polygon slot comes after
  // all five points, with the direction from P28 to P44.
  s.Points({28, 36, 44, 28, 52});
  s.Object().AddPolygon(DirectionAngle(s.P(28), s.P(44)), s.CornerCount(60));
  return SlotsResult::Built;
}

SlotsResult PolygonOfTwoPoints(Slots& s, const VekFunction&) {
  // P36 is written twice, giving three point slots before the polygon slot, whose first corner
  // points from P28 towards P36.
  s.Points({28, 36, 36});
  s.Object().AddPolygon(DirectionAngle(s.P(28), s.P(36)), s.CornerCount(44));
  return SlotsResult::Built;
}

SlotsResult ThreePointArc(Slots& s, const VekFunction&) {
  // The points go in the order 28, 44, 36, 52, and both angles are measured from P52, towards P28
  // and towards P44.
  s.Points({28, 44, 36, 52});
  s.Angles(DirectionAngle(s.P(52), s.P(28)), DirectionAngle(s.P(52), s.P(44)));
  return SlotsResult::Built;
}

SlotsResult CentredArc(Slots& s, const VekFunction&) {
  // Both angles are measured from P28. For example, P44 directly right of it and P52 directly
  // above give 0 and π/2, since y grows upward on the sheet.
  s.Points({28, 36, 44, 52});
  s.Angles(DirectionAngle(s.P(28), s.P(44)), DirectionAngle(s.P(28), s.P(52)));
  return SlotsResult::Built;
}

SlotsResult RingSector(Slots& s, const VekFunction&) {
  // P52 and P60 are written twice each, seven point slots in all, before the single angle slot
  // measured from P28.
  s.Points({28, 36, 44, 52, 60, 52, 60});
  s.Angles(DirectionAngle(s.P(28), s.P(52)), DirectionAngle(s.P(28), s.P(60)));
  return SlotsResult::Built;
}

// Axis-parallel ellipses: the centre and the ends of the two semi-axes that
// a corner of the bounding box gives.
void SemiAxes(Slots& s, std::size_t corner) {
  // The box corner gives the x of the first axis end and the y of the second. For example, P28 at
  // (0, 0) and a corner at (20, 10) give (20, 0) and (0, 10).
  const Point c = s.P(28);
  const Point box = s.P(corner);
  s.AddPoint({box.x, c.y});
  s.AddPoint({c.x, box.y});
}

SlotsResult BoxEllipse(Slots& s, const VekFunction&) {
  // Three point slots: P28, then the two axis ends taken from the box corner P36.
  s.Points({28});
  SemiAxes(s, 36);
  return SlotsResult::Built;
}

SlotsResult BoxEllipticArc(Slots& s, const VekFunction&) {
  // After the centre and its two axis ends come P44 and P52, then one angle slot from P28 towards
  // each of them.
  s.Points({28});
  SemiAxes(s, 36);
  s.Points({44, 52});
  s.Angles(DirectionAngle(s.P(28), s.P(44)), DirectionAngle(s.P(28), s.P(52)));
  return SlotsResult::Built;
}

SlotsResult BoxEllipticRing(Slots& s, const VekFunction&) {
  // Five point slots: P28, then the axis ends of the box at P36, then those of the box at P44.
  s.Points({28});
  SemiAxes(s, 36);
  SemiAxes(s, 44);
  return SlotsResult::Built;
}

SlotsResult BoxEllipticRingSector(Slots& s, const VekFunction&) {
  // Eleven slots in all: P28, four axis ends, P52 and P60 written twice each, then two angle slots
  // measured from P28.
  s.Points({28});
  SemiAxes(s, 36);
  SemiAxes(s, 44);
  s.Points({52, 60, 52, 60});
  s.Angles(DirectionAngle(s.P(28), s.P(52)), DirectionAngle(s.P(28), s.P(60)));
  s.Angles(DirectionAngle(s.P(28), s.P(52)), DirectionAngle(s.P(28), s.P(60)));
  return SlotsResult::Built;
}

// A zero code means no terminator at that end. Every end the function lists gets the same code.
void AddTerminators(Slots& s, const VekFunction& function, std::int16_t code) {
  s.Object().AddTerminators(function.startTerminator ? code : std::int16_t{0},
                            function.endTerminator ? code : std::int16_t{0});
}

// A line with terminators; short lines get the second kind.
SlotsResult LineWithTerminators(Slots& s, const VekFunction& function) {
  const Point start = s.P(28);
  const Point end = s.P(36);
  s.Points({28, 36});
  // Only the first angle carries the line's direction. The second is written as 0.
  s.Angles(DirectionAngle(start, end), 0.0);
  // Lines shorter than 5 mm take code 2. Ends at (0, 0) and (3, 4) are 5 apart and take 1, while
  // (0, 0) and (3, 3), about 4.24 apart, take 2.
  AddTerminators(s, function, Distance(start, end) >= 5.0 ? 1 : 2);
  return SlotsResult::Built;
}

SlotsResult ArcWithTerminators(Slots& s, const VekFunction& function) {
  s.Points({28, 36, 44, 52});
  s.Angles(DirectionAngle(s.P(28), s.P(44)), DirectionAngle(s.P(28), s.P(52)));
  // Arcs always take code 1, whatever their size.
  AddTerminators(s, function, 1);
  return SlotsResult::Built;
}

// An arc given by its centre P52 and its ends P36 and P44; the side of P36
// relative to the line from P28 to P44 tells which end is the start.
SlotsResult ArcOfThreePoints(Slots& s, const VekFunction&) {
  const Point p28 = s.P(28);
  const Point p36 = s.P(36);
  const Point p44 = s.P(44);
  const Point centre = s.P(52);
  // With equal chord ends there is no side to test, so nothing is written and the record is
  // reported as ArcWithoutChord.
  if (p28 == p44) return SlotsResult::ArcWithoutChord;
  // This is the z component of (P44 − P28) × (P36 − P28), positive when P36 lies left of the line
  // from P28 to P44. For example, P28 (0, 0), P44 (10, 0) and P36 (5, 5) give 10·5 − 0·5 = 50, so
  // the arc starts at P44 and ends at P36.
  const double cross = (p44.x - p28.x) * (p36.y - p28.y) - (p44.y - p28.y) * (p36.x - p28.x);
  const Point start = cross > 0.0 ? p44 : p36;
  const Point end = cross > 0.0 ? p36 : p44;
  // Four point slots: the centre, P36, then the chosen start and end, one of which repeats P36.
  s.AddPoint(centre);
  s.AddPoint(p36);
  s.AddPoint(start);
  s.AddPoint(end);
  s.Angles(DirectionAngle(centre, start), DirectionAngle(centre, end));
  return SlotsResult::Built;
}

SlotsResult ContourPath(Slots& s, const VekFunction&) {
  // P28 opens the first contour before the path reader yields anything.
  s.AddPoint(s.P(28), role::kContourStart);
  vek::VekPathReader path(s.Record());
  for (;;) {
    const vek::PathElement element = path.Next();
    switch (element.step) {
      // Each MoveTo starts a new contour, and each LineTo continues the current one.
      case vek::PathStep::MoveTo: s.AddPoint(s.Sheet()(element.points[0]), role::kContourStart); break;
      case vek::PathStep::LineTo: s.AddPoint(s.Sheet()(element.points[0]), role::kContourLine); break;
      // A Bezier step carries two control points and its end point, written as three slots in that
      // order.
      case vek::PathStep::BezierTo:
        s.AddPoint(s.Sheet()(element.points[0]), role::kBezierFirst);
        s.AddPoint(s.Sheet()(element.points[1]), role::kBezierSecond);
        s.AddPoint(s.Sheet()(element.points[2]), role::kBezierEnd);
        break;
      // Loops until a step that ends the path. The two failure results keep the slots already
      // written for this record.
      case vek::PathStep::End: return SlotsResult::Built;
      case vek::PathStep::PastRecord: return SlotsResult::PathPastRecord;
      case vek::PathStep::Malformed: return SlotsResult::PathMalformed;
    }
  }
}

// Builds a FixedLine entry with style and width in 1/100 mm. For example, Fixed(112, 2, 25) is
// style 2 at 0.25 mm.
constexpr VekFunction Fixed(std::uint8_t number, std::uint16_t style, std::int16_t width) {
  return {.number = number, .type = LegacyType::Line, .addSlots = FixedLine, .fixedLineStyle = style,
          .fixedLineWidth = width};
}

// Builds an entry whose start and end flags choose which ends of the line or arc get the
// terminator code.
constexpr VekFunction Terminated(std::uint8_t number, LegacyType type, AddSlots addSlots, bool start, bool end) {
  return {.number = number, .type = type, .addSlots = addSlots, .startTerminator = start, .endTerminator = end};
}

// Builds a point set that takes every point of the record.
constexpr VekFunction PointSet(std::uint8_t number) {
  return {.number = number, .type = LegacyType::PointSet, .addSlots = EveryPoint};
}

constexpr LegacyType kTerminatedLine = LegacyType::LineWithTerminators;
constexpr LegacyType kTerminatedArc = LegacyType::ArcWithTerminators;

// Every function the converter turns into an object.
constexpr VekFunction kVekFunctions[] = {
    {.number = 50, .type = LegacyType::Line, .addSlots = P28Twice},
    {.number = 51, .type = LegacyType::Line, .addSlots = TwoPoints},
    {.number = 52, .type = LegacyType::OpenPolyline, .addSlots = EveryPoint},
    {.number = 53, .type = LegacyType::Triangle, .addSlots = ThreePoints},
    {.number = 54, .type = LegacyType::Quadrilateral, .addSlots = Quadrilateral},
    {.number = 55, .type = LegacyType::Quadrilateral, .addSlots = Quadrilateral},
    {.number = 56, .type = LegacyType::Quadrilateral, .addSlots = Quadrilateral},
    {.number = 57, .type = LegacyType::RegularPolygonSecondForm, .addSlots = PolygonOfFourPoints},
    {.number = 58, .type = LegacyType::RegularPolygon, .addSlots = PolygonOfTwoPoints},
    {.number = 59, .type = LegacyType::ThreePointCircle, .addSlots = FourPoints},
    {.number = 60, .type = LegacyType::ThreePointArc, .addSlots = ThreePointArc},
    {.number = 61, .type = LegacyType::Circle, .addSlots = TwoPoints},
    {.number = 62, .type = LegacyType::Arc, .addSlots = CentredArc},
    {.number = 63, .type = LegacyType::Sector, .addSlots = CentredArc},
    {.number = 64, .type = LegacyType::Ring, .addSlots = ThreePoints},
    {.number = 65, .type = LegacyType::RingSector, .addSlots = RingSector},
    {.number = 66, .type = LegacyType::Ellipse, .addSlots = ThreePoints},
    {.number = 67, .type = LegacyType::Ellipse, .addSlots = BoxEllipse},
    {.number = 68, .type = LegacyType::EllipticArc, .addSlots = BoxEllipticArc},
    {.number = 69, .type = LegacyType::EllipticSector, .addSlots = BoxEllipticArc},
    {.number = 70, .type = LegacyType::EllipticRing, .addSlots = BoxEllipticRing},
    {.number = 71, .type = LegacyType::EllipticRingSector, .addSlots = BoxEllipticRingSector},
    Fixed(109, 2, 35),
    Fixed(110, 4, 35),
    Fixed(111, 6, 35),
    Fixed(112, 2, 25),
    Fixed(113, 4, 25),
    Fixed(114, 6, 25),
    Terminated(115, kTerminatedLine, LineWithTerminators, true, false),
    Terminated(116, kTerminatedLine, LineWithTerminators, true, true),
    Terminated(117, kTerminatedLine, LineWithTerminators, false, true),
    Terminated(118, kTerminatedArc, ArcWithTerminators, true, false),
    Terminated(119, kTerminatedArc, ArcWithTerminators, true, true),
    Terminated(120, kTerminatedArc, ArcWithTerminators, false, true),
    Terminated(126, kTerminatedLine, LineWithTerminators, true, true),
    Terminated(127, kTerminatedLine, LineWithTerminators, true, true),
    Terminated(128, kTerminatedLine, LineWithTerminators, false, true),
    Terminated(129, kTerminatedArc, ArcWithTerminators, true, true),
    Terminated(130, kTerminatedArc, ArcWithTerminators, true, true),
    {.number = 132, .type = LegacyType::Line, .addSlots = TwoPoints},
    {.number = 133, .type = LegacyType::Line, .addSlots = TwoPoints},
    {.number = 134, .type = LegacyType::Arc, .addSlots = ArcOfThreePoints},
    {.number = 135, .type = LegacyType::Line, .addSlots = TwoPoints},
    {.number = 136, .type = LegacyType::BezierPath, .addSlots = FourPoints},
    PointSet(203),
    PointSet(204),
    PointSet(205),
    PointSet(206),
    PointSet(207),
    PointSet(208),
    PointSet(209),
    PointSet(210),
    PointSet(211),
    {.number = 215, .type = LegacyType::ContourPath, .addSlots = ContourPath},
};

// A linear search through the table. Any number not listed gives nullptr.
const VekFunction* FindVekFunction(std::uint8_t number) {
  for (const VekFunction& function : kVekFunctions)
    if (function.number == number) return &function;
  return nullptr;
}

}  // namespace

SlotsResult BuildVekSlots(const vek::VekRecord& record, const SheetMapping& sheet,
                          legacy::LegacyObjectWriter& object) {
  const VekFunction* function = FindVekFunction(record.FunctionNumber());
  // An unlisted function neither sets a type nor adds a slot, so the object keeps whatever Begin
  // and the attributes left.
  if (function == nullptr) return SlotsResult::Built;
  // The type is set before the builder runs, so it stays set even when the builder returns a
  // failure such as ArcWithoutChord.
  object.SetType(function->type);
  Slots s(record, sheet, object);
  // The entry itself is passed along so that FixedLine and the terminator builders can read their
  // extra fields.
  return function->addSlots(s, *function);
}

}  // namespace kw::vekmpg
