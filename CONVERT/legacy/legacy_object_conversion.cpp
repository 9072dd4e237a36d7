#include "CONVERT/legacy/legacy_object_conversion.h"

#include "CONVERT/legacy/legacy_annotation.h"
#include "CONVERT/legacy/legacy_geometry.h"
#include "CONVERT/legacy/legacy_paths.h"

namespace kw::legacy {

namespace {

void AddPoint(UnitWriter& writer, std::int16_t type, const LegacyObject& record, std::size_t k) {
  writer.AddPoint(type, record.SlotX(k), record.SlotY(k));
}

bool IsAnnotation(LegacyType type) {
  return (type >= LegacyType::LineWithTerminators && type <= LegacyType::ValueLabel) || type == LegacyType::Text;
}

// P(1, S0), then P(2, Sk) for k = 1, 2, ... up to the slot that ends the list.
void AddPolyline(const LegacyObject& record, UnitWriter& writer) {
  AddPoint(writer, block::kFirstPoint, record, 0);
  for (std::size_t k = 1;; ++k) {
    AddPoint(writer, block::kLineTo, record, k);
    if (record.EndsList(k)) return;
  }
}

// Separate lines from the slot pairs (0, 1), (2, 3), ...
void AddLinePairs(const LegacyObject& record, UnitWriter& writer) {
  for (std::size_t k = 0;; k += 2) {
    AddPoint(writer, block::kFirstPoint, record, k);
    AddPoint(writer, block::kLineTo, record, k + 1);
    if (record.EndsList(k + 1)) return;
  }
}

// A closed path through the first `corners` slots, whatever their flags.
void AddCorners(const LegacyObject& record, UnitWriter& writer, std::size_t corners) {
  AddPoint(writer, block::kFirstPoint, record, 0);
  for (std::size_t k = 1; k < corners; ++k) AddPoint(writer, block::kLineTo, record, k);
}

// Centre, point on the circle, start and end, sense.
void AddArc(const LegacyObject& record, UnitWriter& writer, std::size_t centre, std::size_t radius,
            std::size_t start, std::size_t end, double sense) {
  AddPoint(writer, block::kCentre, record, centre);
  AddPoint(writer, block::kRadiusPoint, record, radius);
  AddPoint(writer, block::kArcEnd, record, start);
  AddPoint(writer, block::kArcEnd, record, end);
  writer.AddReal(block::kSense, sense);
}

// An arc through three points (start 0, end 1, a point 2 passed, centre 3)
// runs counter-clockwise when its passed point lies in the counter-clockwise
// sweep from start to end.
double ThreePointArcSense(const LegacyObject& record) {
  const bool counterClockwise = AngleInSweep(SlotPoint(record, 3), SlotPoint(record, 0), SlotPoint(record, 1),
                                             SlotPoint(record, 2), true);
  return counterClockwise ? 1.0 : -1.0;
}

// An elliptic arc runs clockwise when its second axis end lies left of the first.
double EllipticArcSense(const LegacyObject& record) {
  const Point s0 = SlotPoint(record, 0);
  const double ax = record.SlotX(1) - s0.x;
  const double ay = record.SlotY(1) - s0.y;
  const double bx = record.SlotX(2) - s0.x;
  const double by = record.SlotY(2) - s0.y;
  return ax * by - ay * bx > 0.0 ? -1.0 : 1.0;
}

void AddEllipseAxes(const LegacyObject& record, UnitWriter& writer) {
  AddPoint(writer, block::kCentre, record, 0);
  AddPoint(writer, block::kAxisEnd, record, 1);
  AddPoint(writer, block::kAxisEnd, record, 2);
}

void AddEllipticArc(const LegacyObject& record, UnitWriter& writer) {
  AddEllipseAxes(record, writer);
  AddPoint(writer, block::kArcEnd, record, 3);
  AddPoint(writer, block::kArcEnd, record, 4);
  writer.AddReal(block::kSense, EllipticArcSense(record));
}

void AddPoints(const LegacyObject& record, UnitWriter& writer) {
  for (std::size_t k = 0;; ++k) {
    AddPoint(writer, block::kPosition, record, k);
    if (record.EndsList(k)) return;
  }
}

// The data blocks of every type the conversion table names; false for a type
// without a conversion.
bool AddDataBlocks(const LegacyObject& record, UnitWriter& writer, EllipseWalks& walks) {
  const auto type = [&writer](ObjectType objectType) { writer.SetObjectType(objectType); };
  switch (record.Type()) {
    case LegacyType::Line:
      type(ObjectType::Line);
      AddPoint(writer, block::kFirstPoint, record, 0);
      AddPoint(writer, block::kLineTo, record, 1);
      return true;
    case LegacyType::ZigzagLine:
      type(ObjectType::ZigzagLine);
      AddPoint(writer, block::kFirstPoint, record, 0);
      AddPoint(writer, block::kLineTo, record, 1);
      writer.AddReal(block::kParameter, record.SlotX(2));
      return true;
    case LegacyType::SeparateLines: type(ObjectType::LineSet); AddLinePairs(record, writer); return true;
    case LegacyType::OpenPolyline: type(ObjectType::Path); AddPolyline(record, writer); return true;
    case LegacyType::Triangle: type(ObjectType::ClosedPath); AddCorners(record, writer, 3); return true;
    case LegacyType::Quadrilateral: type(ObjectType::ClosedPath); AddCorners(record, writer, 4); return true;
    case LegacyType::RegularPolygon: return WriteRegularPolygon(record, writer, kPolygonSlots);
    case LegacyType::RegularPolygonSecondForm: return WriteRegularPolygon(record, writer, kSecondPolygonSlots);
    case LegacyType::Circle:
      type(ObjectType::Circle);
      AddPoint(writer, block::kCentre, record, 0);
      AddPoint(writer, block::kRadiusPoint, record, 1);
      return true;
    case LegacyType::ThreePointCircle:
      type(ObjectType::Circle);
      AddPoint(writer, block::kCentre, record, 3);
      AddPoint(writer, block::kRadiusPoint, record, 1);
      return true;
    case LegacyType::Arc: type(ObjectType::Arc); AddArc(record, writer, 0, 1, 2, 3, 1.0); return true;
    case LegacyType::ThreePointArc:
      type(ObjectType::Arc);
      AddArc(record, writer, 3, 2, 0, 1, ThreePointArcSense(record));
      return true;
    case LegacyType::Sector: type(ObjectType::Sector); AddArc(record, writer, 0, 1, 2, 3, 1.0); return true;
    case LegacyType::Ring: WriteRing(record, writer); return true;
    case LegacyType::RingSector: WriteRingSector(record, writer); return true;
    case LegacyType::Ellipse: type(ObjectType::Ellipse); AddEllipseAxes(record, writer); return true;
    case LegacyType::EllipticArc: type(ObjectType::EllipticArc); AddEllipticArc(record, writer); return true;
    case LegacyType::EllipticSector: type(ObjectType::EllipticSector); AddEllipticArc(record, writer); return true;
    case LegacyType::EllipticRing: WriteEllipticRing(record, writer, walks); return true;
    case LegacyType::EllipticRingSector: WriteEllipticRingSector(record, writer, walks); return true;
    case LegacyType::SymmetricParabola: WriteSymmetricParabola(record, writer); return true;
    case LegacyType::ThreePointParabola: WriteThreePointParabola(record, writer); return true;
    case LegacyType::BezierPath: WriteBezierPath(record, writer); return true;
    case LegacyType::SmoothCurve: type(ObjectType::Curve); AddPolyline(record, writer); return true;
    case LegacyType::ContourPath: WriteContourPath(record, writer); return true;
    case LegacyType::PointSet: type(ObjectType::Point); AddPoints(record, writer); return true;
    default: return ConvertAnnotation(record, writer);
  }
}

}  // namespace

std::int16_t MapLineStyle(std::uint16_t legacyStyle) {
  if (legacyStyle >= 3 && legacyStyle <= 8) return static_cast<std::int16_t>(legacyStyle);
  if (legacyStyle == 9) return 1;
  if (legacyStyle == 10) return 2;
  return 0;
}

ObjectHead LegacyObjectHead(const LegacyObject& record) {
  ObjectHead head;
  PenAttributes& pen = head.attributes.attributes;
  const std::uint16_t fillMode = record.FillMode();
  pen.fillMode = (fillMode == 1 || fillMode == 2) ? static_cast<std::int16_t>(fillMode) : std::int16_t{0};
  // Dimensions, labels and texts fill with their line colour.
  pen.fillColor = IsAnnotation(record.Type()) ? record.LineColor() : record.FillColor();
  pen.lineColor = record.LineColor();
  const std::uint16_t style = record.LineStyle();
  pen.lineWidth = (style >= 1 && style <= 10) ? record.LineWidth() * 0.01 : 0.0;
  pen.lineStyle = MapLineStyle(style);
  // Legacy layers count from 0, release-2 layers from 1.
  head.attributes.layer = static_cast<std::int16_t>(static_cast<std::uint16_t>(record.Layer() + 1));
  return head;
}

bool BuildLegacyUnit(const LegacyObject& record, UnitWriter& writer, EllipseWalks& walks) {
  writer.StartObject(LegacyObjectHead(record));
  if (!AddDataBlocks(record, writer, walks)) return false;
  writer.End();
  return true;
}

ConversionStatus ConvertLegacyObject(Shell& shell, BinaryFile& target, ConstBytes record, Bytes output,
                                     EllipseWalks& walks) {
  // The unit is built straight in the target's write buffer where that has
  // room for one of the output buffer's size, else in the output buffer.
  const Bytes room = target.WriteRoom(output.size());
  UnitWriter writer(room.empty() ? output : room);
  if (!BuildLegacyUnit(LegacyObject(record), writer, walks)) return ConversionStatus::None;
  // A unit beyond the output buffer (a polygon of thousands of corners)
  // cannot be a drawing the program wrote.
  if (!writer.Fits()) return ConversionStatus::SourceFaulty;
  if (!room.empty())
    target.KeepWritten(writer.Length());
  else if (!target.WriteExact(writer.Unit()))
    return ConversionStatus::WriteError;
  shell.AddUnits(1);
  return ConversionStatus::None;
}

}  // namespace kw::legacy
