#include "CONVERT/KVLK2L/kvl_to_k2l.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "CONVERT/legacy/legacy_policy.h"
#include "CONVERT/legacy/legacy_object_conversion.h"
#include "base/number_text.h"
#include "formats/entity_record.h"
#include "formats/legacy_file.h"
#include "formats/library_head.h"
#include "formats/unit_framing.h"
#include "formats/unit_writer.h"

namespace kw {

namespace {


// The two library values a converted library carries.
constexpr double kLibraryValue1 = 0.2;
constexpr double kLibraryValue2 = 1.4;

// The buffers of one conversion, allocated once per file: the legacy head,
// then each symbol head and object record in turn; the library head, then
// each unit; the walks along ellipses.
struct LibraryBuffers {
  std::array<std::uint8_t, legacy::object::kBufferSize> objectBuffer{};
  std::array<std::uint8_t, kUnitBufferSize> outputBuffer{};
  legacy::EllipseWalks walks;
};

// One conversion as a straight sequence of steps; once a step has failed the
// later ones do nothing.
class LibraryConversion {
 public:
  LibraryConversion(Shell& shell, BinaryFile& source, BinaryFile& target, LibraryBuffers& buffers)
      : shell_(shell), source_(source), target_(target), buffers_(buffers) {}

  ConversionStatus Run() {
    ReadLibraryHead();
    WriteK2lHead();
    WriteEndUnit();  // the empty library data
    ConvertSymbols();
    WriteEndUnit();  // the end of the block section
    return fault_;
  }

 private:
  void ReadLibraryHead() {
    const Bytes head = Bytes(buffers_.objectBuffer).first(legacy::kLibraryHeadSize);
    switch (legacy::ReadLegacyHead(source_, head, FileKind::Release1Library)) {
      case legacy::HeadResult::Ok: break;
      case legacy::HeadResult::Short: fault_ = ConversionStatus::SourceFaulty; return;
      case legacy::HeadResult::WrongIdentification: fault_ = ConversionStatus::NoValidIdentification; return;
    }
    // Here the stored head length counts, taken as a signed value.
    remainingBytes_ = std::int64_t{legacy::TotalLength(head)} - legacy::LegacyHeadLength(head);
  }

  void WriteK2lHead() {
    if (fault_ != ConversionStatus::None) return;
    const Bytes head = Bytes(buffers_.outputBuffer).first(library::kHeadSize);
    std::fill(head.begin(), head.end(), std::uint8_t{0});
    SetIdentification(head, FileKind::Release2Library);
    SetU16(head, kw::head::kHeadLength, static_cast<std::uint16_t>(library::kHeadSize));
    legacy::CopyDocumentTexts(ConstBytes(buffers_.objectBuffer).first(legacy::kLibraryHeadSize), head);
    SetF64(head, library::kValues, kLibraryValue1);
    SetF64(head, library::kValues + 8, kLibraryValue2);
    Write(head);
  }

  void WriteEndUnit() { Write(kEndUnit); }

  void Write(ConstBytes bytes) {
    if (fault_ != ConversionStatus::None) return;
    if (!target_.WriteExact(bytes)) fault_ = ConversionStatus::WriteError;
  }

  // Symbols follow until the byte count says the last one has been read; a
  // head that leaves no symbol bytes is an empty library.
  void ConvertSymbols() {
    while (fault_ == ConversionStatus::None && remainingBytes_ > 0) {
      ReadSymbolHead();
      WriteBlockHead();
      ConvertSymbolObjects();
      WriteEndUnit();  // the end of the block's units
    }
  }

  void ReadSymbolHead() {
    if (legacy::ReadSymbolHead(source_, buffers_.objectBuffer) != legacy::RecordResult::Ok) {
      fault_ = ConversionStatus::SourceFaulty;
      return;
    }
    const std::int32_t recordSize = legacy::RecordSize(buffers_.objectBuffer);
    remainingBytes_ -= recordSize;
    symbolRemaining_ = recordSize - static_cast<std::int64_t>(legacy::symbol::kSize);
  }

  void WriteBlockHead() {
    if (fault_ != ConversionStatus::None) return;
    const ConstBytes symbolHead = ConstBytes(buffers_.objectBuffer).first(legacy::symbol::kSize);
    std::array<char, 72> name{};
    UnitWriter writer(buffers_.outputBuffer);
    writer.StartBlock(SymbolBlockName(symbolHead, name), symbolHead.subspan(legacy::symbol::kValues, kBlkValuesSize));
    writer.End();
    Write(writer.Unit());
  }

  // Objects follow until the symbol's byte count says the last one has been
  // read; a symbol of 200 bytes has none.
  void ConvertSymbolObjects() {
    while (fault_ == ConversionStatus::None && symbolRemaining_ > 0) {
      const ConstBytes object = ReadSymbolObject();
      if (fault_ != ConversionStatus::None) return;
      fault_ = legacy::ConvertLegacyObject(shell_, target_, object, buffers_.outputBuffer, buffers_.walks);
      shell_.PumpTimer();
    }
  }

  // The object record just read, its RecordSize taken off the symbol's count.
  ConstBytes ReadSymbolObject() {
    ConstBytes record;
    if (legacy::ReadLegacyObject(source_, buffers_.objectBuffer, record) != legacy::RecordResult::Ok) {
      fault_ = ConversionStatus::SourceFaulty;
      return {};
    }
    symbolRemaining_ -= static_cast<std::int64_t>(record.size());
    return record;
  }

  Shell& shell_;
  BinaryFile& source_;
  BinaryFile& target_;
  LibraryBuffers& buffers_;
  ConversionStatus fault_ = ConversionStatus::None;
  std::int64_t remainingBytes_ = 0;
  std::int64_t symbolRemaining_ = 0;
};

}  // namespace

std::string_view SymbolBlockName(ConstBytes symbolHead, std::span<char, 72> name) {
  const auto number = number_text::NumberChars::Decimal(GetU16(symbolHead, legacy::symbol::kNumber), 3);
  std::size_t length = 0;
  for (const char c : number.View()) name[length++] = c;
  name[length++] = ':';
  name[length++] = ' ';
  // At most 58 characters: the field's last byte counts as zero.
  for (const char c : TextIn(symbolHead, legacy::symbol::kName, legacy::symbol::kNameSize)) name[length++] = c;
  return std::string_view(name.data(), length);
}

bool ConvertKvlToK2l(Shell& shell, const std::string& source, const std::string& target) {
  const auto buffers = std::make_unique<LibraryBuffers>();
  return RunConversionSequence(shell, source, target, legacy::kLegacyPolicy, [&](BinaryFile& from, BinaryFile& to) {
    return LibraryConversion(shell, from, to, *buffers).Run();
  });
}

}  // namespace kw
