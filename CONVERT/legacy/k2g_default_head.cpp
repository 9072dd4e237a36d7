/*
 * Fills a release-2 drawing head and the layer block after it with fixed defaults. BuildK2gHead
 * zeroes the whole head first, so every field it does not set stays 0. It then writes the
 * identification, the head length, the document texts copied from the legacy head, the sheet, and
 * the zoom, coordinate-system, pen and line-style tables, reaching each entry through Entry.
 * BuildLayerBlock zeroes its block likewise and writes one record per layer. Both use DefaultPen,
 * so the default pen, every pen entry and every layer carry the same attributes.
 */
#include "CONVERT/legacy/k2g_default_head.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/number_text.h"
#include "formats/entity_record.h"
#include "formats/file_header.h"
#include "formats/k3g_tables.h"
#include "formats/legacy_file.h"
#include "formats/pen_attributes.h"

namespace kw::legacy {

namespace {

// A view that names nothing holds four doubles 1e300.
constexpr double kEmptyView = 1e300;

// The coordinate-system data every SYSTEM entry gets (entry offsets): the
// doubles at 32, 52 and 60 and the words at 48, 72, 74, 78 and 96 stay 0.
struct DoubleField {
  // Byte offset within one SYSTEM entry, not within the head.
  std::size_t offset;
  double value;
};
struct WordField {
  std::size_t offset;
  std::int16_t value;
};
// Five doubles of 1.0 per entry; every other double of the entry stays 0 from the zeroed head.
constexpr DoubleField kSystemDoubles[] = {
    {.offset = 40, .value = 1.0}, {.offset = 80, .value = 1.0},  {.offset = 88, .value = 1.0},
    {.offset = 98, .value = 1.0}, {.offset = 106, .value = 1.0},
};
constexpr WordField kSystemWords[] = {
    {.offset = 50, .value = 5}, {.offset = 68, .value = 1}, {.offset = 70, .value = 1}, {.offset = 76, .value = 4}};

// The eight named line styles; dash and gap lengths in 1/200 mm.
struct LineStyle {
  std::string_view name;
  std::int16_t pairCount;
  std::array<std::int16_t, 6> pairs;  // dash, gap, dash, gap, ...
};
// Every style writes all six pair words. The initializer leaves the unused ones 0, so with a
// pairCount of 1 the last four are 0. Example: "Punktlinie breit" is a dash of 250/200 = 1.25 mm
// and a gap of 5 mm.
constexpr LineStyle kLineStyles[] = {
    {"Punktlinie breit", 1, {250, 1000}},
    {"Punktlinie schmal", 1, {500, 2000}},
    {"Strichlinie breit", 1, {1000, 250}},
    {"Strichlinie schmal", 1, {2000, 500}},
    {"Strichpunktlinie breit", 2, {2000, 250, 250, 250}},
    {"Strichpunktlinie schmal", 2, {4000, 500, 500, 500}},
    {"Strichzweipunktlinie breit", 3, {2000, 250, 250, 250, 250, 250}},
    {"Strichzweipunktlinie schmal", 3, {4000, 500, 500, 500, 500, 500}},
};

constexpr std::int16_t kSheetA4 = 1;
constexpr std::int16_t kPortrait = 1;
constexpr double kSheetWidth = 210.0;
constexpr double kSheetHeight = 297.0;
// The last word of a PEN entry.
constexpr std::int16_t kPenLastWord = -1;

// Only the fill colour and the line width are set; every other attribute keeps the PenAttributes
// default.
PenAttributes DefaultPen() {
  PenAttributes pen;
  pen.fillColor = {255, 255, 255, 0};
  pen.lineWidth = 0.25;
  return pen;
}

// The index-th slice of entrySize bytes in a table that starts at `array`. For example, index 3 of
// 10-byte entries at offset 100 is bytes 130 to 139.
Bytes Entry(Bytes head, std::size_t array, std::size_t entrySize, int index) {
  return head.subspan(array + static_cast<std::size_t>(index) * entrySize, entrySize);
}

}  // namespace

void BuildK2gHead(ConstBytes legacyHead, Bytes head) {
  // The head is zeroed before anything else, because the fields this function does not write must
  // read 0.
  std::fill(head.begin(), head.end(), std::uint8_t{0});
  SetIdentification(head, FileKind::Release2Drawing);
  SetU16(head, kw::head::kHeadLength, static_cast<std::uint16_t>(k2g::kHeadSize));
  CopyDocumentTexts(legacyHead, head);
  SetI16(head, kw::head::kSheetFormat, kSheetA4);
  SetI16(head, kw::head::kSheetOrientation, kPortrait);
  SetF64(head, kw::head::kSheetWidth, kSheetWidth);
  SetF64(head, kw::head::kSheetHeight, kSheetHeight);

  for (int i = 0; i < k2g::kZoomCount; ++i) {
    const Bytes zoom = Entry(head, k2g::kZooms, k2g::kZoomEntrySize, i);
    // Each zoom entry gets four doubles of 1e300 from kEntryData on, marking a view that names
    // nothing.
    for (std::size_t value = 0; value < 4; ++value) SetF64(zoom, k2g::kEntryData + 8 * value, kEmptyView);
  }
  for (int i = 0; i < k2g::kSystemCount; ++i) {
    const Bytes system = Entry(head, k2g::kSystems, k2g::kSystemEntrySize, i);
    for (const DoubleField& field : kSystemDoubles) SetF64(system, field.offset, field.value);
    for (const WordField& field : kSystemWords) SetI16(system, field.offset, field.value);
  }
  const PenAttributes defaultPen = DefaultPen();
  // The default pen is written once into the head and then twice into every pen entry, at its
  // first and second attribute offsets.
  defaultPen.WriteTo(head, k2g::kDefaultPen);
  for (int i = 0; i < k2g::kPenCount; ++i) {
    const Bytes pen = Entry(head, k2g::kPens, k2g::kPenEntrySize, i);
    defaultPen.WriteTo(pen, k2g::kPenFirstAttributes);
    defaultPen.WriteTo(pen, k2g::kPenSecondAttributes);
    // Each pen entry ends in the word -1.
    SetI16(pen, k2g::kPenLastWord, kPenLastWord);
  }
  int index = 0;
  // Entries are filled in table order, so line style entry i is kLineStyles[i].
  for (const LineStyle& style : kLineStyles) {
    const Bytes line = Entry(head, k2g::kLines, k2g::kLineEntrySize, index++);
    SetText(line, 0, k2g::kNameSize, style.name);
    SetI16(line, k2g::kLinePairCount, style.pairCount);
    for (std::size_t i = 0; i < style.pairs.size(); ++i) SetI16(line, k2g::kLinePairs + 2 * i, style.pairs[i]);
  }
  // The active layer number stays 0.
  SetI16(head, k2g::kLayerCount, static_cast<std::int16_t>(kConvertedLayerCount));
}

void BuildLayerBlock(Bytes layers) {
  // The block is zeroed first; it must hold kConvertedLayerCount records of k2g::kLayerRecordSize
  // bytes each.
  std::fill(layers.begin(), layers.end(), std::uint8_t{0});
  AttributeHead attributes;
  attributes.attributes = DefaultPen();
  for (int number = 1; number <= kConvertedLayerCount; ++number) {
    const Bytes record = Entry(layers, 0, k2g::kLayerRecordSize, number - 1);
    // The 16-char buffer starts with "Ebene " (six chars), and the digits go in from index 6. For
    // layer 256 the name is "Ebene 256", nine chars long; three digits always fit.
    std::array<char, 16> name{'E', 'b', 'e', 'n', 'e', ' '};
    const auto digits = number_text::NumberChars::Decimal(number);
    const char* end = std::copy(digits.View().begin(), digits.View().end(), name.begin() + 6);
    SetText(record, 0, k2g::kNameSize, std::string_view(name.data(), static_cast<std::size_t>(end - name.data())));
    // Layer numbers start at 1, while record positions start at 0, hence number - 1 for the
    // position.
    SetI16(record, k2g::kLayerNumber, static_cast<std::int16_t>(number));
    // The words at 34 and 36 and the layer word at 58 take the attribute
    // head's zero flags, pen and layer.
    attributes.WriteTo(record, k3g::kLayerAttributes);
    // Every layer is written visible.
    SetI16(record, k3g::kLayerVisible, 1);
  }
}

}  // namespace kw::legacy
