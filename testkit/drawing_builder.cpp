/*
 * Turns a DrawingTables description and a body into the bytes of a release-2 or release-3 drawing
 * file, and supplies sample tables and bodies for tests. BuildK2gDrawing fills a zeroed head of
 * k2g::kHeadSize in which each table entry sits at a fixed place given by its number, then appends
 * every layer record and the body. BuildK3gDrawing instead appends each table as a count followed
 * by records that carry their own slot numbers, and K3gDrawingOf derives that record list from the
 * tables. Both releases share the entry writers and the pen helpers, and names and document texts
 * pass through Windows-1252 encoding on the way in.
 */
#include "testkit/drawing_builder.h"

#include <algorithm>

#include "shell/windows1252.h"
#include "testkit/layout_constants.h"

namespace kw::testkit {

namespace k2g = layout::k2g;
namespace k3g = layout::k3g;

// Texts in files are Windows-1252; the descriptions are written in UTF-8.
void SetFileText(Bytes bytes, std::size_t offset, std::size_t width, std::string_view utf8) {
  SetText(bytes, offset, width, EncodeWindows1252(utf8));
}

// The old size is read before the resize because the copy has to start where the existing bytes
// end.
void AppendBytes(ByteString& out, ConstBytes bytes) {
  const std::size_t at = out.size();
  out.resize(at + bytes.size());
  std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
}

void WriteDrawColor(Bytes bytes, std::size_t offset, const DrawColor& color) {
  const std::uint8_t channels[] = {color.red, color.green, color.blue, color.flags};
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = channels[i];
}

void WritePenAttributes(Bytes bytes, std::size_t offset, const PenAttributes& pen) {
  namespace at = layout::pen;
  SetI16(bytes, offset + at::kFillMode, pen.fillMode);
  WriteDrawColor(bytes, offset + at::kFillColor, pen.fillColor);
  WriteDrawColor(bytes, offset + at::kLineColor, pen.lineColor);
  SetF64(bytes, offset + at::kLineWidth, pen.lineWidth);
  SetI16(bytes, offset + at::kLineStyle, pen.lineStyle);
}

// The head length is written first. The comment field uses kCommentSize; the other six texts share
// kTextSize.
void WriteDocumentTexts(Bytes head, const DocumentInfo& info, std::uint16_t headLength) {
  SetU16(head, layout::head::kHeadLength, headLength);
  SetFileText(head, layout::head::kTitle, layout::head::kTextSize, info.title);
  SetFileText(head, layout::head::kSubject, layout::head::kTextSize, info.subject);
  SetFileText(head, layout::head::kAuthor, layout::head::kTextSize, info.author);
  SetFileText(head, layout::head::kCreated, layout::head::kTextSize, info.created);
  SetFileText(head, layout::head::kLastAuthor, layout::head::kTextSize, info.lastAuthor);
  SetFileText(head, layout::head::kLastChange, layout::head::kTextSize, info.lastChange);
  SetFileText(head, layout::head::kComment, layout::head::kCommentSize, info.comment);
}

namespace {

void Append(ByteString& out, ConstBytes bytes) { AppendBytes(out, bytes); }

// Goes through SetI16, so appended words have the same byte order as words written in place.
void AppendI16(ByteString& out, std::int16_t value) {
  std::uint8_t bytes[2];
  SetI16(bytes, 0, value);
  Append(out, bytes);
}

void WriteDocumentHead(Bytes head, const DocumentInfo& info, std::uint16_t headLength) {
  WriteDocumentTexts(head, info, headLength);
  SetI16(head, layout::head::kSheetFormat, info.sheetFormat);
  SetI16(head, layout::head::kSheetOrientation, info.orientation);
  SetF64(head, layout::head::kSheetWidth, info.sheetWidth);
  SetF64(head, layout::head::kSheetHeight, info.sheetHeight);
}

// Entry bodies after the name, shared by both releases (only the offset of
// the body differs: 32 in release 2, 34 after the slot number in release 3).
void WriteZoom(Bytes entry, std::size_t at, const ZoomEntry& zoom) {
  // Four doubles at at, at+8, at+16 and at+24, 32 bytes in all.
  for (std::size_t i = 0; i < 4; ++i) SetF64(entry, at + 8 * i, zoom.view[i]);
}

void WriteSystem(Bytes entry, std::size_t at, const SystemEntry& system) {
  for (std::size_t i = 0; i < system.data.size(); ++i) entry[at + i] = system.data[i];
}

// Both attribute sets are written back to back, each layout::pen::kSize bytes, and the last word
// follows them at at + 2 * kSize.
void WritePen(Bytes entry, std::size_t at, const PenEntry& pen) {
  WritePenAttributes(entry, at, pen.first);
  WritePenAttributes(entry, at + layout::pen::kSize, pen.second);
  SetI16(entry, at + 2 * layout::pen::kSize, pen.lastWord);
}

// All eight pairs are written whatever pairCount says. Pair i lands at at+4+4i and at+6+4i, so
// pair 7 ends at at+36.
void WriteLine(Bytes entry, std::size_t at, const LineEntry& line) {
  SetI16(entry, at, line.pairCount);
  SetI16(entry, at + 2, line.secondWord);
  for (std::size_t i = 0; i < line.pairs.size(); ++i) {
    SetI16(entry, at + 4 + 4 * i, line.pairs[i].first);
    SetI16(entry, at + 6 + 4 * i, line.pairs[i].second);
  }
}

// The record starts zeroed, so any byte no field covers stays zero.
std::array<std::uint8_t, layout::layer::kSize> LayerRecord(const LayerEntry& layer) {
  namespace at = layout::layer;
  std::array<std::uint8_t, at::kSize> record{};
  SetFileText(record, at::kName, at::kNameSize, layer.name);
  SetI16(record, at::kNumber, layer.number);
  SetI16(record, at::kWord34, layer.word34);
  SetI16(record, at::kWord36, layer.word36);
  WritePenAttributes(record, at::kAttributes, layer.attributes);
  SetI16(record, at::kWord58, layer.word58);
  SetI16(record, at::kFrozen, layer.frozen);
  SetI16(record, at::kVisible, layer.visible);
  return record;
}

// Release 2 keeps every table in a fixed array: an entry's place is its number.
template <typename Entry, typename WriteBody>
void WriteK2gEntries(Bytes head, std::size_t array, std::size_t entrySize, const std::map<int, Entry>& entries,
                     WriteBody writeBody) {
  // Entry n lands at array + (n-1) * entrySize: entry 1 at array itself, entry 3 two entries
  // further on. Numbers absent from the map leave their place zero, and empty names are written
  // too.
  for (const auto& [number, entry] : entries) {
    Bytes bytes = head.subspan(array + static_cast<std::size_t>(number - 1) * entrySize, entrySize);
    SetFileText(bytes, 0, k2g::kNameSize, entry.name);
    writeBody(bytes, k2g::kEntryData, entry);
  }
}

// Records are appended in vector order, each zeroed to recordSize, with its slot number taken from
// the pair. Repeated or out-of-range slots are therefore written exactly as given.
template <typename Entry, typename WriteBody>
void AppendK3gTable(ByteString& out, const std::vector<std::pair<int, Entry>>& entries, std::size_t recordSize,
                    WriteBody writeBody) {
  for (const auto& [number, entry] : entries) {
    ByteString record(recordSize, 0);
    SetFileText(record, 0, k3g::kNameSize, entry.name);
    SetI16(record, k3g::kSlot, static_cast<std::int16_t>(number));
    writeBody(Bytes(record), k3g::kRecordData, entry);
    Append(out, record);
  }
}

// Drops entries with an empty name. The rest come out in ascending number because a std::map
// iterates by key.
template <typename Entry>
std::vector<std::pair<int, Entry>> Named(const std::map<int, Entry>& entries) {
  std::vector<std::pair<int, Entry>> named;
  for (const auto& [number, entry] : entries)
    if (!entry.name.empty()) named.emplace_back(number, entry);
  return named;
}

// An override wins even when it disagrees with the records; otherwise the record count is used.
// For example, three zooms and no zoomCount give 3.
std::int16_t CountOf(std::optional<std::int16_t> field, std::size_t records) {
  return field.value_or(static_cast<std::int16_t>(records));
}

void AppendUnitEnd(ByteString& out) {
  AppendI16(out, 4);
  AppendI16(out, static_cast<std::int16_t>(layout::unit::kEnd));
}

// The length word is the block's own size, and x and y follow as consecutive doubles from
// kBlockPayload.
void AppendPoint(ByteString& out, std::int16_t type, double x, double y) {
  std::uint8_t block[layout::unit::kPointBlockSize];
  SetU16(block, layout::unit::kBlockLength, static_cast<std::uint16_t>(layout::unit::kPointBlockSize));
  SetI16(block, layout::unit::kBlockType, type);
  SetF64(block, layout::unit::kBlockPayload, x);
  SetF64(block, layout::unit::kBlockPayload + 8, y);
  Append(out, block);
}

}  // namespace

// The identification, byte22 and the override fields keep their defaults.
Release2Drawing MakeRelease2(DrawingTables tables, ByteString body) {
  Release2Drawing drawing;
  drawing.tables = std::move(tables);
  drawing.body = std::move(body);
  return drawing;
}

LayerEntry NamedLayer(std::string name, std::int16_t number) {
  LayerEntry layer;
  layer.name = std::move(name);
  layer.number = number;
  return layer;
}

ByteString BuildK2gDrawing(const Release2Drawing& drawing) {
  const DrawingTables& tables = drawing.tables;
  ByteString head(k2g::kHeadSize, 0);
  SetText(head, layout::head::kIdentification, layout::head::kIdentificationSize, drawing.identification);
  head[layout::head::kIdentificationEnd] = drawing.byte22;
  WriteDocumentHead(head, tables.info, static_cast<std::uint16_t>(k2g::kHeadSize));
  // This runs after the document texts, so these bytes are the last ones written at those
  // positions; the default 0 leaves each field ending in zero.
  for (std::size_t last : layout::head::kTextFieldEnds) head[last] = drawing.textFieldEnd;

  WriteK2gEntries(head, k2g::kZooms, k2g::kZoomEntrySize, tables.zooms, WriteZoom);
  WriteK2gEntries(head, k2g::kSystems, k2g::kSystemEntrySize, tables.systems, WriteSystem);
  WritePenAttributes(head, k2g::kDefaultPen, tables.defaultPen);
  WriteK2gEntries(head, k2g::kPens, k2g::kPenEntrySize, tables.pens, WritePen);
  WriteK2gEntries(head, k2g::kLines, k2g::kLineEntrySize, tables.lines, WriteLine);
  // Every layer in the vector is written, including those with empty names, in vector order and
  // directly after the head.
  SetI16(head, k2g::kLayerCount,
         drawing.layerCountField.value_or(static_cast<std::int16_t>(tables.layers.size())));
  SetI16(head, k2g::kActiveLayer, tables.activeLayer);

  ByteString file = head;
  for (const LayerEntry& layer : tables.layers) Append(file, LayerRecord(layer));
  Append(file, drawing.body);
  return file;
}

ByteString BuildK3gDrawing(const K3gDrawing& drawing) {
  ByteString file(layout::head::kDrawingHeadSize, 0);
  SetText(file, layout::head::kIdentification, layout::head::kIdentificationSize, drawing.identification);
  file[layout::head::kIdentificationEnd] = drawing.byte22;
  // The zeroed head is kDrawingHeadSize bytes, but the head length field takes drawing.headLength.
  // surplusHead bytes go after the head and before the first count.
  WriteDocumentHead(file, drawing.info, drawing.headLength);
  Append(file, drawing.surplusHead);

  AppendI16(file, CountOf(drawing.zoomCount, drawing.zooms.size()));
  AppendK3gTable(file, drawing.zooms, k3g::kZoomRecordSize, WriteZoom);

  AppendI16(file, CountOf(drawing.systemCount, drawing.systems.size()));
  AppendK3gTable(file, drawing.systems, k3g::kSystemRecordSize, WriteSystem);

  // The count covers only the named pens. The default pen's attributes follow the count and come
  // before the pen records.
  AppendI16(file, CountOf(drawing.penCount, drawing.pens.size()));
  std::uint8_t defaultPen[layout::pen::kSize];
  WritePenAttributes(defaultPen, 0, drawing.defaultPen);
  Append(file, defaultPen);
  AppendK3gTable(file, drawing.pens, k3g::kPenRecordSize, WritePen);

  AppendI16(file, CountOf(drawing.lineCount, drawing.lines.size()));
  AppendK3gTable(file, drawing.lines, k3g::kLineRecordSize, WriteLine);

  AppendI16(file, CountOf(drawing.layerCount, drawing.layers.size()));
  // In release 3 the active layer comes after the layer count and before the layer records.
  AppendI16(file, drawing.activeLayer);
  for (const LayerEntry& layer : drawing.layers) Append(file, LayerRecord(layer));

  Append(file, drawing.body);
  return file;
}

K3gDrawing K3gDrawingOf(const DrawingTables& tables, ByteString body) {
  K3gDrawing drawing;
  drawing.info = tables.info;
  drawing.zooms = Named(tables.zooms);
  drawing.systems = Named(tables.systems);
  drawing.defaultPen = tables.defaultPen;
  drawing.pens = Named(tables.pens);
  drawing.lines = Named(tables.lines);
  // Keying by number lets a later layer replace an earlier one and sorts the records. Layers
  // numbered 3, 1, 3 become records 1 and 3, where 3 holds the later layer. Unnamed entries of
  // every table are dropped, so LegacyConverterTables' unnamed views and pens appear only in
  // release-2 output.
  std::map<int, LayerEntry> layers;
  for (const LayerEntry& layer : tables.layers)
    if (!layer.name.empty()) layers[layer.number] = layer;
  for (const auto& [number, layer] : layers) drawing.layers.push_back(layer);
  drawing.activeLayer = tables.activeLayer;
  drawing.body = std::move(body);
  return drawing;
}

// The body is copied here because K3gDrawingOf takes it by value.
ByteString BuildK3gDrawing(const DrawingTables& tables, const ByteString& body) {
  return BuildK3gDrawing(K3gDrawingOf(tables, body));
}

ByteString EmptyBody() {
  ByteString body;
  // Three end markers, one for each section: BLOCK, GEOMETRY and OBJECT.
  for (int section = 0; section < 3; ++section) AppendUnitEnd(body);
  return body;
}

ByteString LineObjectsBody(int count, std::int16_t layer) {
  ByteString body;
  AppendUnitEnd(body);  // BLOCK section
  AppendUnitEnd(body);  // GEOMETRY section
  PenAttributes pen;
  pen.lineWidth = 0.25;
  // A count of zero or less leaves the loop out and gives the same bytes as EmptyBody. Each object
  // is its head, two points and an end marker.
  for (int i = 0; i < count; ++i) {
    namespace unit = layout::unit;
    std::uint8_t objHead[unit::kObjHeadSize]{};
    SetU16(objHead, unit::kHeadLength, static_cast<std::uint16_t>(unit::kObjHeadSize));
    SetU16(objHead, unit::kKind, unit::kObj);
    WritePenAttributes(objHead, unit::kPenAttributes, pen);
    SetI16(objHead, unit::kLayer, layer);
    SetI16(objHead, unit::kObjType, 0);  // Line
    Append(body, objHead);
    // The coordinates vary through i % 100 and i % 50: i = 0 gives (10,20) to (110,20), and i =
    // 137 gives (47,20) to (110,57).
    AppendPoint(body, 1, 10.0 + i % 100, 20.0);
    AppendPoint(body, 2, 110.0, 20.0 + i % 50);
    AppendUnitEnd(body);  // end of the block list
  }
  AppendUnitEnd(body);  // OBJECT section
  return body;
}

DrawingTables FullTables() {
  DrawingTables tables;
  tables.info = {"Vollständige Tabellen", "Prüfzeichnung", "Testkit", "Montag, 3. März 1997, 14.05 Uhr",
                 "Testkit", "Dienstag, 4. März 1997, 9.30 Uhr", "Zeile eins\r\nZeile zwei", 3, 2, 420.0, 297.0};
  for (int n = 1; n <= 20; ++n) {
    tables.zooms[n] = {"Ansicht " + std::to_string(n), {1.0 * n, 2.0 * n, 100.0 + n, 200.0 + n}};
    SystemEntry system{"System " + std::to_string(n), {}};
    // These values wrap at 256 through the cast: system 20, byte 81 holds 221.
    for (std::size_t i = 0; i < system.data.size(); ++i) system.data[i] = static_cast<std::uint8_t>(n * 7 + i);
    tables.systems[n] = system;
  }
  tables.defaultPen = {0, {255, 255, 255, 0}, {0, 0, 0, 0}, 0.25, 0};
  for (int n = 1; n <= 40; ++n) {
    const auto c = static_cast<std::uint8_t>(n * 6);
    const PenAttributes first{static_cast<std::int16_t>(n % 2), {c, 0, 0, 0}, {0, c, 0, 0}, 0.1 * n,
                              static_cast<std::int16_t>(n % 9)};
    const PenAttributes second{0, {0, 0, c, 0}, {c, c, 0, layout::pen::kHiddenFlag}, 0.05 * n, 0};
    tables.pens[n] = {"Stift " + std::to_string(n), first, second, static_cast<std::int16_t>(-n)};
    LineEntry line{"Linie " + std::to_string(n), static_cast<std::int16_t>(n % 9), static_cast<std::int16_t>(n), {}};
    for (std::size_t i = 0; i < line.pairs.size(); ++i)
      line.pairs[i] = {static_cast<std::int16_t>(100 * n + i), static_cast<std::int16_t>(50 + i)};
    tables.lines[n] = line;
  }
  for (int n = 1; n <= 300; ++n) {
    LayerEntry layer;
    layer.name = "Ebene " + std::to_string(n);
    layer.number = static_cast<std::int16_t>(n);
    layer.word34 = static_cast<std::int16_t>(n % 3);
    // The red channel takes n modulo 256, so layer 256 has red 0 and layer 300 has red 44. The
    // line style runs through 0 to 40.
    layer.attributes = {0, {255, 255, 255, 0}, {static_cast<std::uint8_t>(n), 0, 0, 0}, 0.25,
                        static_cast<std::int16_t>(n % 41)};
    layer.frozen = static_cast<std::int16_t>(n % 5 == 0);
    // Every fifth layer is frozen and every seventh is hidden, so layer 35 is both.
    layer.visible = static_cast<std::int16_t>(n % 7 != 0);
    tables.layers.push_back(layer);
  }
  tables.activeLayer = 17;
  return tables;
}

DrawingTables LegacyTables() {
  DrawingTables tables;
  tables.defaultPen = {0, {255, 255, 255, 0}, {0, 0, 0, 0}, 0.25, 0};
  const std::pair<const char*, std::vector<std::pair<std::int16_t, std::int16_t>>> styles[] = {
      {"Punktlinie breit", {{250, 1000}}},
      {"Punktlinie schmal", {{500, 2000}}},
      {"Strichlinie breit", {{1000, 250}}},
      {"Strichlinie schmal", {{2000, 500}}},
      {"Strichpunktlinie breit", {{2000, 250}, {250, 250}}},
      {"Strichpunktlinie schmal", {{4000, 500}, {500, 500}}},
      {"Strichzweipunktlinie breit", {{2000, 250}, {250, 250}, {250, 250}}},
      {"Strichzweipunktlinie schmal", {{4000, 500}, {500, 500}, {500, 500}}},
  };
  int number = 1;
  for (const auto& [name, pairs] : styles) {
    // pairCount equals the number of pairs listed, one to three, and secondWord is set to 0 rather
    // than the default 1.
    LineEntry line{name, static_cast<std::int16_t>(pairs.size()), 0, {}};
    for (std::size_t i = 0; i < pairs.size(); ++i) line.pairs[i] = pairs[i];
    tables.lines[number++] = line;
  }
  for (int n = 1; n <= 256; ++n) {
    LayerEntry layer;
    layer.name = "Ebene " + std::to_string(n);
    layer.number = static_cast<std::int16_t>(n);
    layer.attributes = {0, {255, 255, 255, 0}, {0, 0, 0, 0}, 0.25, 0};
    tables.layers.push_back(layer);
  }
  tables.activeLayer = 0;
  return tables;
}

DrawingTables LegacyConverterTables() {
  DrawingTables tables = LegacyTables();
  // These entries have empty names, so they reach only release-2 files; K3gDrawingOf drops them.
  for (int n = 1; n <= 20; ++n) tables.zooms[n] = {"", {1e300, 1e300, 1e300, 1e300}};
  // The coordinate-system data from entry offset 32: doubles 0, 1 at 32 and
  // 40, words 0, 5 at 48 and 50, doubles 0, 0, words 1, 1, 0, 0, 4, 0 at 68,
  // doubles 1, 1 at 80 and 88, word 0 at 96, doubles 1, 1 at 98 and 106.
  SystemEntry system;
  // data starts at entry offset 32, so each offset minus 32 is the index in data. For example, the
  // word 5 at offset 50 lands at data[18]. Fields the comment gives as 0 keep the zeroed data.
  SetF64(system.data, 40 - 32, 1.0);
  SetI16(system.data, 50 - 32, 5);
  SetI16(system.data, 68 - 32, 1);
  SetI16(system.data, 70 - 32, 1);
  SetI16(system.data, 76 - 32, 4);
  for (std::size_t offset : {80, 88, 98, 106}) SetF64(system.data, offset - 32, 1.0);
  for (int n = 1; n <= 20; ++n) tables.systems[n] = system;
  // Both attribute sets are the default pen, and the last word is -1.
  for (int n = 1; n <= 40; ++n) tables.pens[n] = {"", tables.defaultPen, tables.defaultPen, -1};
  return tables;
}

}  // namespace kw::testkit
