#include "CONVERT/VEKMPG/vek_to_mpg.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "CONVERT/VEKMPG/resolution_table.h"
#include "CONVERT/VEKMPG/sheet_points.h"
#include "CONVERT/VEKMPG/vek_attributes.h"
#include "CONVERT/VEKMPG/vek_slots.h"
#include "formats/file_access.h"
#include "formats/legacy_file.h"
#include "formats/vek_file.h"

namespace kw::vekmpg {

namespace {

// Which file a failed step found faulty.
enum class Faulty { None, Source, Target };

// One conversion: its two files and its buffers, allocated once per file.
// The object buffer keeps the attributes of the object before from record
// to record, and starts from zeros in every conversion, so the same source
// always gives the same target.
class VekToMpg {
 public:
  VekToMpg(BinaryFile& source, BinaryFile& target, int dotsPerCentimetre)
      : source_(source), target_(target), sheet_(dotsPerCentimetre) {}

  Faulty Run() {
    ReadHead();
    WriteHead();
    ConvertRecords();
    WriteTotalLength();
    CloseFiles();
    return status_;
  }

 private:
  void Fail(Faulty file) {
    if (status_ == Faulty::None) status_ = file;
  }
  bool Ok() const { return status_ == Faulty::None; }

  void ReadHead() {
    vek::VekHeader header;
    if (!vek::ReadVekHeader(source_, header)) Fail(Faulty::Source);
  }

  void WriteHead() {
    if (!Ok()) return;
    legacy::BuildMpgHead(head_);
    if (!target_.WriteExact(head_)) Fail(Faulty::Target);
    totalLength_ = legacy::kDrawingHeadSize;
  }

  void ConvertRecords() {
    vek::VekRecord record;
    while (Ok()) {
      switch (vek::ReadVekRecord(source_, record_, record)) {
        case vek::VekReadResult::End: return;
        case vek::VekReadResult::Faulty: Fail(Faulty::Source); break;
        case vek::VekReadResult::Record:
        if (!ConvertVekRecord(record)) return;
        break;
      }
    }
  }

  // Fills the object buffer from one record and writes it.
  bool ConvertVekRecord(const vek::VekRecord& record) {
    object_.Begin();
    MapVekAttributes(record, object_.Head());
    switch (BuildVekSlots(record, sheet_, object_)) {
      case SlotsResult::Built: break;
      case SlotsResult::PathPastRecord: Fail(Faulty::Source); return false;
      case SlotsResult::PathMalformed:
      case SlotsResult::ArcWithoutChord: Fail(Faulty::Target); return false;
    }
    // A record whose object would overrun the object buffer is not
    // provided for by the format: the source is refused.
    if (object_.TooLarge()) {
      Fail(Faulty::Source);
      return false;
    }
    const ConstBytes bytes = object_.Finish();
    totalLength_ += bytes.size();
    // TotalLength is a signed 32-bit field: a longer drawing cannot be told.
    if (totalLength_ > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) ||
        !target_.WriteExact(bytes)) {
      Fail(Faulty::Target);
      return false;
    }
    return true;
  }

  void WriteTotalLength() {
    if (!Ok()) return;
    std::array<std::uint8_t, 4> field{};
    SetU32(field, 0, static_cast<std::uint32_t>(totalLength_));
    if (!target_.Seek(legacy::head::kTotalLength) || !target_.WriteExact(field)) Fail(Faulty::Target);
  }

  void CloseFiles() {
    if (!Ok()) return;
    if (!target_.Close()) Fail(Faulty::Target);
    if (!source_.Close()) Fail(Faulty::Source);
  }

  BinaryFile& source_;
  BinaryFile& target_;
  SheetMapping sheet_;
  Faulty status_ = Faulty::None;
  std::uint64_t totalLength_ = 0;
  std::array<std::uint8_t, legacy::kDrawingHeadSize> head_{};
  vek::RecordBuffer record_{};
  legacy::LegacyObjectWriter object_;
};

}  // namespace

bool ConvertFile(Shell& shell, const std::string& source, const std::string& target) {
  ShellUi& ui = shell.Ui();
  ui.BeginBusy();
  BinaryFile from = BinaryFile::OpenForReading(source, ReadPattern::Records);
  if (!from.IsOpen()) {
    shell.ShowFileMessage(source, kFileMissing);
    ui.EndBusy();
    return false;
  }
  BinaryFile to = BinaryFile::CreateTarget(target, source);
  if (!to.IsOpen()) {
    shell.ShowFileMessage(target, kFileNotCreatable);
    from.Close();
    ui.EndBusy();
    return false;
  }

  const auto conversion = std::make_unique<VekToMpg>(from, to, DotsPerCentimetre(shell.State().vekResolutionIndex));
  const Faulty faulty = conversion->Run();
  if (faulty == Faulty::None) {
    ui.EndBusy();
    return true;
  }
  // Both files are closed where still open; no partial target remains.
  if (from.IsOpen()) from.Close();
  if (to.IsOpen()) to.Close();
  DeleteFile(target);
  ui.EndBusy();
  shell.ShowFileMessage(faulty == Faulty::Source ? source : target, kFileFaulty);
  return false;
}

}  // namespace kw::vekmpg
