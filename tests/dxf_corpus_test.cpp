// DXF files written by other programs, read from end to end through the
// section search and the item skip. The files are not part of the project:
// the test reads the folder named by the environment variable
// KW_DXF_CORPUS and is skipped without it. Each file's outcome is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

TEST(DxfCorpus, EveryFileReadsToItsEndOrAFaultyLine) {
  const char* folder = std::getenv("KW_DXF_CORPUS");
  if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "KW_DXF_CORPUS names no folder of DXF files";
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && HasDxfExtension(entry.path())) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << folder;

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

}  // namespace
}  // namespace kw::dxfk3g
