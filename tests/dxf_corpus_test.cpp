// DXF files written by other programs, read from end to end through the
// section search and the item skip. The files are not part of the project:
// the test reads the folder named by the environment variable
// KW_DXF_CORPUS, else the shared corpus beside the project's folder
// (../shared/corpus/dxf-real), and is skipped without either. Each file's
// outcome is printed.
// The same files are imported as release-3 drawings, and each drawing the
// import writes is exported again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "kwconv_runner.h"
#include "testkit/temp_folder.h"
#include "tests/dxf_section_walk.h"

namespace kw::dxfk3g {
namespace {

namespace fs = std::filesystem;

bool HasDxfExtension(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".dxf";
}

// The DXF files of the corpus folder, sorted; empty without one.
std::vector<fs::path> CorpusFiles() {
  const char* named = std::getenv("KW_DXF_CORPUS");
  const fs::path folder = named != nullptr && *named != '\0' ? fs::path(named) : fs::path(KW_SHARED_DXF_CORPUS);
  std::vector<fs::path> files;
  std::error_code missing;
  if (!fs::is_directory(folder, missing)) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && HasDxfExtension(entry.path())) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(DxfCorpus, EveryFileReadsToItsEndOrAFaultyLine) {
  const std::vector<fs::path> files = CorpusFiles();
  if (files.empty()) GTEST_SKIP() << "no folder of DXF files: set KW_DXF_CORPUS";

  for (const fs::path& path : files) {
    BinaryFile file = BinaryFile::OpenForReading(path.string());
    ASSERT_TRUE(file.IsOpen()) << path;
    const test::SectionWalk walk = test::WalkSections(file);
    // The section names, a run of equal ones as one name and its count.
    std::string sections;
    for (std::size_t i = 0, run = 1; i < walk.sections.size(); i += run) {
      for (run = 1; i + run < walk.sections.size() && walk.sections[i + run] == walk.sections[i];) ++run;
      sections += (sections.empty() ? "" : " ") + walk.sections[i] + (run > 1 ? " x" + std::to_string(run) : "");
    }
    std::printf("%-46s status %-4u line %-7d %s\n", path.filename().c_str(), static_cast<unsigned>(walk.status),
                walk.lines, sections.c_str());
    // A file that does not read to its EOF can only have a faulty line: the
    // reader itself checks nothing else.
    EXPECT_TRUE(walk.status == DxfStatus::None || walk.status == DxfStatus::FaultyLine) << path;
  }
}

// Every file either becomes a drawing that the exporter reads whole, or
// fails with the one status message and leaves no target.
TEST(DxfCorpus, EveryFileImportsOrFailsWithItsStatus) {
  const std::vector<fs::path> files = CorpusFiles();
  if (files.empty()) GTEST_SKIP() << "no folder of DXF files: set KW_DXF_CORPUS";
  testkit::TempFolder folder;
  for (const fs::path& path : files) {
    const std::string target = folder / "import.k3g";
    const test::KwconvRun run = test::RunKwconvWith({"DXFK3G", "--settings", folder / "DXFK3G.INF", path, target});
    std::printf("%-46s exit %d %s", path.filename().c_str(), run.exitCode, run.errors.empty() ? "\n" : "");
    std::printf("%s", run.errors.c_str());
    if (run.exitCode != 0) {
      EXPECT_EQ(run.errors.rfind("Konvertierung fehlerhaft abgebrochen!\nFehlerstatus: ", 0), 0u) << path;
      EXPECT_FALSE(fs::exists(target)) << path;
      continue;
    }
    const test::KwconvRun exported =
        test::RunKwconvWith({"K3GDXF", "--settings", folder / "K3GDXF.INF", target, folder / "export.dxf"});
    EXPECT_EQ(exported.exitCode, 0) << path << ": " << exported.errors;
    fs::remove(target);
  }
}

}  // namespace
}  // namespace kw::dxfk3g
