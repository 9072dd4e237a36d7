/*
 * Rewrites a release-2 drawing head as a release-3 one. BuildK3gHead writes the document head
 * first, then the zoom, system, pen, line and layer tables in that order into the sequential table
 * writer. Each table is a count, computed in a first pass, followed by one record per used entry.
 * An entry counts as used when its first byte, the first of its name, is not zero. Each record
 * keeps the entry's release-2 number.
 */
#include "CONVERT/K2GK3G/k3g_head_writer.h"

namespace kw {

namespace {

bool IsUsed(ConstBytes entry) { return entry[0] != 0; }

std::string EntryName(ConstBytes entry) { return GetText(entry, 0, k2g::kNameSize); }

int CountUsed(const k2g::K2gHead& drawing, std::size_t arrayOffset, std::size_t entrySize, int entries) {
  int used = 0;
  for (int number = 1; number <= entries; ++number)
    if (IsUsed(drawing.Entry(arrayOffset, entrySize, number))) ++used;
  return used;
}

// Visits the used entries of a release-2 array with their 1-based numbers;
// empty entries still advance the number.
template <typename Visit>
void ForEachUsed(const k2g::K2gHead& drawing, std::size_t arrayOffset, std::size_t entrySize, int entries,
                 Visit visit) {
  // Example: with only entries 1 and 3 used, the count is 2 and the records are numbered 1 and 3.
  for (int number = 1; number <= entries; ++number) {
    const ConstBytes entry = drawing.Entry(arrayOffset, entrySize, number);
    if (IsUsed(entry)) visit(entry, number);
  }
}

void WriteDocumentHead(K3gTableWriter& out, const k2g::K2gHead& drawing) {
  Bytes head = out.DocumentHead();
  // The whole release-2 head is copied first; the identification, the length and the text
  // terminators are then overwritten in it.
  CopyField(drawing.head, 0, head, 0, kDrawingHeadSize);
  SetIdentification(head, FileKind::Release3Drawing);
  SetU16(head, head::kHeadLength, static_cast<std::uint16_t>(kDrawingHeadSize));
  TerminateTextFields(head);
}

void WriteZooms(K3gTableWriter& out, const k2g::K2gHead& drawing) {
  using namespace k2g;
  out.Count(CountUsed(drawing, kZooms, kZoomEntrySize, kZoomCount));
  ForEachUsed(drawing, kZooms, kZoomEntrySize, kZoomCount, [&](ConstBytes entry, int number) {
    Bytes record = out.Record(k3g::kZoomRecordSize, EntryName(entry), number);
    CopyField(entry, kEntryData, record, k3g::kZoomData, k3g::kZoomDataSize);
  });
}

void WriteSystems(K3gTableWriter& out, const k2g::K2gHead& drawing) {
  using namespace k2g;
  out.Count(CountUsed(drawing, kSystems, kSystemEntrySize, kSystemCount));
  ForEachUsed(drawing, kSystems, kSystemEntrySize, kSystemCount, [&](ConstBytes entry, int number) {
    Bytes record = out.Record(k3g::kSystemRecordSize, EntryName(entry), number);
    CopyField(entry, kEntryData, record, k3g::kSystemData, k3g::kSystemDataSize);
  });
}

void WritePens(K3gTableWriter& out, const k2g::K2gHead& drawing) {
  using namespace k2g;
  // The pen count block also carries the default pen's attributes, taken from the release-2 head.
  out.PenCountBlock(CountUsed(drawing, kPens, kPenEntrySize, kPenCount),
                    ConstBytes(drawing.head).subspan(kDefaultPen, k3g::kPenAttributesSize));
  ForEachUsed(drawing, kPens, kPenEntrySize, kPenCount, [&](ConstBytes entry, int number) {
    Bytes record = out.Record(k3g::kPenRecordSize, EntryName(entry), number);
    CopyField(entry, kPenFirstAttributes, record, k3g::kPenFirstAttributes, k3g::kPenAttributesSize);
    CopyField(entry, kPenSecondAttributes, record, k3g::kPenSecondAttributes, k3g::kPenAttributesSize);
    // Only these parts of a pen entry are carried; the rest of the record stays as Record returned
    // it.
    CopyField(entry, kPenLastWord, record, k3g::kPenLastWord, 2);
  });
}

void WriteLines(K3gTableWriter& out, const k2g::K2gHead& drawing) {
  using namespace k2g;
  out.Count(CountUsed(drawing, kLines, kLineEntrySize, kLineCount));
  ForEachUsed(drawing, kLines, kLineEntrySize, kLineCount, [&](ConstBytes entry, int number) {
    Bytes record = out.Record(k3g::kLineRecordSize, EntryName(entry), number);
    CopyField(entry, kLinePairCount, record, k3g::kLinePairCount, 2);
    CopyField(entry, kLineSecondWord, record, k3g::kLineSecondWord, 2);
    CopyField(entry, kLinePairs, record, k3g::kLinePairs, k3g::kLinePairsSize);
  });
}

void WriteLayers(K3gTableWriter& out, const k2g::K2gHead& drawing) {
  int used = 0;
  // Layers are kept apart from the entry arrays and are visited from slot 1, so slot 0 is never
  // read here.
  for (int slot = 1; slot <= k2g::kMaxLayers; ++slot)
    if (IsUsed(drawing.layers[slot])) ++used;
  // The layer count block also carries the active layer number from the release-2 head.
  out.LayerCountBlock(used, GetI16(drawing.head, k2g::kActiveLayer));
  for (int slot = 1; slot <= k2g::kMaxLayers; ++slot) {
    const ConstBytes layer = drawing.layers[slot];
    if (!IsUsed(layer)) continue;
    Bytes record = out.Record(k3g::kLayerRecordSize, EntryName(layer), slot);
    // The layer attributes sit at the same offset in the release-2 layer and in the release-3
    // record.
    CopyField(layer, k3g::kLayerAttributes, record, k3g::kLayerAttributes, k3g::kLayerAttributesSize);
  }
}

}  // namespace

void BuildK3gHead(const k2g::K2gHead& drawing, K3gTableWriter& out) {
  WriteDocumentHead(out, drawing);
  WriteZooms(out, drawing);
  WriteSystems(out, drawing);
  WritePens(out, drawing);
  WriteLines(out, drawing);
  WriteLayers(out, drawing);
}

}  // namespace kw
