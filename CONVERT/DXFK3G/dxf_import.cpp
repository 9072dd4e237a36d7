/*
 * Runs one DXF-to-drawing conversion: ConvertDxfToK3g opens the source and a target, then a
 * DxfImport walks the sections in file order. The reader, the table readers and the entity
 * conversion all share one ImportContext and one StickyStatus. The head is written once, after
 * TABLES or before the first BLOCKS or ENTITIES section, or else at the end. The two end units
 * follow before any entities, and a closing end unit ends the file. Any set status stops further
 * reading and writing, discards the target and shows one message.
 */
#include "CONVERT/DXFK3G/dxf_import.h"

#include <array>
#include <memory>

#include "CONVERT/DXFK3G/dxfk3g_state.h"
#include "CONVERT/DXFK3G/entity_conversion.h"
#include "CONVERT/DXFK3G/file_head.h"
#include "CONVERT/DXFK3G/insert_entity.h"
#include "CONVERT/DXFK3G/required_groups.h"
#include "CONVERT/DXFK3G/table_reading.h"
#include "formats/target_file.h"
#include "formats/unit_writer.h"
#include "shell/path_routines.h"
#include "shell/shell.h"
#include "shell/text_format.h"

namespace kw::dxfk3g {

namespace {

constexpr std::size_t kTargetWriteBuffer = std::size_t{1} << 20;

// One conversion of an opened source into an opened target.
class DxfImport {
 public:
  // Members are built in declaration order: status_ comes first so the reader and output can hold
  // it, and inserts_ is allocated before context_ binds its object.
  DxfImport(Shell& shell, BinaryFile& source, BinaryFile& target, const std::string& targetFolder,
            const WorkingValues& values, std::string sourceTitle)
      : reader_(source, status_, [&shell](std::int32_t lines) { Pulse(shell, lines); }),
        tables_(values.whiteSurface, values.blockInheritance),
        output_(target, targetFolder, status_),
        context_{.reader = reader_,
                 .status = status_,
                 .values = values,
                 .tables = tables_,
                 .output = output_,
                 .inserts = *inserts_},
        sourceTitle_(std::move(sourceTitle)) {}

  void Run();
  const StickyStatus& Status() const { return status_; }
  std::int32_t Lines() const { return reader_.UnitCount(); }

 private:
  // The reader calls this every 32 lines to show the count and pump the shell's timer.
  static void Pulse(Shell& shell, std::int32_t lines) {
    shell.SetUnitCount(lines);
    shell.PumpTimer();
  }

  void ReadHeaderSection();
  void ReadTablesSection();
  void ReadBlocksSection();
  void ReadBlockDefinition();
  void ReadEntitiesSection();
  void WriteHeadIfOwed();
  void WriteEndUnitsIfOwed();
  void WriteEndUnit() { output_.Write(kEndUnit); }

