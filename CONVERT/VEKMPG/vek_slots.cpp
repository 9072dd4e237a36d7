#include "CONVERT/VEKMPG/vek_slots.h"

#include <initializer_list>

#include "formats/vek_path.h"

namespace kw::vekmpg {

namespace {

namespace object = legacy::object;

// The record, its points on the sheet, and the object being built.
class Slots {
 public:
  Slots(const vek::VekRecord& record, const SheetMapping& sheet, MpgObject& object)
      : record_(record), sheet_(sheet), object_(object) {}

  const vek::VekRecord& Record() const { return record_; }
  MpgObject& Object() { return object_; }
  Point P(std::size_t offset) const { return sheet_(record_.Point(offset)); }

  void Type(std::uint16_t type) { SetU16(object_.Head(), object::kType, type); }
  void Points(std::initializer_list<std::size_t> offsets) {
    for (std::size_t offset : offsets) object_.AddPoint(P(offset));
  }
  void AddPoint(Point point, std::uint8_t role = role::kPoint) { object_.AddPoint(point, role); }
  void Angles(double first, double second) { object_.AddAngles(first, second); }
  // Every point from P28 to the end of the record.
  void AllPoints() {
    for (std::size_t k = 0; k < record_.PointCount(); ++k) object_.AddPoint(P(vek::VekRecord::PointOffset(k)));
  }
  // The low byte of the value at `offset`, as a corner count.
  std::int16_t CornerCount(std::size_t offset) const {
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(record_.Value(offset)) & 0xFF);
  }

 private:
  const vek::VekRecord& record_;
  const SheetMapping& sheet_;
  MpgObject& object_;
};

// Lines of a fixed kind and width: functions 109 to 114.
void FixedLine(Slots& s, std::uint8_t function) {
  constexpr std::uint16_t kStyles[] = {2, 4, 6, 2, 4, 6};
  constexpr std::int16_t kWidths[] = {35, 35, 35, 25, 25, 25};
  const std::size_t kind = function - 109u;
  s.Type(1);
  SetU16(s.Object().Head(), object::kLineStyle, kStyles[kind]);
  SetI16(s.Object().Head(), object::kLineWidth, kWidths[kind]);
  s.Points({28, 36});
}

// Which ends of a line or an arc carry a terminator.
struct TerminatorEnds {
  bool start;
  bool end;
};

TerminatorEnds EndsOf(std::uint8_t function) {
  switch (function) {
    case 115:
    case 118: return {true, false};
    case 117:
    case 120:
    case 128: return {false, true};
    default: return {true, true};
  }
}

void AddTerminators(Slots& s, std::int16_t code) {
  const TerminatorEnds ends = EndsOf(s.Record().FunctionNumber());
  s.Object().AddTerminators(ends.start ? code : std::int16_t{0}, ends.end ? code : std::int16_t{0});
}

// A line with terminators; short lines get the second kind.
void LineWithTerminators(Slots& s) {
  const Point start = s.P(28);
  const Point end = s.P(36);
  s.Type(50);
  s.Points({28, 36});
  s.Angles(DirectionAngle(start, end), 0.0);
  AddTerminators(s, Distance(start, end) >= 5.0 ? 1 : 2);
}

void ArcWithTerminators(Slots& s) {
  s.Type(51);
  s.Points({28, 36, 44, 52});
  s.Angles(DirectionAngle(s.P(28), s.P(44)), DirectionAngle(s.P(28), s.P(52)));
  AddTerminators(s, 1);
}

// Axis-parallel ellipses: the centre and the ends of the two semi-axes that
// a corner of the bounding box gives.
void SemiAxes(Slots& s, std::size_t corner) {
  const Point c = s.P(28);
  const Point box = s.P(corner);
  s.AddPoint({box.x, c.y});
  s.AddPoint({c.x, box.y});
}

// An arc given by its centre P52 and its ends P36 and P44; the side of P36
// relative to the line from P28 to P44 tells which end is the start.
SlotsResult ArcOfThreePoints(Slots& s) {
  const Point p28 = s.P(28);
  const Point p36 = s.P(36);
  const Point p44 = s.P(44);
  const Point centre = s.P(52);
  if (p28 == p44) return SlotsResult::ArcWithoutChord;
  const double cross = (p44.x - p28.x) * (p36.y - p28.y) - (p44.y - p28.y) * (p36.x - p28.x);
  const Point start = cross > 0.0 ? p44 : p36;
  const Point end = cross > 0.0 ? p36 : p44;
  s.Type(12);
  s.AddPoint(centre);
  s.AddPoint(p36);
  s.AddPoint(start);
  s.AddPoint(end);
  s.Angles(DirectionAngle(centre, start), DirectionAngle(centre, end));
  return SlotsResult::Built;
}

SlotsResult ContourPath(Slots& s, const SheetMapping& sheet) {
  s.Type(32);
  s.AddPoint(s.P(28), role::kContourStart);
  vek::VekPathReader path(s.Record());
  for (;;) {
    const vek::PathElement element = path.Next();
    switch (element.step) {
      case vek::PathStep::MoveTo: s.AddPoint(sheet(element.points[0]), role::kContourStart); break;
      case vek::PathStep::LineTo: s.AddPoint(sheet(element.points[0]), role::kContourLine); break;
      case vek::PathStep::BezierTo:
        s.AddPoint(sheet(element.points[0]), role::kBezierFirst);
        s.AddPoint(sheet(element.points[1]), role::kBezierSecond);
        s.AddPoint(sheet(element.points[2]), role::kBezierEnd);
        break;
      case vek::PathStep::End: return SlotsResult::Built;
      case vek::PathStep::PastRecord: return SlotsResult::PathPastRecord;
      case vek::PathStep::Malformed: return SlotsResult::PathMalformed;
    }
  }
}

}  // namespace

