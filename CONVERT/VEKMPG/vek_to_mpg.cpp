#include "CONVERT/VEKMPG/vek_to_mpg.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "CONVERT/VEKMPG/resolution_table.h"
#include "CONVERT/VEKMPG/sheet_points.h"
#include "CONVERT/VEKMPG/vek_attributes.h"
#include "CONVERT/VEKMPG/vek_slots.h"
#include "CONVERT/VEKMPG/vekmpg_state.h"
#include "formats/file_access.h"
#include "formats/legacy_file.h"
#include "formats/vek_file.h"
#include "shell/conversion_sequence.h"

namespace kw::vekmpg {

namespace {

// A VEKMPG failure names the faulty file; a write error too says "ist
// fehlerhaft." of the target. A missing source "ist nicht vorhanden.".
constexpr SequencePolicy kVekmpgPolicy{
    .missingSourceKind = kFileMissing,
    .writeErrorKind = kFileFaulty,
    .closeFailure = ConversionStatus::WriteError,
    .discardBeforeMessage = true,
    .readPattern = ReadPattern::Records,
};

// One conversion: its two files and its buffers, allocated once per file.
// The object buffer keeps the attributes of the object before from record
// to record, and starts from zeros in every conversion, so the same source
// always gives the same target.
class VekToMpg {
 public:
  VekToMpg(BinaryFile& source, BinaryFile& target, int dotsPerCentimetre)
      : source_(source), target_(target), sheet_(dotsPerCentimetre) {}

  ConversionStatus Run() {
    ReadHead();
    WriteHead();
    ConvertRecords();
    WriteTotalLength();
    return status_;
  }

 private:
  void Fail(ConversionStatus status) {
    if (status_ == ConversionStatus::None) status_ = status;
  }
  bool Ok() const { return status_ == ConversionStatus::None; }

  void ReadHead() {
    vek::VekHeader header;
    if (!vek::ReadVekHeader(source_, header)) Fail(ConversionStatus::SourceFaulty);
  }

  void WriteHead() {
    if (!Ok()) return;
    legacy::BuildMpgHead(head_);
    if (!target_.WriteExact(head_)) Fail(ConversionStatus::WriteError);
    totalLength_ = legacy::kDrawingHeadSize;
  }

  void ConvertRecords() {
    vek::VekRecord record;
    while (Ok()) {
      switch (vek::ReadVekRecord(source_, record_, record)) {
        case vek::VekReadResult::End: return;
        case vek::VekReadResult::Faulty: Fail(ConversionStatus::SourceFaulty); break;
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
      case SlotsResult::PathPastRecord: Fail(ConversionStatus::SourceFaulty); return false;
      case SlotsResult::PathMalformed:
      case SlotsResult::ArcWithoutChord: Fail(ConversionStatus::TargetFaulty); return false;
    }
    // A record whose object would overrun the object buffer is not
    // provided for by the format: the source is refused.
    if (object_.TooLarge()) {
      Fail(ConversionStatus::SourceFaulty);
      return false;
    }
    const ConstBytes bytes = object_.Finish();
    totalLength_ += bytes.size();
    // TotalLength is a signed 32-bit field: a longer drawing cannot be told.
    if (totalLength_ > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      Fail(ConversionStatus::TargetFaulty);
      return false;
    }
    if (!target_.WriteExact(bytes)) {
      Fail(ConversionStatus::WriteError);
      return false;
    }
    return true;
  }

  void WriteTotalLength() {
    if (!Ok()) return;
    std::array<std::uint8_t, 4> field{};
    SetU32(field, 0, static_cast<std::uint32_t>(totalLength_));
    if (!target_.Seek(legacy::head::kTotalLength) || !target_.WriteExact(field)) Fail(ConversionStatus::WriteError);
  }

  BinaryFile& source_;
  BinaryFile& target_;
  SheetMapping sheet_;
  ConversionStatus status_ = ConversionStatus::None;
  std::uint64_t totalLength_ = 0;
  std::array<std::uint8_t, legacy::kDrawingHeadSize> head_{};
  vek::RecordBuffer record_{};
  legacy::LegacyObjectWriter object_;
};

}  // namespace

bool ConvertFile(Shell& shell, const std::string& source, const std::string& target) {
  const int dotsPerCentimetre = DotsPerCentimetre(shell.ProgramStateAs<VekmpgState>().resolutionIndex);
  return RunConversionSequence(shell, source, target, kVekmpgPolicy, [&](BinaryFile& from, BinaryFile& to) {
    return std::make_unique<VekToMpg>(from, to, dotsPerCentimetre)->Run();
  });
}

}  // namespace kw::vekmpg
