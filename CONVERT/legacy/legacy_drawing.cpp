#include "CONVERT/legacy/legacy_drawing.h"

#include <array>
#include <cstdint>
#include <memory>

#include "CONVERT/legacy/k2g_default_head.h"
#include "CONVERT/legacy/legacy_policy.h"
#include "CONVERT/legacy/legacy_object_conversion.h"
#include "formats/entity_record.h"
#include "formats/legacy_file.h"
#include "formats/unit_framing.h"

namespace kw::legacy {

namespace {

// The buffers of one conversion, allocated once per file: the legacy head
// and then each object record in turn; the release-2 head and then each
// unit; the layer records; the walks along ellipses.
struct DrawingBuffers {
  std::array<std::uint8_t, object::kBufferSize> objectBuffer{};
  std::array<std::uint8_t, kUnitBufferSize> outputBuffer{};
  std::array<std::uint8_t, kLayerBlockSize> layers{};
  EllipseWalks walks;
};

// One conversion as a straight sequence of steps; once a step has failed the
// later ones do nothing.
class DrawingConversion {
 public:
  DrawingConversion(Shell& shell, BinaryFile& source, BinaryFile& target, DrawingBuffers& buffers)
      : shell_(shell), source_(source), target_(target), buffers_(buffers) {}

  ConversionStatus Run(FileKind accepted) {
    ReadLegacyHead(accepted);
    WriteK2gHead();
    WriteEndUnit();  // the empty BLOCK section
    WriteEndUnit();  // the empty GEOMETRY section
    ConvertObjects();
    WriteEndUnit();  // the end of the OBJECT section
    return fault_;
  }

 private:
  void ReadLegacyHead(FileKind accepted) {
    const Bytes head = Bytes(buffers_.objectBuffer).first(legacy::kDrawingHeadSize);
    switch (legacy::ReadLegacyHead(source_, head, accepted)) {
      case HeadResult::Ok: break;
      case HeadResult::Short: fault_ = ConversionStatus::SourceFaulty; return;
      case HeadResult::WrongIdentification: fault_ = ConversionStatus::NoValidIdentification; return;
    }
    // The object bytes follow the fixed head length; the stored one is not consulted.
    remainingBytes_ = std::int64_t{TotalLength(head)} - static_cast<std::int64_t>(legacy::kDrawingHeadSize);
  }

  void WriteK2gHead() {
    if (fault_ != ConversionStatus::None) return;
    const Bytes head = Bytes(buffers_.outputBuffer).first(k2g::kHeadSize);
    BuildK2gHead(ConstBytes(buffers_.objectBuffer).first(legacy::kDrawingHeadSize), head);
    BuildLayerBlock(buffers_.layers);
    if (!target_.WriteExact(head) || !target_.WriteExact(buffers_.layers)) fault_ = ConversionStatus::WriteError;
  }

  void WriteEndUnit() {
    if (fault_ != ConversionStatus::None) return;
    if (!target_.WriteExact(kEndUnit)) fault_ = ConversionStatus::WriteError;
  }

  // Reads and converts objects until the byte count says the last one has
  // been read. A head that leaves no object bytes is an empty drawing.
  void ConvertObjects() {
    while (fault_ == ConversionStatus::None && remainingBytes_ > 0) {
      const ConstBytes object = ReadLegacyObject();
      if (fault_ != ConversionStatus::None) return;
      fault_ = ConvertLegacyObject(shell_, target_, object, buffers_.outputBuffer, buffers_.walks);
      shell_.PumpTimer();
    }
  }

  // The object record just read, its RecordSize taken off the count.
  ConstBytes ReadLegacyObject() {
    ConstBytes record;
    if (legacy::ReadLegacyObject(source_, buffers_.objectBuffer, record) != RecordResult::Ok) {
      fault_ = ConversionStatus::SourceFaulty;
      return {};
    }
    remainingBytes_ -= static_cast<std::int64_t>(record.size());
    return record;
  }

  Shell& shell_;
  BinaryFile& source_;
  BinaryFile& target_;
  DrawingBuffers& buffers_;
  ConversionStatus fault_ = ConversionStatus::None;
  std::int64_t remainingBytes_ = 0;
};

}  // namespace

bool ConvertLegacyDrawing(Shell& shell, const std::string& source, const std::string& target, FileKind accepted) {
  const auto buffers = std::make_unique<DrawingBuffers>();
  return RunConversionSequence(shell, source, target, kLegacyPolicy, [&](BinaryFile& from, BinaryFile& to) {
    return DrawingConversion(shell, from, to, *buffers).Run(accepted);
  });
}

}  // namespace kw::legacy
