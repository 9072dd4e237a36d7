// Reads the head and the five counted tables of a release-3 drawing (layouts
// in formats/file_header.h and formats/k3g_tables.h) into K3gTables, the
// form the DXF exporter takes its line types, layers and pens from.
//
// The PEN, LINE and LAYER tables are kept as their records, indexed by slot
// number. A record whose first name byte is zero is an empty entry. Where two
// records claim one slot, the first keeps it and the later one moves to the
// highest empty slot; the moved record keeps the slot number it was read with,
// so objects naming that number still reach the first. When no slot is empty
// the record is dropped; that is no fault. ZOOM and SYSTEM records are read
// past.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "formats/byte_fields.h"
#include "formats/file_access.h"
#include "formats/file_header.h"
#include "formats/k3g_tables.h"
#include "formats/pen_attributes.h"

namespace kw {

// Where in the head or the tables reading stopped.
enum class K3gPart { Head, SurplusHead, Zoom, System, Pen, Line, Layer };

enum class K3gTablesFaultKind {
  None,
  ShortRead,        // the file ended inside the part
  Identification,   // not "Kestrelwright KVG 3.00" (byte 22 is not looked at)
  CountOutOfRange,  // ZOOM, SYSTEM 0..20; PEN, LINE 0..40; LAYER 0..300
  SlotOutOfRange,   // PEN, LINE 1..40; LAYER 1..300
};

struct K3gTablesFault {
  K3gTablesFaultKind kind = K3gTablesFaultKind::None;
  K3gPart part = K3gPart::Head;
  bool operator==(const K3gTablesFault&) const = default;
};

using PenRecord = std::array<std::uint8_t, k3g::kPenRecordSize>;
using LineRecord = std::array<std::uint8_t, k3g::kLineRecordSize>;
using LayerRecord = std::array<std::uint8_t, k3g::kLayerRecordSize>;

// A line style as the exporter writes it: pairs beyond the count are not used.
struct LineStyle {
  std::string name;
  std::int16_t pairCount = 0;  // as read; 0 draws solid
  std::array<std::pair<std::int16_t, std::int16_t>, k3g::kMaxDashPairs> pairs{};  // dash, gap in 0.005 mm
};

struct Layer {
  std::string name;
  PenAttributes attributes;  // the line colour is the layer colour
  bool frozen = false;
  bool visible = true;
};

struct K3gTables {
  // The 686-byte document head as read, its identification field forced to
  // 22 characters and its text fields terminated.
  std::array<std::uint8_t, kDrawingHeadSize> head{};
  // Index = slot. Pen 0 is the default pen: both its attribute sets are the
  // default attributes of the PEN count block. Line 0 and layer 0 are never
  // used (style 0 is solid, layer 0 the default layer).
  std::array<PenRecord, k3g::kMaxPens + 1> pens{};
  std::array<LineRecord, k3g::kMaxLines + 1> lines{};
  std::array<LayerRecord, k3g::kMaxLayers + 1> layers{};

  // False for an empty entry and for a number outside 1..40 (1..300).
  bool PenUsed(int slot) const;
  bool LineUsed(int slot) const;
  bool LayerUsed(int slot) const;

  // The second attribute set of a pen, the one that replaces an object's own
  // attributes; pen 0 gives the default attributes. `slot` must be 0..40.
  PenAttributes PenReplacement(int slot) const;
  // `slot` must be 1..40 (1..300); an empty entry reads as a nameless one.
  LineStyle Line(int slot) const;
  Layer LayerAt(int slot) const;
};

// Reads the head and the tables from `file` positioned at offset 0 and leaves
// it at the first unit of the body. Any fault leaves `tables` partly filled;
// nothing of them may be used then.
K3gTablesFault LoadK3gTables(BinaryFile& file, K3gTables& tables);

}  // namespace kw
