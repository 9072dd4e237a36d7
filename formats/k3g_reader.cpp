/*
 * Reads a release-3 drawing's head and then its five counted tables in file order through one
 * TableReader. The reader's first recorded fault turns every later read into a no-op, so
 * LoadK3gTables runs the steps as a fixed sequence and returns the single fault at the end. ZOOM
 * and SYSTEM records are skipped once their counts pass the range check. PEN, LINE and LAYER
 * records are placed into the K3gTables arrays by the slot number stored in each record. The
 * K3gTables accessors then decode single entries by slot.
 */
#include "formats/k3g_reader.h"

#include <cstdlib>

namespace kw {

namespace {

template <std::size_t Size>
bool IsEmpty(const std::array<std::uint8_t, Size>& record) {
  // Only the first name byte decides emptiness; the rest of the record is not looked at.
  return record[0] == 0;
}

// Puts a record at its slot; when that entry is taken, at the highest empty
// entry; when every entry is taken, nowhere.
template <std::size_t Count, std::size_t Size>
void Place(std::array<std::array<std::uint8_t, Size>, Count>& entries, const std::array<std::uint8_t, Size>& record,
           int slot) {
  // Example: with pen slot 5 already taken, a second record naming 5 goes to entry 40 if that is
  // empty, still carrying 5 in its slot field.
  if (IsEmpty(entries[static_cast<std::size_t>(slot)])) {
    entries[static_cast<std::size_t>(slot)] = record;
    return;
  }
  // The scan runs down from Count - 1 and stops at 1, so entry 0 is never overwritten; with no
  // empty entry the record is dropped silently.
  for (std::size_t n = Count - 1; n >= 1; --n) {
    if (IsEmpty(entries[n])) {
      entries[n] = record;
      return;
    }
  }
}

// Reads the parts in file order. The first fault sticks: every later step
// does nothing, so the reading is written as a straight sequence.
class TableReader {
 public:
  TableReader(BinaryFile& file, K3gTables& tables) : file_(file), tables_(tables) {}

  void ReadHead() {
    if (!Read(tables_.head, K3gPart::Head)) return;
    // In Overwritten mode byte 22 is not compared, so a nonzero terminator still identifies; the
    // next line zeroes it in the stored head.
    if (IdentifyKind(tables_.head, TerminatorRule::Overwritten) != FileKind::Release3Drawing) {
      Fail(K3gTablesFaultKind::Identification, K3gPart::Head);
      return;
    }
    tables_.head[kIdentificationLength] = 0;
    TerminateTextFields(tables_.head);
    // A longer head holds bytes of its own before the tables.
    const std::size_t headLength = GetU16(tables_.head, head::kHeadLength);
    if (headLength > kDrawingHeadSize && !file_.Skip(headLength - kDrawingHeadSize))
      Fail(K3gTablesFaultKind::ShortRead, K3gPart::SurplusHead);
  }

  void SkipTable(K3gPart part, int maxCount, std::size_t recordSize) {
    std::array<std::uint8_t, k3g::kCountSize> countField{};
    const int count = ReadCount(countField, part, maxCount);
    // After a fault ReadCount has returned 0 and nothing is skipped. Otherwise the skip is at most
    // 20 x 116 = 2320 bytes for SYSTEM.
    if (fault_.kind == K3gTablesFaultKind::None && !file_.Skip(static_cast<std::uint64_t>(count) * recordSize))
      Fail(K3gTablesFaultKind::ShortRead, part);
  }

  void ReadPens() {
    std::array<std::uint8_t, k3g::kPenCountBlockSize> countBlock{};
    const int count = ReadCount(countBlock, K3gPart::Pen, k3g::kMaxPens);
    if (fault_.kind != K3gTablesFaultKind::None) return;
    // The entries are cleared only after a valid count, and before placing, so Place can tell free
    // entries from taken ones.
    for (PenRecord& pen : tables_.pens) pen.fill(0);
    PenRecord& defaultPen = tables_.pens[0];
    // Pen 0 gets the same 20 default bytes from offset 2 of the block in both attribute sets; its
    // name stays zero.
    CopyField(countBlock, k3g::kPenDefaultAttributes, defaultPen, k3g::kPenFirstAttributes, k3g::kPenAttributesSize);
    CopyField(countBlock, k3g::kPenDefaultAttributes, defaultPen, k3g::kPenSecondAttributes, k3g::kPenAttributesSize);
    ReadRecords(tables_.pens, count, K3gPart::Pen);
  }

  void ReadLines() {
    std::array<std::uint8_t, k3g::kCountSize> countField{};
    const int count = ReadCount(countField, K3gPart::Line, k3g::kMaxLines);
    if (fault_.kind != K3gTablesFaultKind::None) return;
    for (LineRecord& line : tables_.lines) line.fill(0);
    ReadRecords(tables_.lines, count, K3gPart::Line);
  }

  void ReadLayers() {
    std::array<std::uint8_t, k3g::kLayerCountBlockSize> countBlock{};
    const int count = ReadCount(countBlock, K3gPart::Layer, k3g::kMaxLayers);
    if (fault_.kind != K3gTablesFaultKind::None) return;
    for (LayerRecord& layer : tables_.layers) layer.fill(0);
    ReadRecords(tables_.layers, count, K3gPart::Layer);
  }