  StickyStatus status_;
  DxfReader reader_;
  ImportTables tables_;
  ImportOutput output_;
  std::unique_ptr<InsertBuffers> inserts_ = std::make_unique<InsertBuffers>();
  ImportContext context_;
  std::string sourceTitle_;
  // Cleared once the head is written, so the head is written at most once.
  bool headOwed_ = true;
  // Cleared once the two end units are written; any BLOCKS section after that is passed over.
  bool endUnitsOwed_ = true;
};

// A section whose name is no keyword comes back as None and falls to the default case.
void DxfImport::Run() {
  for (Keyword section = reader_.FindSection(); section != Keyword::Eof && !status_.IsSet();
       section = reader_.FindSection()) {
    switch (section) {
      case Keyword::Header: ReadHeaderSection(); break;
      // A TABLES section after the head was written, and a BLOCKS section
      // after the block and geometry sections were closed, come too late to
      // change the drawing: they are passed over like unknown sections.
      case Keyword::Tables:
        if (headOwed_) ReadTablesSection();
        break;
      case Keyword::Blocks:
        if (endUnitsOwed_) ReadBlocksSection();
        break;
      case Keyword::Entities: ReadEntitiesSection(); break;
      default: break;
    }
  }
  // After a failure nothing more is written; the caller discards the target.
  if (status_.IsSet()) return;
  // A file without TABLES, BLOCKS or ENTITIES still gets its head and both end units, then the
  // closing end unit.
  WriteHeadIfOwed();
  WriteEndUnitsIfOwed();
  WriteEndUnit();
}

// Passes over every header pair up to the first group 0, which must be ENDSEC; no header value is
// used.
void DxfImport::ReadHeaderSection() {
  do {
    reader_.ReadPair();
  } while (!status_.IsSet() && reader_.GroupCode() != 0);
  reader_.LookUpKeyword();
  if (!status_.IsSet() && reader_.CurrentKeyword() != Keyword::Endsec) status_.Set(DxfStatus::HeaderNotEnded);
}

void DxfImport::ReadTablesSection() {
  reader_.ReadPair();
  // TABLES must begin with a group 0, and each loop turn looks it up as TABLE or ENDSEC.
  if (!status_.IsSet() && reader_.GroupCode() != 0) status_.Set(DxfStatus::TablesStartNotGroup0);
  while (!status_.IsSet()) {
    reader_.LookUpKeyword();
    if (reader_.CurrentKeyword() == Keyword::Endsec) break;
    if (reader_.CurrentKeyword() != Keyword::Table) {
      status_.Set(DxfStatus::TablesUnexpectedItem);
      break;
    }
    reader_.ReadPair();
    if (!status_.IsSet() && reader_.GroupCode() != 2) status_.Set(DxfStatus::TableWithoutName);
    if (status_.IsSet()) break;
    // The group 2 value names the table; only LTYPE and LAYER are read.
    reader_.LookUpKeyword();
    if (reader_.CurrentKeyword() == Keyword::Ltype) {
      ReadLineTypeTable(context_);
    } else if (reader_.CurrentKeyword() == Keyword::Layer) {
      ReadLayerTable(context_);
    } else {
      // Any other table is passed over item by item until ENDTAB is the current group 0.
      do {
        reader_.SkipItem();
      } while (!status_.IsSet() && reader_.CurrentKeyword() != Keyword::Endtab);
    }
    // The pair after ENDTAB must be a group 0 again, and the top of the next turn looks it up.
    reader_.ReadPair();
    if (!status_.IsSet() && reader_.GroupCode() != 0) status_.Set(DxfStatus::AfterEndtabNotGroup0);
  }
  // The head is built from the tables just read, so it is written here, before any block or
  // entity.
  WriteHeadIfOwed();
}

void DxfImport::ReadBlocksSection() {
  // Block definitions must follow the head, so it is written first even when no TABLES section
  // came.
  WriteHeadIfOwed();
  context_.offsetX = 0.0;
  context_.offsetY = 0.0;
  reader_.ReadPair();
  reader_.LookUpKeyword();
  // Both branches leave the next group 0 current, its keyword already looked up.
  while (!status_.IsSet() && reader_.CurrentKeyword() != Keyword::Endsec) {
    if (reader_.CurrentKeyword() == Keyword::Block)
      ReadBlockDefinition();
    else
      reader_.SkipItem();
  }
  // Closing the block section also closes the empty geometry section.
  WriteEndUnitsIfOwed();
}

// BLK head and attribute definitions to the target, the members through the
// scratch file after them.
void DxfImport::ReadBlockDefinition() {
  std::string name;
  std::array<bool, 3> seen{};  // 2, 10, 20
  double baseX = 0.0;
  double baseY = 0.0;
  // Reads the BLOCK item's own pairs up to the next group 0; a repeated group keeps its last
  // value.
  for (reader_.ReadPair(); !status_.IsSet() && reader_.GroupCode() != 0; reader_.ReadPair()) {
    switch (reader_.GroupCode()) {
      // The name is cut to kBlkNameSize - 1 characters.
      case 2: name = std::string(reader_.GroupValue().substr(0, kBlkNameSize - 1)), seen[0] = true; break;
      case 10: baseX = context_.Length(reader_.GroupReal()), seen[1] = true; break;
      case 20: baseY = context_.Length(reader_.GroupReal()), seen[2] = true; break;
      default: break;
    }
  }
  reader_.LookUpKeyword();
  if (status_.IsSet()) return;
  // If RequireGroups rejects the seen flags, the block counts as incomplete (1116).
  if (!RequireGroups(seen, seen.size())) {
    status_.Set(DxfStatus::BlockIncomplete);
    return;
  }
  std::array<std::uint8_t, kBlkHeadSize> head{};
  UnitWriter writer(head);
  // The BLK head's values are left as zeros.
  writer.StartBlock(name, std::array<std::uint8_t, kBlkValuesSize>{});
  output_.Write(writer.Unit());
  output_.BeginBlockMembers();
  // Members are shifted by the negated base point: a base of (10, 5) gives offsets of (-10, -5).
  context_.offsetX = -baseX;
  context_.offsetY = -baseY;
  while (!status_.IsSet() && reader_.CurrentKeyword() != Keyword::Endblk)
    ConvertEntity(context_, EntityPlace::BlockDefinition);
  output_.WriteToTarget(kEndUnit);  // the end of the BLK unit's block list
  output_.EndBlockMembers();
  WriteEndUnit();  // the end of the block's members
  // The offsets are cleared so that later items are not shifted by this block's base.
  context_.offsetX = 0.0;
  context_.offsetY = 0.0;
  // Passes over the ENDBLK item so the next group 0 is current for the BLOCKS loop.
  reader_.SkipItem();
}

void DxfImport::ReadEntitiesSection() {
  // Entities are shifted by the configured origin offset rather than by any block base.
  context_.offsetX = context_.values.originOffsetX;
  context_.offsetY = context_.values.originOffsetY;
  // The head and both end units must precede the entities, whichever sections came before.
  WriteHeadIfOwed();
  WriteEndUnitsIfOwed();
  reader_.ReadPair();
  reader_.LookUpKeyword();
  while (!status_.IsSet() && reader_.CurrentKeyword() != Keyword::Endsec)
    ConvertEntity(context_, EntityPlace::EntitiesSection);
}

void DxfImport::WriteHeadIfOwed() {
  if (!headOwed_ || status_.IsSet()) return;
  headOwed_ = false;
  auto head = std::make_unique<K3gTableWriter>();
  BuildImportHead(tables_, context_.values, sourceTitle_, HeadTime(), *head);
  output_.Write(head->Written());
}

// The end of the BLOCK section and of the empty GEOMETRY section.
void DxfImport::WriteEndUnitsIfOwed() {
  if (!endUnitsOwed_ || status_.IsSet()) return;
  endUnitsOwed_ = false;
  WriteEndUnit();
  WriteEndUnit();
}

// The first number receives the status number and the second the last line read.
constexpr std::string_view kStatusFormat =
    "Konvertierung fehlerhaft abgebrochen!\nFehlerstatus: %d\nLetzte gelesene Zeile: %ld";

// The one message of a failed import; the counter shows the lines read.
bool Fail(Shell& shell, DxfStatus status, std::int32_t lines) {
  shell.SetUnitCount(lines);
  // The number shown is the enum's value, which several causes share, such as 1001.
  const std::uint16_t number = static_cast<std::uint16_t>(status);
  shell.AlertBox(FormatText(kStatusFormat, {std::int64_t{number}, std::int64_t{lines}}), kLabelCancel, 0, 0, 1,
                 DialogOwner::MainWindow);
  // Always returns false, so callers can return its result directly.
  return false;
}

// Gives the folder with its trailing slash, or empty when there is no slash: "out/a.k3g" gives
// "out/".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

bool ConvertDxfToK3g(Shell& shell, const std::string& source, const std::string& target) {
  // The settings are turned into working values once, so the whole conversion uses one set.
  const WorkingValues values =
      WorkingValuesFrom(shell.ProgramStateAs<Dxfk3gState>().settings.block.Data());
  shell.SetUnitCount(0);
  BinaryFile sourceFile = BinaryFile::OpenForReading(source);
  if (!sourceFile.IsOpen()) return Fail(shell, DxfStatus::SourceNotOpened, 0);
  // A target that names the source file is refused before any target is created.
  if (IsSameFile(source, target)) return Fail(shell, DxfStatus::TargetNotCreated, 0);
  TargetFile targetFile = TargetFile::Create(target, source, kTargetWriteBuffer);
  if (!targetFile.IsOpen()) return Fail(shell, DxfStatus::TargetNotCreated, 0);

  DxfImport import(shell, sourceFile, targetFile.File(), FolderOf(target), values, SourceTitleOf(source));
  import.Run();
  // Copied so that a failed flush or commit can still be kept as status 4.
  StickyStatus status = import.Status();
  const std::int32_t lines = import.Lines();
  shell.SetUnitCount(lines);
  sourceFile.Close();
  // Flush and commit run only when nothing failed earlier; if either fails, it counts as a short
  // write.
  if (!status.IsSet() && !(targetFile.File().Flush() && targetFile.Commit())) status.Set(DxfStatus::ShortWrite);
  if (!status.IsSet()) return true;
  // The target is discarded on any failure, so no partial drawing is committed.
  targetFile.Discard();
  return Fail(shell, status.Get(), lines);
}

}  // namespace kw::dxfk3g
