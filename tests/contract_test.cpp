// What every program promises about its files, whatever it converts: a
// missing source, a target that cannot be created, a target that is the
// source under another name, a write error, a faulty source and a folder run
// with a faulty file among good ones each give exactly their message and
// exit status, leave no target behind and never touch the source.
//
// The suite is a table of programs crossed with a table of situations: a new
// program is one row in kPrograms, a new situation one entry in kSituations.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "CONVERT/deliverables.h"
#include "formats/file_access.h"
#include "kwconv_runner.h"
#include "shell/path_routines.h"
#include "testkit/body_builder.h"
#include "testkit/drawing_builder.h"
#include "testkit/legacy_builder.h"
#include "testkit/library_builder.h"
#include "testkit/temp_folder.h"
#include "testkit/vek_builder.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using testkit::ByteString;
using testkit::TempFolder;

// One program and what it says. In a message "%s" stands for the upper-case
// name of the file it names.
struct ProgramRow {
  const char* name;
  const char* sourceExtension;
  const char* targetExtension;
  std::function<ByteString()> validSource;
  std::function<ByteString()> faultySource;
  const char* missingSource;      // names the source
  const char* uncreatableTarget;  // names the target
  const char* writeError;         // names the target
  const char* faultySourceText;   // names the source
  const char* continueQuestion;
};

void PrintTo(const ProgramRow& row, std::ostream* out) { *out << row.name; }

constexpr const char* kNotFound = "Die Datei\n%s\nwurde nicht gefunden.";
constexpr const char* kNotPresent = "Die Datei\n%s\nist nicht vorhanden.";
constexpr const char* kNotCreatable = "Die Datei\n%s\nist nicht erstellbar.";
constexpr const char* kFaulty = "Die Datei\n%s\nist fehlerhaft.";
constexpr const char* kDiskFull = "Schreibfehler in der Datei\n%s\n\nDiskette/Festplatte voll?";
constexpr const char* kContinue = "Konvertierung mit der nächsten\nDatei fortsetzen ?";
constexpr const char* kContinueAfterABreak = "\nKonvertierung mit der nächsten\nDatei fortsetzen ?";

