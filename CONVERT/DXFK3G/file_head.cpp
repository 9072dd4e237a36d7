/*
 * Writes the head of an imported drawing. BuildImportHead fills the document head and writes the
 * ZOOM and SYSTEM tables empty. It then writes a pen table with no entries and a default pen,
 * followed by the line types and layers from ImportTables, one numbered record each. The time
 * stamp comes from HeadTime through HeadTimeText, the title from SourceTitleOf, and every text is
 * encoded as Windows-1252 before it is written.
 */
#include "CONVERT/DXFK3G/file_head.h"

#include <chrono>
#include <cstdlib>

#include "formats/file_header.h"
#include "shell/time_format.h"
#include "shell/windows1252.h"

namespace kw::dxfk3g {

namespace {

constexpr std::string_view kAuthor = "Kestrelwright® DXF-->K3G · Version 1.13";
constexpr std::string_view kTimePattern = "#D, #d. #O #Y, #h.#m Uhr";

// The seconds of SOURCE_DATE_EPOCH, when it holds a whole number.
std::optional<std::time_t> FixedMoment() {
  const char* text = std::getenv("SOURCE_DATE_EPOCH");
  // An unset or empty variable falls back to the clock; a value where strtoll stops before the
  // end, such as "12x", is rejected too.
  if (text == nullptr || *text == '\0') return std::nullopt;
  char* end = nullptr;
  const long long seconds = std::strtoll(text, &end, 10);
  if (*end != '\0') return std::nullopt;
  return static_cast<std::time_t>(seconds);
}

void WriteDocumentHead(Bytes head, const WorkingValues& values, std::string_view sourceTitle,
                       const std::tm& time) {
  SetIdentification(head, FileKind::Release3Drawing);
  SetU16(head, head::kHeadLength, static_cast<std::uint16_t>(kDrawingHeadSize));
  // The author and the stamp are encoded once and used for both the creating and the last-changing
  // entries.
  const std::string author = EncodeWindows1252(kAuthor);
  const std::string stamp = HeadTimeText(time);
  SetText(head, head::kTitle, head::kShortText, EncodeWindows1252(sourceTitle));
  SetText(head, head::kAuthor, head::kShortText, author);
  SetText(head, head::kCreated, head::kShortText, stamp);
  SetText(head, head::kLastAuthor, head::kShortText, author);
  SetText(head, head::kLastChange, head::kShortText, stamp);
  SetI16(head, head::kSheetFormat, values.sheetFormat);
  SetI16(head, head::kSheetOrientation, values.sheetOrientation);
  SetF64(head, head::kSheetWidth, values.sheetWidth);
  SetF64(head, head::kSheetHeight, values.sheetHeight);
}

void WriteLineTypes(const ImportTables& tables, K3gTableWriter& out) {
  out.Count(tables.LineTypeCount());
  // Line types are numbered from 1 and each record carries its number; the elements follow at
  // 2-byte steps from kLinePairs.
  for (int number = 1; number <= tables.LineTypeCount(); ++number) {
    const LineTypeEntry& entry = tables.LineType(number);
    Bytes record = out.Record(k3g::kLineRecordSize, entry.name, number);
    SetI16(record, k3g::kLinePairCount, entry.pairCount);
    SetI16(record, k3g::kLineSecondWord, 1);
    for (std::size_t i = 0; i < entry.elements.size(); ++i)
      SetI16(record, k3g::kLinePairs + 2 * i, entry.elements[i]);
  }
}

void WriteLayers(const ImportTables& tables, K3gTableWriter& out) {
  out.LayerCountBlock(tables.LayerCount(), 1);
  for (int slot = 1; slot <= tables.LayerCount(); ++slot) {
    const LayerEntry& layer = tables.Layer(slot);
    Bytes record = out.Record(k3g::kLayerRecordSize, layer.name, slot);
    // A layer's pen uses its colour for both fill and line; the other pen fields keep their
    // defaults.
    const PenAttributes pen{.fillColor = layer.colour, .lineColor = layer.colour, .lineStyle = layer.lineStyle};
    pen.WriteTo(record, k3g::kLayerPen);
    SetI16(record, k3g::kLayerFrozen, layer.frozen ? 1 : 0);
    SetI16(record, k3g::kLayerVisible, layer.visible ? 1 : 0);
  }
}

}  // namespace

std::string SourceTitleOf(std::string_view sourcePath) {
  const std::size_t slash = sourcePath.rfind('/');
  // Only '/' separates: for "/plans/house.v2.dxf" the name is "house.v2.dxf" and the title
  // "house", while a name without a full stop is kept whole.
  std::string_view name = slash == std::string_view::npos ? sourcePath : sourcePath.substr(slash + 1);
  return std::string(name.substr(0, name.find('.')));
}

std::tm HeadTime() {
  std::tm time{};
  if (const std::optional<std::time_t> moment = FixedMoment()) {
    // A fixed moment is read in UTC. If gmtime_r fails the local time is tried, and if that fails
    // too the zeroed tm is returned.
    if (gmtime_r(&*moment, &time) != nullptr) return time;
  }
  if (const std::optional<std::tm> local = LocalCalendarTime(std::chrono::system_clock::now())) return *local;
  return time;
}

std::string HeadTimeText(const std::tm& time) { return EncodeWindows1252(FormatTime(time, kTimePattern)); }

void BuildImportHead(const ImportTables& tables, const WorkingValues& values, std::string_view sourceTitle,
                     const std::tm& time, K3gTableWriter& out) {
  WriteDocumentHead(out.DocumentHead(), values, sourceTitle, time);
  out.Count(0);  // ZOOM
  out.Count(0);  // SYSTEM
  std::array<std::uint8_t, k3g::kPenAttributesSize> defaultPen{};
  PenAttributes{}.WriteTo(defaultPen, 0);
  out.PenCountBlock(0, defaultPen);
  WriteLineTypes(tables, out);
  WriteLayers(tables, out);
}

}  // namespace kw::dxfk3g