SlotsResult BuildVekSlots(const vek::VekRecord& record, const SheetMapping& sheet, MpgObject& object) {
  Slots s(record, sheet, object);
  const std::uint8_t function = record.FunctionNumber();
  if (function >= 109 && function <= 114) {
    FixedLine(s, function);
    return SlotsResult::Built;
  }
  if (function >= 203 && function <= 211) {
    s.Type(40);
    s.AllPoints();
    return SlotsResult::Built;
  }
  switch (function) {
    case 50:
      s.Type(1);
      s.Points({28, 28});
      break;
    case 51:
    case 132:
    case 133:
    case 135:
      s.Type(1);
      s.Points({28, 36});
      break;
    case 52:
      s.Type(4);
      s.AllPoints();
      break;
    case 53:
      s.Type(5);
      s.Points({28, 36, 44});
      break;
    case 54:
    case 55:
    case 56:
      // The corners are stored in the order 1, 3, 2, 4 of the outline.
      s.Type(6);
      s.Points({28, 44, 36, 52});
      break;
    case 57:
      s.Type(8);
      s.Points({28, 36, 44, 28, 52});
      s.Object().AddPolygon(DirectionAngle(s.P(28), s.P(44)), s.CornerCount(60));
      break;
    case 58:
      s.Type(7);
      s.Points({28, 36, 36});
      s.Object().AddPolygon(DirectionAngle(s.P(28), s.P(36)), s.CornerCount(44));
      break;
    case 59:
      s.Type(11);
      s.Points({28, 36, 44, 52});
      break;
    case 60:
      s.Type(13);
      s.Points({28, 44, 36, 52});
      s.Angles(DirectionAngle(s.P(52), s.P(28)), DirectionAngle(s.P(52), s.P(44)));
      break;
    case 61:
      s.Type(10);
      s.Points({28, 36});
      break;
    case 62:
    case 63:
      s.Type(function == 62 ? 12 : 14);
      s.Points({28, 36, 44, 52});
      s.Angles(DirectionAngle(s.P(28), s.P(44)), DirectionAngle(s.P(28), s.P(52)));
      break;
    case 64:
    case 66:
      s.Type(function == 64 ? 15 : 20);
      s.Points({28, 36, 44});
      break;
    case 65:
      s.Type(16);
      s.Points({28, 36, 44, 52, 60, 52, 60});
      s.Angles(DirectionAngle(s.P(28), s.P(52)), DirectionAngle(s.P(28), s.P(60)));
      break;
    case 67:
      s.Type(20);
      s.Points({28});
      SemiAxes(s, 36);
      break;
    case 68:
    case 69:
      s.Type(function == 68 ? 21 : 22);
      s.Points({28});
      SemiAxes(s, 36);
      s.Points({44, 52});
      s.Angles(DirectionAngle(s.P(28), s.P(44)), DirectionAngle(s.P(28), s.P(52)));
      break;
    case 70:
      s.Type(23);
      s.Points({28});
      SemiAxes(s, 36);
      SemiAxes(s, 44);
      break;
    case 71:
      s.Type(24);
      s.Points({28});
      SemiAxes(s, 36);
      SemiAxes(s, 44);
      s.Points({52, 60, 52, 60});
      s.Angles(DirectionAngle(s.P(28), s.P(52)), DirectionAngle(s.P(28), s.P(60)));
      s.Angles(DirectionAngle(s.P(28), s.P(52)), DirectionAngle(s.P(28), s.P(60)));
      break;
    case 115:
    case 116:
    case 117:
    case 126:
    case 127:
    case 128: LineWithTerminators(s); break;
    case 118:
    case 119:
    case 120:
    case 129:
    case 130: ArcWithTerminators(s); break;
    case 134: return ArcOfThreePoints(s);
    case 136:
      s.Type(30);
      s.Points({28, 36, 44, 52});
      break;
    case 215: return ContourPath(s, sheet);
  }
  return SlotsResult::Built;
}

}  // namespace kw::vekmpg