  K3gTablesFault Fault() const { return fault_; }

 private:
  bool Read(Bytes bytes, K3gPart part) {
    // Once a fault is recorded, no further bytes are read, so the file stays where reading
    // stopped.
    if (fault_.kind != K3gTablesFaultKind::None) return false;
    if (file_.ReadExact(bytes)) return true;
    Fail(K3gTablesFaultKind::ShortRead, part);
    return false;
  }

  // Reads a count field or count block whose first word is the count.
  int ReadCount(Bytes countBlock, K3gPart part, int maxCount) {
    if (!Read(countBlock, part)) return 0;
    // The count is the block's first i16; a negative or too large count records a fault and yields
    // 0, so the callers' loops do not run.
    const int count = GetI16(countBlock, 0);
    if (count >= 0 && count <= maxCount) return count;
    Fail(K3gTablesFaultKind::CountOutOfRange, part);
    return 0;
  }

  template <std::size_t Count, std::size_t Size>
  void ReadRecords(std::array<std::array<std::uint8_t, Size>, Count>& entries, int count, K3gPart part) {
    std::array<std::uint8_t, Size> record{};
    for (int i = 0; i < count; ++i) {
      if (!Read(record, part)) return;
      // Every record type keeps its slot number at byte 32.
      const int slot = GetI16(record, k3g::kSlotOffset);
      if (slot < 1 || slot >= static_cast<int>(Count)) {
        Fail(K3gTablesFaultKind::SlotOutOfRange, part);
        return;
      }
      Place(entries, record, slot);
    }
  }

  void Fail(K3gTablesFaultKind kind, K3gPart part) {
    // Only the first fault is kept; later calls cannot overwrite it.
    if (fault_.kind == K3gTablesFaultKind::None) fault_ = {kind, part};
  }

  BinaryFile& file_;
  K3gTables& tables_;
  K3gTablesFault fault_;
};

// The entry of a slot the caller promises to lie in the table.
template <std::size_t Count, std::size_t Size>
const std::array<std::uint8_t, Size>& EntryAt(const std::array<std::array<std::uint8_t, Size>, Count>& entries,
                                              int slot) {
  // Unlike IsUsedSlot, slot 0 is accepted here; any slot outside the array ends the program
  // instead of reading beyond it.
  if (slot < 0 || slot >= static_cast<int>(Count)) std::abort();
  return entries[static_cast<std::size_t>(slot)];
}

template <std::size_t Count, std::size_t Size>
bool IsUsedSlot(const std::array<std::array<std::uint8_t, Size>, Count>& entries, int slot) {
  // Slot 0 and out-of-range numbers always read as unused, whatever entry 0 holds.
  return slot >= 1 && slot < static_cast<int>(Count) && !IsEmpty(entries[static_cast<std::size_t>(slot)]);
}

}  // namespace

K3gTablesFault LoadK3gTables(BinaryFile& file, K3gTables& tables) {
  TableReader reader(file, tables);
  // The order must match the file, since each step reads on from where the previous one stopped.
  reader.ReadHead();
  reader.SkipTable(K3gPart::Zoom, k3g::kMaxZooms, k3g::kZoomRecordSize);
  reader.SkipTable(K3gPart::System, k3g::kMaxSystems, k3g::kSystemRecordSize);
  reader.ReadPens();
  reader.ReadLines();
  reader.ReadLayers();
  return reader.Fault();
}

bool K3gTables::PenUsed(int slot) const { return IsUsedSlot(pens, slot); }
bool K3gTables::LineUsed(int slot) const { return IsUsedSlot(lines, slot); }
bool K3gTables::LayerUsed(int slot) const { return IsUsedSlot(layers, slot); }

PenAttributes K3gTables::PenReplacement(int slot) const {
  // For slot 0 this yields the default attributes copied from the PEN count block.
  return PenAttributes::ReadFrom(EntryAt(pens, slot), k3g::kPenSecondAttributes);
}

LineStyle K3gTables::Line(int slot) const {
  const LineRecord& record = EntryAt(lines, slot);
  LineStyle style;
  style.name = GetText(record, 0, k3g::kNameSize);
  // The count is passed on as read and not clamped; all eight pairs are decoded regardless of it.
  style.pairCount = GetI16(record, k3g::kLinePairCount);
  for (std::size_t i = 0; i < style.pairs.size(); ++i) {
    const std::size_t pair = k3g::kLinePairs + i * k3g::kDashPairSize;
    style.pairs[i] = {GetI16(record, pair), GetI16(record, pair + 2)};
  }
  return style;
}

Layer K3gTables::LayerAt(int slot) const {
  const LayerRecord& record = EntryAt(layers, slot);
  Layer layer;
  layer.name = GetText(record, 0, k3g::kNameSize);
  layer.attributes = PenAttributes::ReadFrom(record, k3g::kLayerPen);
  // Frozen only for exactly 1, while any nonzero value counts as visible.
  layer.frozen = GetI16(record, k3g::kLayerFrozen) == 1;
  layer.visible = GetI16(record, k3g::kLayerVisible) != 0;
  return layer;
}

}  // namespace kw
