#include "CONVERT/K2GK3G/k3g_head_writer.h"

namespace kw {

namespace {

// Appends records to the output buffer; every record starts zeroed.
class RecordAppender {
 public:
  explicit RecordAppender(K3gHeadBytes& out) : out_(out) { out_.size = 0; }

  Bytes Next(std::size_t size) {
    Bytes record = Bytes(out_.bytes).subspan(out_.size, size);
    std::fill(record.begin(), record.end(), std::uint8_t{0});
    out_.size += size;
    return record;
  }

  void Count(int count) { SetI16(Next(k3g::kCountSize), 0, static_cast<std::int16_t>(count)); }

 private:
  K3gHeadBytes& out_;
};

bool IsUsed(ConstBytes entry) { return entry[0] != 0; }

// Name and slot number: the 34 bytes every table record starts with.
Bytes NewRecord(RecordAppender& appender, std::size_t size, ConstBytes entry, int number) {
  Bytes record = appender.Next(size);
  SetText(record, 0, k3g::kNameSize, GetText(entry, 0, k2g::kNameSize));
  SetI16(record, k3g::kSlotOffset, static_cast<std::int16_t>(number));
  return record;
}

int CountUsed(const k2g::K2gHead& drawing, std::size_t arrayOffset, std::size_t entrySize, int entries) {
  int used = 0;
  for (int number = 1; number <= entries; ++number)
    if (IsUsed(drawing.Entry(arrayOffset, entrySize, number))) ++used;
  return used;
}

// Visits the used entries of a release-2 array with their 1-based numbers.
template <typename Visit>
void ForEachUsed(const k2g::K2gHead& drawing, std::size_t arrayOffset, std::size_t entrySize, int entries,
                 Visit visit) {
  for (int number = 1; number <= entries; ++number) {
    const ConstBytes entry = drawing.Entry(arrayOffset, entrySize, number);
    if (IsUsed(entry)) visit(entry, number);
  }
}

void AppendDocumentHead(RecordAppender& appender, const k2g::K2gHead& drawing) {
  Bytes head = appender.Next(kDrawingHeadSize);
  CopyField(drawing.head, 0, head, 0, kDrawingHeadSize);
  SetIdentification(head, FileKind::Release3Drawing);
  SetU16(head, head::kHeadLength, static_cast<std::uint16_t>(kDrawingHeadSize));
  TerminateTextFields(head);
}

void AppendZooms(RecordAppender& appender, const k2g::K2gHead& drawing) {
  using namespace k2g;
  appender.Count(CountUsed(drawing, kZooms, kZoomEntrySize, kZoomCount));
  ForEachUsed(drawing, kZooms, kZoomEntrySize, kZoomCount, [&](ConstBytes entry, int number) {
    Bytes record = NewRecord(appender, k3g::kZoomRecordSize, entry, number);
    CopyField(entry, kEntryData, record, k3g::kZoomData, k3g::kZoomDataSize);
  });
}

void AppendSystems(RecordAppender& appender, const k2g::K2gHead& drawing) {
  using namespace k2g;
  appender.Count(CountUsed(drawing, kSystems, kSystemEntrySize, kSystemCount));
  ForEachUsed(drawing, kSystems, kSystemEntrySize, kSystemCount, [&](ConstBytes entry, int number) {
    Bytes record = NewRecord(appender, k3g::kSystemRecordSize, entry, number);
    CopyField(entry, kEntryData, record, k3g::kSystemData, k3g::kSystemDataSize);
  });
}

void AppendPens(RecordAppender& appender, const k2g::K2gHead& drawing) {
  using namespace k2g;
  Bytes block = appender.Next(k3g::kPenCountBlockSize);
  SetI16(block, 0, static_cast<std::int16_t>(CountUsed(drawing, kPens, kPenEntrySize, kPenCount)));
  CopyField(drawing.head, kDefaultPen, block, k3g::kPenDefaultAttributes, k3g::kPenAttributesSize);
  ForEachUsed(drawing, kPens, kPenEntrySize, kPenCount, [&](ConstBytes entry, int number) {
    Bytes record = NewRecord(appender, k3g::kPenRecordSize, entry, number);
    CopyField(entry, kPenFirstAttributes, record, k3g::kPenFirstAttributes, k3g::kPenAttributesSize);
    CopyField(entry, kPenSecondAttributes, record, k3g::kPenSecondAttributes, k3g::kPenAttributesSize);
    CopyField(entry, kPenLastWord, record, k3g::kPenLastWord, 2);
  });
}

void AppendLines(RecordAppender& appender, const k2g::K2gHead& drawing) {
  using namespace k2g;
  appender.Count(CountUsed(drawing, kLines, kLineEntrySize, kLineCount));
  ForEachUsed(drawing, kLines, kLineEntrySize, kLineCount, [&](ConstBytes entry, int number) {
    Bytes record = NewRecord(appender, k3g::kLineRecordSize, entry, number);
    CopyField(entry, kLinePairCount, record, k3g::kLinePairCount, 2);
    CopyField(entry, kLineSecondWord, record, k3g::kLineSecondWord, 2);
    CopyField(entry, kLinePairs, record, k3g::kLinePairs, k3g::kLinePairsSize);
  });
}

void AppendLayers(RecordAppender& appender, const k2g::K2gHead& drawing) {
  int used = 0;
  for (int slot = 1; slot <= k2g::kMaxLayers; ++slot)
    if (IsUsed(drawing.layers[slot])) ++used;
  Bytes block = appender.Next(k3g::kLayerCountBlockSize);
  SetI16(block, 0, static_cast<std::int16_t>(used));
  CopyField(drawing.head, k2g::kActiveLayer, block, k3g::kLayerActive, 2);
  for (int slot = 1; slot <= k2g::kMaxLayers; ++slot) {
    const ConstBytes layer = drawing.layers[slot];
    if (!IsUsed(layer)) continue;
    Bytes record = NewRecord(appender, k3g::kLayerRecordSize, layer, slot);
    CopyField(layer, k3g::kLayerAttributes, record, k3g::kLayerAttributes, k3g::kLayerAttributesSize);
  }
}

}  // namespace

void BuildK3gHead(const k2g::K2gHead& drawing, K3gHeadBytes& out) {
  RecordAppender appender(out);
  AppendDocumentHead(appender, drawing);
  AppendZooms(appender, drawing);
  AppendSystems(appender, drawing);
  AppendPens(appender, drawing);
  AppendLines(appender, drawing);
  AppendLayers(appender, drawing);
}

}  // namespace kw
