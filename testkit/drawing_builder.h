// Builders of release-2 and release-3 drawings from one description of their
// tables, for tests, samples and benchmarks. Texts are given in UTF-8 and
// stored, as the drafting program stores them, in Windows-1252.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/pen_attributes.h"

namespace kw::testkit {

using ByteString = std::vector<std::uint8_t>;

struct DocumentInfo {
  std::string title;
  std::string subject;
  std::string author;
  std::string created;
  std::string lastAuthor;
  std::string lastChange;
  std::string comment;
  std::int16_t sheetFormat = 1;
  std::int16_t orientation = 1;
  double sheetWidth = 210.0;
  double sheetHeight = 297.0;
};

struct ZoomEntry {
  std::string name;
  std::array<double, 4> view{};
};

struct SystemEntry {
  std::string name;
  std::array<std::uint8_t, 82> data{};  // carried unread by every converter
};

struct PenEntry {
  std::string name;
  PenAttributes first;
  PenAttributes second;
  std::int16_t lastWord = 0;
};

struct LineEntry {
  std::string name;
  std::int16_t pairCount = 0;
  std::int16_t secondWord = 1;
  std::array<std::pair<std::int16_t, std::int16_t>, 8> pairs{};  // dash, gap
};

struct LayerEntry {
  std::string name;
  std::int16_t number = 0;
  std::int16_t word34 = 0;
  std::int16_t word36 = 0;
  PenAttributes attributes;
  std::int16_t word58 = 0;
  std::int16_t frozen = 0;
  std::int16_t visible = 1;
};

// The named tables of a drawing. Entries are keyed by their number; layers
// keep the order in which they stand in a release-2 file.
struct DrawingTables {
  DocumentInfo info;
  std::map<int, ZoomEntry> zooms;      // 1..20
  std::map<int, SystemEntry> systems;  // 1..20
  PenAttributes defaultPen;
  std::map<int, PenEntry> pens;    // 1..40
  std::map<int, LineEntry> lines;  // 1..40
  std::vector<LayerEntry> layers;
  std::int16_t activeLayer = 1;
};

struct Release2Drawing {
  DrawingTables tables;
  ByteString body;
  // Faults a test may ask for.
  std::optional<std::int16_t> layerCountField;  // written instead of the real count
  std::string identification = "Kestrelwright KVG 2.01";
  std::uint8_t byte22 = 0;
  // Bytes written into the last byte of each text field instead of zero.
  std::uint8_t textFieldEnd = 0;
};

Release2Drawing MakeRelease2(DrawingTables tables, ByteString body);
LayerEntry NamedLayer(std::string name, std::int16_t number);

ByteString BuildK2gDrawing(const Release2Drawing& drawing);

// Appends bytes to a file being built.
void AppendBytes(ByteString& out, ConstBytes bytes);

// Writes a UTF-8 text into a fixed field of a file, in Windows-1252.
void SetFileText(Bytes bytes, std::size_t offset, std::size_t width, std::string_view utf8);

// Writes the head length and the seven document texts of a drawing or
// library head.
void WriteDocumentTexts(Bytes head, const DocumentInfo& info, std::uint16_t headLength);

// Writes the 4 bytes of a colour: red, green, blue, flags.
void WriteDrawColor(Bytes bytes, std::size_t offset, const DrawColor& color);
// Writes the 20 bytes of a PenAttributes set at `offset`.
void WritePenAttributes(Bytes bytes, std::size_t offset, const PenAttributes& pen);

// A release-3 drawing record by record, in file order: each table a list of
// (slot number, entry), so slots may repeat or lie outside their range, and
// each count may be overridden, as a test of a reader needs them.
struct K3gDrawing {
  DocumentInfo info;
  std::string identification = "Kestrelwright KVG 3.00";
  std::uint8_t byte22 = 0;
  std::uint16_t headLength = 686;
  ByteString surplusHead;  // written between the 686-byte head and the tables
  std::vector<std::pair<int, ZoomEntry>> zooms;
  std::vector<std::pair<int, SystemEntry>> systems;
  PenAttributes defaultPen;
  std::vector<std::pair<int, PenEntry>> pens;
  std::vector<std::pair<int, LineEntry>> lines;
  std::vector<LayerEntry> layers;  // each with its slot number
  std::int16_t activeLayer = 1;
  // Counts written instead of the number of records.
  std::optional<std::int16_t> zoomCount;
  std::optional<std::int16_t> systemCount;
  std::optional<std::int16_t> penCount;
  std::optional<std::int16_t> lineCount;
  std::optional<std::int16_t> layerCount;
  ByteString body;
};

ByteString BuildK3gDrawing(const K3gDrawing& drawing);

// The release-3 form of the tables as the writers make it: only used entries,
// in ascending order of their numbers; a later layer of a number replaces an
// earlier one, layers with an empty name are left out.
K3gDrawing K3gDrawingOf(const DrawingTables& tables, ByteString body);

// The release-3 drawing holding the same tables and body.
ByteString BuildK3gDrawing(const DrawingTables& tables, const ByteString& body);

// A body of three empty sections.
ByteString EmptyBody();
// A body whose OBJECT section holds `count` line objects on `layer`.
ByteString LineObjectsBody(int count, std::int16_t layer = 1);

// Every table full: 20 views, 20 systems, 40 pens, 40 line styles, 300 layers.
DrawingTables FullTables();
// The tables the legacy converters write: eight named line styles and 256
// layers "Ebene n".
DrawingTables LegacyTables();
// LegacyTables with the unnamed entries the legacy converters fill as well:
// twenty views of 1e300, twenty coordinate systems of their default data and
// forty pens of the default attributes.
DrawingTables LegacyConverterTables();

}  // namespace kw::testkit
