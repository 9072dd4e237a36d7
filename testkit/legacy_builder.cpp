/*
 * Builds the byte images of release-1 drawings and libraries from plain descriptions. LegacyHead
 * lays down the head both kinds share, BuildLegacyObject turns each LegacyObject and its slots
 * into one record, and the drawing and library builders append those records behind the head.
 * Every length field holds either the size of the bytes actually built or an override, so a test
 * can write a size that disagrees with the file. The total length is written last, once all
 * records are in place, so that it can cover them.
 */
#include "testkit/legacy_builder.h"

#include <algorithm>

#include "formats/byte_fields.h"
#include "formats/legacy_file.h"
#include "testkit/layout_constants.h"

namespace kw::testkit {

namespace at = layout::legacy;

namespace {

// The head fields both kinds share (offsets 0..733).
ByteString LegacyHead(std::size_t size, const std::string& identification, const LegacyDocument& info) {
  // The head starts as zeros of the kind's head size (796 for a drawing, 736 for a library), so
  // any field not written here reads as zero. The total length at 24 is left to the caller, which
  // fills it once the body is appended.
  ByteString head(size, 0);
  SetText(head, layout::head::kIdentification, layout::head::kIdentificationSize, identification);
  // The head length takes the full buffer size; BuildLegacyLibrary overwrites it afterwards with
  // its own field.
  SetU16(head, at::kHeadLength, static_cast<std::uint16_t>(size));
  SetFileText(head, at::kTitle, at::kTextSize, info.title);
  SetFileText(head, at::kSubject, at::kTextSize, info.subject);
  SetFileText(head, at::kAuthor, at::kTextSize, info.author);
  SetFileText(head, at::kFourthText, at::kTextSize, info.fourthText);
  SetFileText(head, at::kComment, at::kCommentSize, info.comment);
  SetFileText(head, at::kCreated, at::kTextSize, info.created);
  SetFileText(head, at::kLastChange, at::kTextSize, info.lastChange);
  SetFileText(head, at::kLastAuthor, at::kTextSize, info.lastAuthor);
  return head;
}

// The 16 data bytes start as zero, so a shorter payload is zero-padded.
LegacySlot Slot(std::uint16_t flags) { return LegacySlot{flags, {}}; }

}  // namespace

LegacySlot PointSlot(double x, double y, std::uint16_t flags) {
  // The two doubles fill the 16 data bytes exactly, x at 0 and y at 8.
  LegacySlot slot = Slot(flags);
  SetF64(slot.data, 0, x);
  SetF64(slot.data, 8, y);
  return slot;
}

LegacySlot TextSlot(std::string_view text, std::uint16_t flags) {
  LegacySlot slot = Slot(flags);
  // Text longer than 16 bytes is cut at 16. A shorter text leaves zeros behind it, while one of
  // exactly 16 bytes has no terminating zero.
  std::copy_n(text.begin(), std::min(text.size(), slot.data.size()), slot.data.begin());
  return slot;
}

LegacySlot ParameterSlot(std::array<std::int16_t, 8> words) {
  LegacySlot slot = Slot(at::kParameterRole);
  // Word i goes to byte 2*i, so P0..P7 take bytes 0..15.
  for (std::size_t i = 0; i < words.size(); ++i) SetI16(slot.data, 2 * i, words[i]);
  return slot;
}

LegacySlot PolygonSlot(std::int16_t corners) {
  LegacySlot slot = Slot(at::kPolygonRole);
  SetF64(slot.data, 0, 0.5);  // the direction angle, which no converter reads
  // The corner count follows the 8-byte angle, at byte 8.
  SetI16(slot.data, 8, corners);
  return slot;
}

ByteString BuildLegacyObject(const LegacyObject& object) {
  // A record is the 90-byte head plus 18 bytes per slot; two slots give 90 + 36 = 126 bytes.
  ByteString record(at::kObjectHeadSize + at::kSlotSize * object.slots.size(), 0);
  // An override is a signed value cast to unsigned, so -1 is written as 0xFFFFFFFF.
  SetU32(record, at::kRecordSize,
         static_cast<std::uint32_t>(object.recordSizeField.value_or(static_cast<std::int32_t>(record.size()))));
  SetU16(record, at::kMarker, static_cast<std::uint16_t>(at::kObjectHeadSize));
  SetU16(record, at::kType, object.type);
  SetU16(record, at::kLayer, object.layer);
  WriteDrawColor(record, at::kLineColor, object.lineColor);
  WriteDrawColor(record, at::kSecondColor, object.secondColor);
  WriteDrawColor(record, at::kFillColor, object.fillColor);
  SetU16(record, at::kFillMode, object.fillMode);
  SetU16(record, at::kLineStyle, object.lineStyle);
  SetI16(record, at::kLineWidth, object.lineWidth);
  for (std::size_t k = 0; k < object.slots.size(); ++k) {
    // Slot k starts at 90 + 18*k with its flags word; its 16 data bytes follow at +2.
    const std::size_t slot = at::kObjectHeadSize + at::kSlotSize * k;
    std::uint16_t flags = object.slots[k].flags;
    // Only the final slot gets the end bit, ORed onto whatever flags it already has. With
    // markLastSlot false, or with no slots, no slot carries it.
    if (object.markLastSlot && k + 1 == object.slots.size()) flags |= kLastSlot;
    SetU16(record, slot, flags);
    std::copy(object.slots[k].data.begin(), object.slots[k].data.end(),
              record.begin() + static_cast<std::ptrdiff_t>(slot + at::kSlotData));
  }
  return record;
}

LegacyObject LegacyLine(double x1, double y1, double x2, double y2) {
  LegacyObject line;
  line.slots = {PointSlot(x1, y1), PointSlot(x2, y2)};
  return line;
}

ByteString BuildLegacyDrawing(const LegacyDrawing& drawing) {
  ByteString file = LegacyHead(at::kDrawingHeadSize, drawing.identification, drawing.info);
  legacy::WriteDrawingSettings(file);  // as VEKMPG writes them
  for (const LegacyObject& object : drawing.objects) AppendBytes(file, BuildLegacyObject(object));
  // The total is taken after every record is appended, so it counts head and body; taken any
  // earlier, it would count only the head and the records appended before it.
  SetU32(file, at::kTotalLength,
         static_cast<std::uint32_t>(drawing.totalLengthField.value_or(static_cast<std::int32_t>(file.size()))));
  return file;
}

ByteString BuildLegacyLibrary(const LegacyLibrary& library) {
  ByteString file = LegacyHead(at::kLibraryHeadSize, library.identification, library.info);
  // Replaces the length LegacyHead wrote, which is the head size; the default field is also 736,
  // and a test can make it disagree.
  SetI16(file, at::kHeadLength, library.headLengthField);
  for (const LegacySymbol& symbol : library.symbols) {
    // Each symbol is a 200-byte head followed directly by its object records.
    ByteString head(at::kSymbolHeadSize, 0);
    // Up to four doubles, at 18, 26, 34 and 42.
    for (std::size_t i = 0; i < symbol.values.size(); ++i) SetF64(head, at::kSymbolValues + 8 * i, symbol.values[i]);
    SetU16(head, at::kSymbolNumber, symbol.number);
    SetFileText(head, at::kSymbolName, at::kSymbolNameSize, symbol.name);
    ByteString objects;
    for (const LegacyObject& object : symbol.objects) AppendBytes(objects, BuildLegacyObject(object));
    // The record size counts the symbol head and its objects: one two-slot line gives 200 + 126 =
    // 326 bytes.
    SetU32(head, at::kSymbolRecordSize,
           static_cast<std::uint32_t>(
               symbol.recordSizeField.value_or(static_cast<std::int32_t>(at::kSymbolHeadSize + objects.size()))));
    AppendBytes(file, head);
    AppendBytes(file, objects);
  }
  // Written last for the same reason as in a drawing; no drawing settings are written into a
  // library head.
  SetU32(file, at::kTotalLength,
         static_cast<std::uint32_t>(library.totalLengthField.value_or(static_cast<std::int32_t>(file.size()))));
  return file;
}

std::vector<LegacyObject> EveryLegacyObjectType() {
  // Every attribute is derived from the type, so the objects differ from one another in each
  // field: type 52 gets layer 3, fill mode 1, line style 8, width 62, and 52 in a different byte
  // of each of the three colours.
  const auto object = [](std::uint16_t type, std::vector<LegacySlot> slots) {
    LegacyObject made;
    made.type = type;
    made.layer = static_cast<std::uint16_t>(type % 7);
    made.lineColor = {static_cast<std::uint8_t>(type), 0, 0, 0};
    made.secondColor = {0, static_cast<std::uint8_t>(type), 0, 0};
    made.fillColor = {0, 0, static_cast<std::uint8_t>(type), 0};
    made.fillMode = static_cast<std::uint16_t>(type % 3);
    made.lineStyle = static_cast<std::uint16_t>(type % 11);
    made.lineWidth = static_cast<std::int16_t>(10 + type);
    made.slots = std::move(slots);
    return made;
  };
  const auto p = [](double x, double y) { return PointSlot(x, y); };
  // The two parameter sets are shared: dimensionParameters by types 52, 53 and 54, labelParameters
  // by 55 and 56.
  const LegacySlot dimensionParameters = ParameterSlot({350, 250, 0, 1, 1, 3, 0, 4});
  const LegacySlot labelParameters = ParameterSlot({500, 300, 0, 0, 0, 0, 0, 0});
  // Types run in ascending order except the last two, 9 and 45, which follow type 60. Apart from
  // the role flags of parameter and polygon slots, only type 32's point slots and type 60's text
  // slots carry flags.
  return {
      object(1, {p(10, 20), p(30, 40)}),
      object(2, {p(0, 0), p(50, 0), p(2.5, 0)}),
      object(3, {p(0, 0), p(10, 0), p(0, 5), p(10, 5)}),
      object(4, {p(0, 0), p(10, 0), p(10, 10), p(0, 10)}),
      object(5, {p(0, 0), p(10, 0), p(5, 8)}),
      object(6, {p(0, 0), p(10, 0), p(10, 10), p(0, 10)}),
      object(7, {p(0, 0), p(10, 0), p(0, 5), PolygonSlot(6)}),
      object(8, {p(0, 0), p(25, 20), p(0, 0), p(20, 30), p(20, 20), PolygonSlot(5)}),
      object(10, {p(50, 50), p(60, 50)}),
      object(11, {p(10, 0), p(0, 10), p(-10, 0), p(0, 0)}),
      object(12, {p(0, 0), p(10, 0), p(10, 0), p(0, 10)}),
      object(13, {p(10, 0), p(0, 10), p(7.071, 7.071), p(0, 0)}),
      object(14, {p(0, 0), p(10, 0), p(10, 0), p(0, 10)}),
      object(15, {p(0, 0), p(5, 0), p(10, 0)}),
      object(16, {p(0, 0), p(10, 0), p(5, 0), p(1, 0), p(0, 1)}),
      object(20, {p(0, 0), p(20, 0), p(0, 10)}),
      object(21, {p(0, 0), p(20, 0), p(0, 10), p(20, 0), p(0, 10)}),
      object(22, {p(0, 0), p(20, 0), p(0, 10), p(0, 10), p(-20, 0)}),
      object(23, {p(0, 0), p(20, 0), p(0, 10), p(10, 0), p(0, 5)}),
      object(24, {p(0, 0), p(20, 0), p(0, 10), p(10, 0), p(0, 5), p(20, 0), p(0, 10), p(10, 0), p(0, 5)}),
      object(25, {p(0, 0), p(0, 10), p(10, 10)}),
      object(26, {p(0, 0), p(10, 0), p(2, 1.6)}),
      object(30, {p(0, 0), p(1, 1), p(2, 1), p(3, 0), p(4, -1), p(5, -1), p(6, 0)}),
      object(31, {p(0, 0), p(5, 5), p(10, 0)}),
      object(32, {p(0, 0), PointSlot(10, 0, 2), PointSlot(10, 10, 4), p(5, 15), p(0, 10), PointSlot(2, 2, 1),
                  PointSlot(4, 2, 2)}),
      object(40, {p(1, 1), p(2, 2), p(3, 3)}),
      object(50, {p(0, 0), p(40, 0), p(0, 0), ParameterSlot({0, 0, 0, 0, 0, 1, 0, 2})}),
      object(51, {p(0, 0), p(10, 0), p(10, 0), p(0, 10), p(0, 0), ParameterSlot({0, 0, 0, 0, 0, 5, 0, 12})}),
      object(52, {p(0, 0), p(-10, 0), p(-5, 10), p(0, 0), p(-5, 5), p(0, 0), dimensionParameters, TextSlot(""),
                  TextSlot("10"), TextSlot(" mm"), TextSlot("+0,1"), TextSlot("-0,1")}),
      object(53, {p(0, 0), p(10, 0), p(0, 10), p(5, 5), p(0, 0), p(0, 0), p(8, 8), p(0, 0), p(0, 0),
                  dimensionParameters, TextSlot(""), TextSlot("90"), TextSlot("\xB0"), TextSlot(""), TextSlot("")}),
      object(54, {p(0, 0), p(10, 0), p(10, 0), p(0, 10), p(8, 8), p(0, 0), p(0, 0), p(9, 9), p(0, 0), p(0, 0),
                  dimensionParameters, TextSlot("R"), TextSlot("10"), TextSlot(""), TextSlot(""), TextSlot("")}),
      object(55, {p(0, 0), p(20, 10), labelParameters, TextSlot("Breite "), TextSlot("20"), TextSlot(" x "),
                  TextSlot("10"), TextSlot(" cm"), TextSlot(""), TextSlot("")}),
      object(56, {p(5, 5), p(42.5, 0), labelParameters, TextSlot("h = "), TextSlot("42,5"), TextSlot(" m"),
                  TextSlot(""), TextSlot("")}),
      object(60, {p(100, 200), p(0.175, 0), p(0, 0.175), TextSlot("Kestrelwright "),
                  TextSlot("Zeichnung", 0x40), TextSlot(" 1997", 0x40), TextSlot("")}),
      object(9, {p(0, 0), p(1, 1)}),
      object(45, {p(0, 0)}),
  };
}

}  // namespace kw::testkit