ByteString Cut(ByteString bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

ByteString LegacyDrawingOf(std::string_view identification, std::vector<testkit::LegacyObject> objects) {
  testkit::LegacyDrawing drawing;
  drawing.identification = std::string(identification);
  drawing.info.title = "Vertrag";
  drawing.objects = std::move(objects);
  return BuildLegacyDrawing(drawing);
}

testkit::LegacyObject LineOfRecordSize(std::int32_t size) {
  testkit::LegacyObject line = testkit::LegacyLine(0, 0, 1, 1);
  line.recordSizeField = size;
  return line;
}

ByteString LegacyLibraryOf(std::vector<testkit::LegacySymbol> symbols) {
  testkit::LegacyLibrary library;
  library.symbols = std::move(symbols);
  return BuildLegacyLibrary(library);
}

ByteString VekFileOf(std::vector<ByteString> records) {
  testkit::VekFile file;
  file.records = std::move(records);
  return BuildVekFile(file);
}

// A release-3 drawing whose OBJECT section holds these objects.
ByteString K3gDrawingOf(const std::vector<testkit::ObjectDescription>& objects) {
  testkit::DrawingBody body;
  for (const testkit::ObjectDescription& object : objects) body.objects.push_back(ObjectUnit(object));
  testkit::K3gDrawing drawing;
  drawing.body = BuildBody(body);
  return BuildK3gDrawing(drawing);
}

// A DXF file of one point entity in 16 lines, or without its last pair.
ByteString DxfText(bool ended) {
  std::string text = "0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\n0\n10\n1\n20\n1\n0\nENDSEC\n";
  if (ended) text += "0\nEOF\n";
  return ByteString(text.begin(), text.end());
}

const ProgramRow kPrograms[] = {
    {.name = "K2GK3G",
     .sourceExtension = "k2g",
     .targetExtension = "k3g",
     .validSource =
         [] { return BuildK2gDrawing(testkit::MakeRelease2(testkit::FullTables(), testkit::LineObjectsBody(5))); },
     .faultySource = [] { return Cut(BuildK2gDrawing(testkit::MakeRelease2({}, {})), 9949); },  // head cut short
     .missingSource = kNotFound,
     .uncreatableTarget = kNotCreatable,
     .writeError = kDiskFull,
     .faultySourceText = kFaulty,
     .continueQuestion = kContinue},
    {.name = "K2LK3L",
     .sourceExtension = "k2l",
     .targetExtension = "k3l",
     .validSource = [] { return BuildLibrary(testkit::SymbolLibrary(3, false)); },
     .faultySource = [] { return Cut(BuildLibrary(testkit::Library{}), 681); },  // head cut short
     .missingSource = kNotFound,
     .uncreatableTarget = kNotCreatable,
     .writeError = kDiskFull,
     .faultySourceText = kFaulty,
     .continueQuestion = kContinue},
    {.name = "K3LTXT",
     .sourceExtension = "k3l",
     .targetExtension = "txt",
     .validSource = [] { return BuildLibrary(testkit::SymbolLibrary(3, true)); },
     .faultySource = [] { return BuildLibrary(testkit::SymbolLibrary(3, false)); },  // a release-2 library
     .missingSource = kNotFound,
     .uncreatableTarget = kNotCreatable,
     .writeError = kDiskFull,
     .faultySourceText = "Fehler in der Datei %s:\nUngültige Kennung.\nErwarte \"Kestrelwright KVL 3.00\".",
     .continueQuestion = kContinue},
    {.name = "KVGK2G",
     .sourceExtension = "kvg",
     .targetExtension = "k2g",
     .validSource = [] { return LegacyDrawingOf(testkit::kRelease1Drawing, testkit::EveryLegacyObjectType()); },
     .faultySource = [] { return LegacyDrawingOf(testkit::kRelease1Drawing, {LineOfRecordSize(89)}); },
     .missingSource = kNotPresent,
     .uncreatableTarget = kNotCreatable,
     .writeError = kDiskFull,
     .faultySourceText = kFaulty,
     .continueQuestion = kContinueAfterABreak},
    {.name = "MPGK2G",
     .sourceExtension = "mpg",
     .targetExtension = "k2g",
     .validSource = [] { return LegacyDrawingOf(testkit::kMpgDrawing, {testkit::LegacyLine(1, 2, 3, 4)}); },
     .faultySource = [] { return LegacyDrawingOf(testkit::kMpgDrawing, {LineOfRecordSize(89)}); },
     .missingSource = kNotPresent,
     .uncreatableTarget = kNotCreatable,
     .writeError = kDiskFull,
     .faultySourceText = kFaulty,
     .continueQuestion = kContinueAfterABreak},
    {.name = "KVLK2L",
     .sourceExtension = "kvl",
     .targetExtension = "k2l",
     .validSource =
         [] {
           return LegacyLibraryOf({{1, "Ventil", {1, 1, 0, 0}, {testkit::LegacyLine(0, 0, 10, 0)}, {}}});
         },
     .faultySource = [] { return Cut(LegacyLibraryOf({}), 735); },  // head cut short
     .missingSource = kNotPresent,
     .uncreatableTarget = kNotCreatable,
     .writeError = kDiskFull,
     .faultySourceText = kFaulty,
     .continueQuestion = kContinueAfterABreak},
    // The older shell of VEKMPG opens the name with a quotation mark and
    // reports a write error as a faulty target.
    {.name = "VEKMPG",
     .sourceExtension = "vek",
     .targetExtension = "mpg",
     .validSource =
         [] {
           return VekFileOf({testkit::VekPointsRecord(51, 2), testkit::VekPointsRecord(52, 5)});
         },
     .faultySource = [] { return VekFileOf({testkit::VekPointsRecord(51, 1)}); },  // a line with one point
     .missingSource = "Die Datei\n\"%s\nist nicht vorhanden.",
     .uncreatableTarget = "Die Datei\n\"%s\nist nicht erstellbar.",
     .writeError = "Die Datei\n\"%s\nist fehlerhaft.",
     .faultySourceText = "Die Datei\n\"%s\nist fehlerhaft.",
     .continueQuestion = kContinueAfterABreak},
    {.name = "K3GDXF",
     .sourceExtension = "k3g",
     .targetExtension = "dxf",
     .validSource = [] { return K3gDrawingOf(testkit::CatalogueObjects()); },
     .faultySource = [] { return Cut(K3gDrawingOf({}), 700); },  // cut in the tables
     .missingSource = kNotFound,
     .uncreatableTarget = kNotCreatable,
     .writeError = kDiskFull,
     .faultySourceText = kFaulty,
     .continueQuestion = kContinueAfterABreak},
    // DXFK3G names no file: it tells the status number and the last line
    // read. Its faulty source lacks the final pair 0 / EOF.
    {.name = "DXFK3G",
     .sourceExtension = "dxf",
     .targetExtension = "k3g",
     .validSource = [] { return DxfText(true); },
     .faultySource = [] { return DxfText(false); },
     .missingSource = "Konvertierung fehlerhaft abgebrochen!\nFehlerstatus: 1\nLetzte gelesene Zeile: 0",
     .uncreatableTarget = "Konvertierung fehlerhaft abgebrochen!\nFehlerstatus: 2\nLetzte gelesene Zeile: 0",
     .writeError = "Konvertierung fehlerhaft abgebrochen!\nFehlerstatus: 4\nLetzte gelesene Zeile: 16",
     .faultySourceText = "Konvertierung fehlerhaft abgebrochen!\nFehlerstatus: 6\nLetzte gelesene Zeile: 14",
     .continueQuestion = kContinueAfterABreak},
};

// The message with the upper-case name of `path` in place of %s, where it
// names a file.
std::string Message(const char* text, const std::string& path) {
  std::string message = text;
  if (const std::size_t name = message.find("%s"); name != std::string::npos)
    message.replace(name, 2, FileNamePart(path));
  return message + "\n";
}

// What a situation sets up, and what must hold after the run. Every member
// has its default, so that a situation names only what it needs.
struct Scene {
  std::vector<std::string> arguments{};  // after the program's name
  int exitCode = 1;
  std::string errors{};                                         // standard error, exactly
  std::vector<std::string> absent{};                            // neither a file nor a link is left there
  std::vector<std::string> written{};                           // targets the run wrote
  std::vector<std::pair<std::string, ByteString>> unchanged{};  // files that still hold these bytes
  std::vector<std::string> links{};                             // still symbolic links
  std::vector<std::string> devices{};                           // still character devices
  std::vector<std::string> replaced{};                          // no longer hold kOlderTarget
};

struct Situation {
  const char* name;
  std::function<Scene(const ProgramRow&, const TempFolder&)> setUp;
};

void PrintTo(const Situation& situation, std::ostream* out) { *out << situation.name; }

std::string SourceIn(const ProgramRow& row, const TempFolder& folder, const std::string& stem = "plan") {
  return folder / (stem + "." + row.sourceExtension);
}

std::string TargetIn(const ProgramRow& row, const std::string& folder, const std::string& stem = "plan") {
  return folder + stem + "." + row.targetExtension;
}

// A valid source plan.<ext> converted into `target`, which the program must
// refuse to create: the source stays as it was.
Scene RefusedTarget(const ProgramRow& row, const TempFolder& folder, const std::string& target) {
  const std::string source = SourceIn(row, folder);
  const ByteString bytes = row.validSource();
  testkit::WriteFileBytes(source, bytes);
  return {
      .arguments = {source, target}, .errors = Message(row.uncreatableTarget, target), .unchanged = {{source, bytes}}};
}

// A faulty source plan.<ext> converted into plan.<target ext>.
Scene FaultySource(const ProgramRow& row, const TempFolder& folder) {
  const std::string source = SourceIn(row, folder);
  const std::string target = TargetIn(row, folder.Path());
  const ByteString bytes = row.faultySource();
  testkit::WriteFileBytes(source, bytes);
  return Scene{.arguments = {source, target},
               .errors = Message(row.faultySourceText, source),
               .absent = {target},
               .unchanged = {{source, bytes}}};
}

const ByteString kOlderTarget{'a', 'l', 't', '\n'};

const Situation kSituations[] = {
    {"MissingSource",
     [](const ProgramRow& row, const TempFolder& folder) {
       const std::string source = SourceIn(row, folder, "fehlt");
       const std::string target = TargetIn(row, folder.Path(), "fehlt");
       return Scene{.arguments = {source, target}, .errors = Message(row.missingSource, source), .absent = {target}};
     }},
    {"TargetInAFolderThatDoesNotExist",
     [](const ProgramRow& row, const TempFolder& folder) {
       Scene scene = RefusedTarget(row, folder, TargetIn(row, folder / "kein/"));
       scene.absent = {folder / "kein"};
       return scene;
     }},
    {"TargetIsTheSource",
     [](const ProgramRow& row, const TempFolder& folder) { return RefusedTarget(row, folder, SourceIn(row, folder)); }},
    {"TargetIsTheSourceThroughDotSlash",
     [](const ProgramRow& row, const TempFolder& folder) {
       return RefusedTarget(row, folder, folder.Path() + "./plan." + row.sourceExtension);
     }},
    {"TargetIsASymbolicLinkToTheSource",
     [](const ProgramRow& row, const TempFolder& folder) {
       const std::string link = TargetIn(row, folder.Path(), "link");
       Scene scene = RefusedTarget(row, folder, link);
       fs::create_symlink(SourceIn(row, folder), link);
       scene.unchanged.push_back({link, scene.unchanged.front().second});
       scene.links = {link};
       return scene;
     }},
    {"TargetIsAHardLinkToTheSource",
     [](const ProgramRow& row, const TempFolder& folder) {
       const std::string link = TargetIn(row, folder.Path(), "hart");
       Scene scene = RefusedTarget(row, folder, link);
       fs::create_hard_link(SourceIn(row, folder), link);
       scene.unchanged.push_back({link, scene.unchanged.front().second});
       return scene;
     }},
    // A link to the always-full device: every write fails as on a full
    // disk. A device is written into as it is: neither it nor the link goes.
    {"WriteError",
     [](const ProgramRow& row, const TempFolder& folder) {
       const std::string source = SourceIn(row, folder);
       const std::string target = TargetIn(row, folder.Path(), "voll");
       const ByteString bytes = row.validSource();
       testkit::WriteFileBytes(source, bytes);
       fs::create_symlink("/dev/full", target);
       return Scene{.arguments = {source, target},
                    .errors = Message(row.writeError, target),
                    .unchanged = {{source, bytes}},
                    .links = {target}};
     }},
    {"FaultySource", &FaultySource},
    // A failed run leaves whatever the target path named as it was.
    {"FaultySourceOverAnOlderTarget",
     [](const ProgramRow& row, const TempFolder& folder) {
       Scene scene = FaultySource(row, folder);
       const std::string target = TargetIn(row, folder.Path());
       testkit::WriteFileBytes(target, kOlderTarget);
       scene.absent.clear();
       scene.unchanged.push_back({target, kOlderTarget});
       return scene;
     }},
    {"FaultySourceThroughALinkToAnUnrelatedFile",
     [](const ProgramRow& row, const TempFolder& folder) {
       Scene scene = FaultySource(row, folder);
       const std::string target = TargetIn(row, folder.Path());
       testkit::WriteFileBytes(folder / "fremd.dat", kOlderTarget);
       fs::create_symlink("fremd.dat", target);
       scene.absent.clear();
       scene.unchanged.push_back({folder / "fremd.dat", kOlderTarget});
       scene.links = {target};
       return scene;
     }},
    // A device node of the test's own where it may make one (as root),
    // else /dev/null: written into, never deleted or replaced.
    {"FaultySourceIntoADevice",
     [](const ProgramRow& row, const TempFolder& folder) {
       Scene scene = FaultySource(row, folder);
       std::string device = "/dev/null";
       if (::geteuid() == 0 && ::mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
         device = folder / "null";
       scene.arguments.back() = device;
       scene.absent.clear();
       scene.devices = {device};
       return scene;
     }},
    {"ValidSourceReplacesAnOlderTarget",
     [](const ProgramRow& row, const TempFolder& folder) {
       const std::string source = SourceIn(row, folder);
       const std::string target = TargetIn(row, folder.Path());
       testkit::WriteFileBytes(source, row.validSource());
       testkit::WriteFileBytes(target, kOlderTarget);
       return Scene{.arguments = {source, target}, .exitCode = 0, .written = {target}, .replaced = {target}};
     }},
    // Nothing waits on a FIFO: it is refused at once as a missing source.
    {"FifoSource",
     [](const ProgramRow& row, const TempFolder& folder) {
       const std::string source = SourceIn(row, folder);
       const std::string target = TargetIn(row, folder.Path());
       ::mkfifo(source.c_str(), 0600);
       return Scene{.arguments = {source, target}, .errors = Message(row.missingSource, source), .absent = {target}};
     }},
    // Three files, the second in the order the folder lists them faulty: it
    // is reported, the answer "&Ja" goes on, the other two are converted.
    {"FolderWithAFaultyFileInTheMiddle",
     [](const ProgramRow& row, const TempFolder& folder) {
       const std::string sources = folder / "quelle/";
       const std::string targets = folder / "ziel/";
       fs::create_directories(sources);
       fs::create_directories(targets);
       for (const char* stem : {"a", "b", "c"})
         testkit::WriteFileBytes(sources + stem + "." + row.sourceExtension, row.validSource());
       const std::vector<std::string> names = ListMatchingFiles(sources, std::string("*.") + row.sourceExtension);
       const ByteString faulty = row.faultySource();
       testkit::WriteFileBytes(sources + names.at(1), faulty);
       Scene scene{.arguments = {"--folder", sources, targets},
                   .errors = Message(row.faultySourceText, names[1]) + row.continueQuestion + "\n",
                   .absent = {TargetIn(row, targets, fs::path(names[1]).stem().string())},
                   .unchanged = {{sources + names[1], faulty}}};
       for (const std::size_t good : {0u, 2u})
         scene.written.push_back(TargetIn(row, targets, fs::path(names[good]).stem().string()));
       return scene;
     }},
};

// A file or link of that name, compared without regard to case: the older
// shell of VEKMPG gives folder targets an upper-case extension.
bool FileNamed(const std::string& path) {
  std::error_code error;
  const fs::path wanted(path);
  for (const fs::directory_entry& entry : fs::directory_iterator(wanted.parent_path(), error)) {
    std::string name = entry.path().filename().string();
    std::string expected = wanted.filename().string();
    const auto lower = [](std::string& text) {
      std::transform(text.begin(), text.end(), text.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    };
    lower(name);
    lower(expected);
    if (name == expected) return true;
  }
  return false;
}

class FileContract : public ::testing::TestWithParam<std::tuple<ProgramRow, Situation>> {};

TEST_P(FileContract, GivesItsMessageLeavesNoTargetAndKeepsTheSource) {
  const auto& [row, situation] = GetParam();
  ASSERT_TRUE(fs::exists("/dev/full")) << "the write error needs /dev/full";
  TempFolder folder;
  const Scene scene = situation.setUp(row, folder);
  std::vector<std::string> arguments{row.name};
  arguments.insert(arguments.end(), scene.arguments.begin(), scene.arguments.end());

  const test::KwconvRun run = test::RunKwconvWith(arguments);
  EXPECT_EQ(run.exitCode, scene.exitCode);
  EXPECT_EQ(run.errors, scene.errors);
  for (const std::string& path : scene.absent) EXPECT_FALSE(FileNamed(path)) << path << " was left";
  for (const std::string& path : scene.written) EXPECT_TRUE(FileNamed(path)) << path << " was not written";
  for (const auto& [path, bytes] : scene.unchanged)
    EXPECT_TRUE(testkit::ReadFileBytes(path) == bytes) << path << " changed";
  for (const std::string& path : scene.links) EXPECT_TRUE(fs::is_symlink(path)) << path;
  for (const std::string& path : scene.devices) EXPECT_TRUE(fs::is_character_file(path)) << path;
  for (const std::string& path : scene.replaced) EXPECT_FALSE(testkit::ReadFileBytes(path) == kOlderTarget) << path;
  EXPECT_TRUE(fs::exists("/dev/full"));
  // No temporary file of a target stays in the folder.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path()))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".kw-")) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, FileContract,
                         ::testing::Combine(::testing::ValuesIn(kPrograms), ::testing::ValuesIn(kSituations)),
                         [](const ::testing::TestParamInfo<std::tuple<ProgramRow, Situation>>& param) {
                           return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
                         });

TEST(FileContractTable, EveryBuiltProgramHasARow) {
  for (const Deliverable* deliverable : BuiltDeliverables())
    EXPECT_TRUE(std::any_of(std::begin(kPrograms), std::end(kPrograms),
                            [&](const ProgramRow& row) { return row.name == deliverable->profile->name; }))
        << deliverable->profile->name << " has no row in kPrograms";
}

// Killed with SIGKILL in the middle of its first write to the target (the
// file-size limit of one byte raises SIGXFSZ there, and its handler kills),
// a conversion leaves the older target as it was and no temporary file once
// the next conversion into that folder has run.
class KilledConversion : public ::testing::TestWithParam<ProgramRow> {};

extern "C" void KillAtOnce(int) { ::raise(SIGKILL); }

TEST_P(KilledConversion, LeavesTheOlderTargetAndNoTemporaryFile) {
  const ProgramRow& row = GetParam();
  TempFolder folder;
  const std::string source = SourceIn(row, folder);
  const std::string target = TargetIn(row, folder.Path());
  testkit::WriteFileBytes(source, row.validSource());
  testkit::WriteFileBytes(target, kOlderTarget);

  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, &KillAtOnce);
    const rlimit oneByte{1, 1};
    ::setrlimit(RLIMIT_FSIZE, &oneByte);
    test::RunKwconvWith({row.name, source, target});
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the conversion was not killed";
  EXPECT_TRUE(testkit::ReadFileBytes(target) == kOlderTarget);

  const std::string next = TargetIn(row, folder.Path(), "danach");
  EXPECT_EQ(test::RunKwconvWith({row.name, source, next}).exitCode, 0);
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename().string());
  std::vector<std::string> expected{fs::path(next).filename(), fs::path(source).filename(),
                                    fs::path(target).filename()};
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, KilledConversion, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<ProgramRow>& param) { return param.param.name; });

}  // namespace
}  // namespace kw
