/*
 * Converts the legacy annotation objects (lines and arcs with terminators, dimensions, value
 * labels and texts) into unit blocks through a UnitWriter. ConvertAnnotation picks a converter by
 * the record's type. Each converter sets the object type, then adds its point, real and text
 * blocks in a fixed order, and ends with a style or terminator block. The values come from fixed
 * slot indices for each type: points from point slots, heights and switches from the words of a
 * parameter slot, strings from text slots. Heights are stored in hundredths of a millimetre and
 * written in millimetres.
 */
#include "CONVERT/legacy/legacy_annotation.h"

#include <cmath>

namespace kw::legacy {

namespace {

constexpr double kHundredths = 0.01;

void AddPoint(UnitWriter& writer, std::int16_t type, Point point) { writer.AddPoint(type, point.x, point.y); }

// For example, 350 becomes 3.5 mm.
double Millimetres(std::int16_t hundredths) { return hundredths * kHundredths; }

std::int16_t Switch(bool on) { return on ? 1 : 0; }

// The common start of a text style block.
Bytes AddStyleBlock(UnitWriter& writer, std::int16_t type, std::size_t length, const LegacyObject& record) {
  // Every style block gets the annotation font and text attributes of fill mode 2, width 0.25 and
  // the record's second colour as both fill and line colour. The block is returned so the caller
  // can fill the fields specific to its type.
  const Bytes style = writer.AddBlock(type, length);
  SetText(style, text_style::kFontName, text_style::kFontNameSize, kAnnotationFont);
  AttributeHead texts;
  texts.attributes.fillMode = 2;
  texts.attributes.fillColor = record.SecondColor();
  texts.attributes.lineColor = record.SecondColor();
  texts.attributes.lineWidth = 0.25;
  texts.WriteTo(style, text_style::kTextAttributes);
  return style;
}

void SetHeights(Bytes style, const LegacyObject& record, std::size_t parameterSlot) {
  // Both heights come from words of the parameter slot, converted from hundredths to millimetres.
  SetF64(style, text_style::kMainHeight, Millimetres(record.SlotWord(parameterSlot, parameter::kMainHeight)));
  SetF64(style, text_style::kToleranceHeight, Millimetres(record.SlotWord(parameterSlot, parameter::kToleranceHeight)));
  SetI16(style, text_style::kWord110, 2);
  SetI16(style, text_style::kWord112, 1);
}

void AddDimensionStyle(UnitWriter& writer, std::int16_t type, const LegacyObject& record, std::size_t parameterSlot) {
  const Bytes style = AddStyleBlock(writer, type, text_style::kDimensionStyleSize, record);
  SetHeights(style, record, parameterSlot);
  const Terminator start = MapTerminator(record.SlotWord(parameterSlot, parameter::kStartTerminator));
  const Terminator end = MapTerminator(record.SlotWord(parameterSlot, parameter::kEndTerminator));
  SetI16(style, text_style::kStartTerminator, start.kind);
  SetI16(style, text_style::kStartTerminator + 2, start.variant);
  SetI16(style, text_style::kEndTerminator, end.kind);
  SetI16(style, text_style::kEndTerminator + 2, end.variant);
  // The display word gates everything: when it is 0, all three line switches are written 0. When
  // it is nonzero, the dimension line is on and each extension line follows its own word.
  const bool shown = record.SlotWord(parameterSlot, parameter::kDisplay) != 0;
  const bool firstExtension = record.SlotWord(parameterSlot, parameter::kFirstExtension) != 0;
  const bool secondExtension = record.SlotWord(parameterSlot, parameter::kSecondExtension) != 0;
  SetI16(style, text_style::kFirstExtensionLine, Switch(shown && firstExtension));
  SetI16(style, text_style::kSecondExtensionLine, Switch(shown && secondExtension));
  SetI16(style, text_style::kDimensionLine, Switch(shown));
  SetI16(style, text_style::kLineMode, 1);
  SetF64(style, text_style::kLineDistance, 10.0);
}

void AddLabelStyle(UnitWriter& writer, std::int16_t type, const LegacyObject& record, std::size_t parameterSlot) {
  SetHeights(AddStyleBlock(writer, type, text_style::kLabelStyleSize, record), record, parameterSlot);
}

void AddTextPieces(UnitWriter& writer, const LegacyObject& record, std::size_t first, std::size_t last) {
  // The range is inclusive, and each slot becomes its own text block; slots 7..11 give five
  // pieces.
  for (std::size_t k = first; k <= last; ++k) {
    writer.BeginText(block::kText);
    writer.AppendText(record.SlotText(k));
    writer.EndText();
  }
}

void AddTerminators(UnitWriter& writer, std::int16_t type, const LegacyObject& record, std::size_t parameterSlot) {
  const Terminator start = MapTerminator(record.SlotWord(parameterSlot, parameter::kStartTerminator));
  const Terminator end = MapTerminator(record.SlotWord(parameterSlot, parameter::kEndTerminator));
  // A single block of four words: start kind, start variant, end kind, end variant.
  writer.AddFourWords(type, start.kind, start.variant, end.kind, end.variant);
}

// Legacy 50: a line with terminators; parameter slot 3.
void ConvertArrowLine(const LegacyObject& record, UnitWriter& writer) {
  writer.SetObjectType(ObjectType::ArrowLine);
  AddPoint(writer, block::kFirstPoint, SlotPoint(record, 0));
  AddPoint(writer, block::kLineTo, SlotPoint(record, 1));
  AddTerminators(writer, block::kLineTerminators, record, 3);
}

// Legacy 51: an arc with terminators, always counter-clockwise; parameter slot 5.
void ConvertArrowArc(const LegacyObject& record, UnitWriter& writer) {
  writer.SetObjectType(ObjectType::ArrowArc);
  // Slot 0 is the centre, slot 1 a point on the circle, and slots 2 and 3 the two arc ends. The
  // sense of 1.0 marks the counter-clockwise direction.
  AddPoint(writer, block::kCentre, SlotPoint(record, 0));
  AddPoint(writer, block::kRadiusPoint, SlotPoint(record, 1));
  AddPoint(writer, block::kArcEnd, SlotPoint(record, 2));
  AddPoint(writer, block::kArcEnd, SlotPoint(record, 3));
  writer.AddReal(block::kSense, 1.0);
  AddTerminators(writer, block::kArcTerminators, record, 5);
}

// Legacy 52: measured points 0 and 1, reference point 2, text position 4,
// parameter slot 6, text slots 7..11.
void ConvertLinearDimension(const LegacyObject& record, UnitWriter& writer) {
  writer.SetObjectType(ObjectType::LinearDimension);
  const Point s0 = SlotPoint(record, 0);
  const Point s1 = SlotPoint(record, 1);
  const Point textPosition = SlotPoint(record, 4);
  // The angle of the measured line from s0 to s1. It sets the direction in which the text anchor
  // is offset.
  const double direction = VectorAngle(s1.x - s0.x, s1.y - s0.y);
  AddPoint(writer, block::kFirstPoint, s0);
  AddPoint(writer, block::kLineTo, s1);
  // The midpoint of the measured line.
  writer.AddPoint(block::kPoint, s0.x + (s1.x - s0.x) * 0.5, s0.y + (s1.y - s0.y) * 0.5);
  AddPoint(writer, block::kPoint, SlotPoint(record, 2));
  // The reference point is written twice, as the two consecutive kPoint blocks the linear
  // dimension layout expects here.
  AddPoint(writer, block::kPoint, SlotPoint(record, 2));
  const std::int16_t textHeight = record.SlotWord(6, parameter::kMainHeight);
  // The anchor is the text position moved off the measured line by 0.4 times the text height.
  AddPoint(writer, block::kPoint, DimensionTextPosition(textPosition, direction, textHeight));
  AddPoint(writer, block::kPoint, textPosition);
  AddTextPieces(writer, record, 7, 11);
  AddDimensionStyle(writer, block::kLinearDimensionStyle, record, 6);
}

// Where an angular dimension keeps its reference point, its text position
// and its parameter slot; its five text pieces follow the parameter slot.
struct AngularDimensionSlots {
  std::size_t reference;
  std::size_t text;
  std::size_t parameters;
};

// The part both angular dimensions share: the reference point, the text
// anchor turned about `centre`, the text position, the text pieces and the
// style block.
void AddAngularDimensionText(const LegacyObject& record, UnitWriter& writer, Point centre,
                             AngularDimensionSlots slots, std::int16_t styleType) {
  const Point textPosition = SlotPoint(record, slots.text);
  // The vector from the centre to the text position. Turned a quarter turn clockwise, as (dy,
  // -dx), it gives the direction along which the text anchor is offset.
  const double dx = textPosition.x - centre.x;
  const double dy = textPosition.y - centre.y;
  AddPoint(writer, block::kPoint, SlotPoint(record, slots.reference));
  AddPoint(writer, block::kPoint, DimensionTextPosition(textPosition, VectorAngle(dy, -dx),
                                                        record.SlotWord(slots.parameters, parameter::kMainHeight)));
  AddPoint(writer, block::kPoint, textPosition);
  AddTextPieces(writer, record, slots.parameters + 1, slots.parameters + 5);
  AddDimensionStyle(writer, styleType, record, slots.parameters);
}

// Legacy 53: vertex 0, points 1 and 2 on the legs, reference point 3, text
// position 6, parameter slot 9, text slots 10..14.
void ConvertAngularDimension(const LegacyObject& record, UnitWriter& writer) {
  writer.SetObjectType(ObjectType::AngularDimension);
  const Point s0 = SlotPoint(record, 0);
  const Point s1 = SlotPoint(record, 1);
  const Point s2 = SlotPoint(record, 2);
  // The vertex is where the legs s0-s1 and s0-s2 meet; the text anchor is turned about it.
  const Point vertex = LineIntersection(s0, s1, s0, s2).point;
  // Each leg is written as its own first-point/line-to pair starting at s0.
  AddPoint(writer, block::kFirstPoint, s0);
  AddPoint(writer, block::kLineTo, s1);
  AddPoint(writer, block::kFirstPoint, s0);
  AddPoint(writer, block::kLineTo, s2);
  AddAngularDimensionText(record, writer, vertex, {3, 6, 9}, block::kAngularDimensionStyle);
}

// Legacy 54: centre 0, point 1 on the circle, arc ends 2 and 3, reference
// point 4, text position 7, parameter slot 10, text slots 11..15.
void ConvertArcAngularDimension(const LegacyObject& record, UnitWriter& writer) {
  writer.SetObjectType(ObjectType::ArcAngularDimension);
  const Point s0 = SlotPoint(record, 0);
  AddPoint(writer, block::kCentre, s0);
  AddPoint(writer, block::kRadiusPoint, SlotPoint(record, 1));
  AddPoint(writer, block::kArcEnd, SlotPoint(record, 2));
  AddPoint(writer, block::kArcEnd, SlotPoint(record, 3));
  writer.AddReal(block::kSense, 1.0);
  // The arc dimension turns its text about the centre s0 rather than about a computed vertex.
  AddAngularDimensionText(record, writer, s0, {4, 7, 10}, block::kArcDimensionStyle);
}

// Legacy 55: reference points 0 and 1, parameter slot 2, text slots 3..9.
void ConvertDoubleValueLabel(const LegacyObject& record, UnitWriter& writer) {
  writer.SetObjectType(ObjectType::DoubleValueLabel);
  AddPoint(writer, block::kPoint, SlotPoint(record, 0));
  AddPoint(writer, block::kPoint, SlotPoint(record, 1));
  // Slot 1 is written twice, as the last two point blocks of the label.
  AddPoint(writer, block::kPoint, SlotPoint(record, 1));
  AddTextPieces(writer, record, 3, 9);
  AddLabelStyle(writer, block::kDoubleValueLabelStyle, record, 2);
}

// Legacy 56: reference point 0, a number in the x of slot 1, parameter slot
// 2, text slots 3..7.
void ConvertValueLabel(const LegacyObject& record, UnitWriter& writer) {
  writer.SetObjectType(ObjectType::ValueLabel);
  AddPoint(writer, block::kPoint, SlotPoint(record, 0));
  AddPoint(writer, block::kPoint, SlotPoint(record, 0));
  // The label's number is carried in the x of slot 1 and written as a real parameter.
  writer.AddReal(block::kParameter, record.SlotX(1));
  AddTextPieces(writer, record, 3, 7);
  AddLabelStyle(writer, block::kValueLabelStyle, record, 2);
}

// Legacy 60: position 0, layout numbers in slots 1 and 2, the text in slot 3
// and the continuation slots after it, as one text piece.
void ConvertText(const LegacyObject& record, UnitWriter& writer) {
  writer.SetObjectType(ObjectType::Text);
  writer.BeginText(block::kText);
  writer.AppendText(record.SlotText(3));
  // Appends slots 4, 5, ... while each one is a continuation slot not flagged as the last slot, so
  // the whole text ends up in one text block.
  for (std::size_t k = 4;
       (record.SlotFlags(k) & slot::kLastSlot) == 0 && record.SlotRole(k) == slot::kTextContinuation; ++k)
    writer.AppendText(record.SlotText(k));
  writer.EndText();

  const Bytes style = AddStyleBlock(writer, block::kTextStyle, text_style::kTextStyleSize, record);
  // Six consecutive doubles from kPlacement on: the x of slot 1 times 20, the y of slot 1, the x
  // of slot 2, the y of slot 2 times 20, then the position from slot 0.
  const double placement[6] = {record.SlotX(1) * 20.0, record.SlotY(1), record.SlotX(2),
                               record.SlotY(2) * 20.0, record.SlotX(0),  record.SlotY(0)};
  for (std::size_t i = 0; i < 6; ++i) SetF64(style, text_style::kPlacement + 8 * i, placement[i]);
  SetF64(style, text_style::kTextValue142, 0.2);
  SetF64(style, text_style::kTextValue150, 4.0);
}

}  // namespace

Terminator MapTerminator(std::int16_t code) {
  // Codes 1 to 12 pair up into kinds 1 to 6, with odd codes getting variant 0 and even codes
  // variant 1. For example, 1 gives {1, 0}, 2 gives {1, 1} and 12 gives {6, 1]. Any other code, 0
  // included, gives a default Terminator.
  if (code < 1 || code > 12) return {};
  return {static_cast<std::int16_t>((code + 1) / 2), static_cast<std::int16_t>(code % 2 == 0 ? 1 : 0)};
}

Point DimensionTextPosition(Point s, double direction, std::int16_t textHeight) {
  // A direction in (π/2, 3π/2] is turned back by π, so π gives the same anchor as 0.
  if (direction > kPi / 2 && direction <= 3 * kPi / 2) direction = direction - kPi;
  const double h = 0.4 * Millimetres(textHeight);
  // The point moves by h along (-sin, cos), a quarter turn counter-clockwise from the direction.
  // For example, direction 0 and height 500 give h = 2 mm and the point (s.x, s.y + 2).
  return {s.x - h * std::sin(direction), s.y + h * std::cos(direction)};
}

bool ConvertAnnotation(const LegacyObject& record, UnitWriter& writer) {
  switch (record.Type()) {
    case LegacyType::LineWithTerminators: ConvertArrowLine(record, writer); return true;
    case LegacyType::ArcWithTerminators: ConvertArrowArc(record, writer); return true;
    case LegacyType::LinearDimension: ConvertLinearDimension(record, writer); return true;
    case LegacyType::AngularDimension: ConvertAngularDimension(record, writer); return true;
    case LegacyType::ArcAngularDimension: ConvertArcAngularDimension(record, writer); return true;
    case LegacyType::DoubleValueLabel: ConvertDoubleValueLabel(record, writer); return true;
    case LegacyType::ValueLabel: ConvertValueLabel(record, writer); return true;
    case LegacyType::Text: ConvertText(record, writer); return true;
    // For any other type nothing is written and false is returned.
    default: return false;
  }
}

}  // namespace kw::legacy
