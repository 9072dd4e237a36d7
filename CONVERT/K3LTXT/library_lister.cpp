/*
 * Lists a release-3 library as text lines while checking its unit structure. ListLibrary runs one
 * Lister inside the conversion sequence; List checks the identification and head, writes the file,
 * title and symbol section headings, lets the framing reader take the library data blocks, then
 * ListSymbols walks the block section, writing each BLK name and passing over its units up to END.
 * A structural fault ends the walk and comes back as a Fault for Run to show, but a failed write
 * outranks it and is reported as a write error with no message.
 */
#include "CONVERT/K3LTXT/library_lister.h"

#include <optional>

#include "CONVERT/K3LTXT/library_faults.h"
#include "CONVERT/K3LTXT/list_output.h"
#include "base/number_text.h"
#include "formats/library_head.h"
#include "formats/unit_framing.h"
#include "shell/conversion_sequence.h"
#include "shell/path_routines.h"
#include "shell/windows1252.h"

namespace kw {

namespace {

// Framing faults that name a length or size keep their own message; the end of the file, or no
// fault, reads as an unexpected end.
LibraryFault FaultOf(FramingFault fault) {
  switch (fault) {
    case FramingFault::UnitLength: return LibraryFault::UnitLength;
    case FramingFault::BlockLength: return LibraryFault::BlockLength;
    case FramingFault::DataTooLarge: return LibraryFault::DataTooLarge;
    case FramingFault::None:
    case FramingFault::EndOfFile: break;
  }
  return LibraryFault::UnexpectedEnd;
}

// An empty word marks a kind the messages don't name: END and any unknown number.
std::string_view KindWord(std::uint16_t kind) {
  switch (static_cast<UnitKind>(kind)) {
    case UnitKind::Obj: return "OBJ";
    case UnitKind::Geo: return "GEO";
    case UnitKind::Blk: return "BLK";
    case UnitKind::Ins: return "INS";
    case UnitKind::End: break;
  }
  return {};
}

// The lister reads the library record by record.
constexpr SequencePolicy kListerPolicy{.readPattern = ReadPattern::Records};

// The fault and the word its message needs, empty where the message has no place for one.
struct Fault {
  LibraryFault fault;
  std::string word;
};

// One listing: reads the library in order and writes the list as it goes.
// A fault stops it; a failed write stops it too.
class Lister {
 public:
  Lister(Shell& shell, BinaryFile& source, BinaryFile& target) : shell_(shell), reader_(source), output_(target) {}

  ConversionStatus Run(BinaryFile& source, const std::string& sourcePath, const std::string& listName) {
    const std::optional<Fault> fault = List(source, listName);
    // Checked before the fault: after a failed write List returns no fault, and no message is
    // shown.
    if (writeFailed_) return ConversionStatus::WriteError;
    if (fault) {
      ShowLibraryFault(shell_, fault->fault, sourcePath, fault->word);
      return ConversionStatus::Reported;
    }
    return ConversionStatus::None;
  }

 private:
  std::optional<Fault> List(BinaryFile& source, const std::string& listName) {
    library::Head head{};
    // Only the identification field is read first, so a file too short for it or with another
    // identification reports Identification, while one ending inside the rest of the head reports
    // UnexpectedEnd.
    if (!source.ReadExact(Bytes(head).first(kIdentificationFieldSize)) ||
        IdentifyKind(head, TerminatorRule::Overwritten) != FileKind::Release3Library)
      return Fault{LibraryFault::Identification, {}};
    if (!source.ReadExact(Bytes(head).subspan(kIdentificationFieldSize))) return Fault{LibraryFault::UnexpectedEnd, {}};
    TerminateTextFields(head);

    const std::string subject = GetText(head, head::kSubject, head::kShortText);
    const std::string comment = GetText(head, head::kComment, head::kCommentSize);
    // Subject and comment get a line only when not empty; the first failed write ends the chain.
    if (!Write("=DATEI/FILE=") || !Write(listName) || !Write("") || !Write("=TITEL/TITLE=") ||
        !Write(GetText(head, head::kTitle, head::kShortText)) || (!subject.empty() && !Write(subject)) ||
        (!comment.empty() && !Write(comment)) || !Write("") || !Write("=SYMBOLE/SYMBOLS="))
      return std::nullopt;

    // The library data blocks before the block section are read and checked but not listed.
    if (const FramingFault fault = reader_.ReadDataBlocks(); fault != FramingFault::None)
      return Fault{FaultOf(fault), {}};
    if (const std::optional<Fault> fault = ListSymbols()) return fault;
    Write("=END=");
    return std::nullopt;
  }

  std::optional<Fault> ListSymbols() {
    for (;;) {
      if (const FramingFault fault = reader_.ReadUnit(); fault != FramingFault::None) return Fault{FaultOf(fault), {}};
      const std::uint16_t kind = reader_.Kind();
      // END at the top level is the normal end of the symbol list.
      if (kind == static_cast<std::uint16_t>(UnitKind::End)) return std::nullopt;
      if (kind != static_cast<std::uint16_t>(UnitKind::Blk)) {
        // A kind with no word is named by its decimal number, so kind 9 appears as "#9".
        if (KindWord(kind).empty()) return Fault{LibraryFault::UnknownUnit, number_text::DecimalText(kind)};
        return Fault{LibraryFault::UnitOutsideBlock, std::string(KindWord(kind))};
      }
      if (!Write(reader_.BlkName())) return std::nullopt;
      // Each listed symbol counts as one unit in the shell's progress.
      shell_.AddUnits(1);
      shell_.PumpTimer();
      if (const std::optional<Fault> fault = SkipSymbolContent()) return fault;
    }
  }

  // Passes over a symbol's OBJ and INS units up to its end unit.
  std::optional<Fault> SkipSymbolContent() {
    for (;;) {
      if (const FramingFault fault = reader_.ReadUnit(); fault != FramingFault::None) return Fault{FaultOf(fault), {}};
      // Inside a symbol only OBJ and INS pass; GEO or BLK there, or an unknown kind, stops the
      // listing.
      switch (const std::uint16_t kind = reader_.Kind(); static_cast<UnitKind>(kind)) {
        case UnitKind::End: return std::nullopt;
        case UnitKind::Obj:
        case UnitKind::Ins: break;
        case UnitKind::Geo:
        case UnitKind::Blk: return Fault{LibraryFault::UnitInsideBlock, std::string(KindWord(kind))};
        default: return Fault{LibraryFault::UnknownUnit, number_text::DecimalText(kind)};
      }
    }
  }

  bool Write(std::string_view line) {
    // The failure is sticky: once a write fails, later calls write nothing and return false.
    if (!writeFailed_ && !output_.WriteLine(line)) writeFailed_ = true;
    return !writeFailed_;
  }

  Shell& shell_;
  UnitFramingReader reader_;
  ListOutput output_;
  bool writeFailed_ = false;
};

}  // namespace

bool ListLibrary(Shell& shell, const std::string& source, const std::string& target) {
  // The list names itself in the code page of its text.
  const std::string listName = EncodeWindows1252(FileNamePart(target, NameCase::Upper));
  return RunConversionSequence(shell, source, target, kListerPolicy, [&](BinaryFile& from, BinaryFile& to) {
    // Each file gets a fresh Lister, so no write failure carries over from an earlier file.
    const auto lister = std::make_unique<Lister>(shell, from, to);
    return lister->Run(from, source, listName);
  });
}

}  // namespace kw
