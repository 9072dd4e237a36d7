// kwconv's command line: what it takes as options and names, what it refuses
// as a usage error, and how it shows names that are no text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kwconv_runner.h"
#include "shell/display_name.h"
#include "testkit/drawing_builder.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

using testkit::TempFolder;

void WriteEmptyDrawing(const std::string& path) {
  testkit::WriteFileBytes(path, BuildK2gDrawing(testkit::MakeRelease2({}, testkit::EmptyBody())));
}

TEST(Kwconv, UsageErrorsExitWithTwo) {
  TempFolder folder;
  const std::vector<std::vector<std::string>> invocations = {
      {},
      {"K9GK9G", "a", "b"},
      {"K2GK3G", "a.k2g"},
      {"K2GK3G", "a.k2g", "b.k3g", "c.k3g"},
      {"K2GK3G", "--dpi", "300", "a.k2g", "b.k3g"},
      {"K2GK3G", "--folder", folder / "fehlt", folder.Path()},
      {"K2GK3G", "", "b.k3g"},
      {"K2GK3G", "a.k2g", ""},
      {"K2GK3G", "--", "a.k2g"},
  };
  for (const auto& arguments : invocations) {
    const test::KwconvRun run = test::RunKwconvWith(arguments);
    EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(arguments);
    EXPECT_NE(run.errors.find("usage: kwconv"), std::string::npos);
    EXPECT_EQ(run.out, "");
  }
}

// After "--" a name that starts with a dash is a file, not an option.
TEST(Kwconv, DoubleDashEndsTheOptions) {
  TempFolder folder;
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  WriteEmptyDrawing("-x.k2g");
  const test::KwconvRun run = test::RunKwconvWith({"K2GK3G", "--", "-x.k2g", "--folder.k3g"});
  std::filesystem::current_path(previous);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(std::filesystem::exists(folder / "--folder.k3g"));
}

// A name is shown with U+FFFD for each byte that is not UTF-8 and for each
// control character, so a message stays valid UTF-8 and its own lines.
TEST(Kwconv, NamesThatAreNoTextAreShownWithReplacementCharacters) {
  TempFolder folder;
  const std::string latin1 = folder / "Pl\xE4ne.k2g";
  const std::string broken = folder / "zwei\nZeilen\x1b[2J.k2g";
  for (const std::string& path : {latin1, broken}) testkit::WriteFileBytes(path, {1, 2, 3});

  test::KwconvRun run = test::RunKwconvWith({"K2GK3G", latin1, folder / "a.k3g"});
  EXPECT_EQ(run.errors, "Die Datei\nPL\xEF\xBF\xBDNE.K2G\nist fehlerhaft.\n");
  run = test::RunKwconvWith({"K2GK3G", broken, folder / "a.k3g"});
  EXPECT_EQ(run.errors, "Die Datei\nZWEI\xEF\xBF\xBDZEILEN\xEF\xBF\xBD[2J.K2G\nist fehlerhaft.\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "a.k3g"));
}

TEST(DisplayName, KeepsTextAndReplacesWhatIsNot) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Pläne.k2g", "Pläne.k2g"},
      {"\xF0\x9F\x93\x90.k3g", "\xF0\x9F\x93\x90.k3g"},  // a character beyond the basic plane
      {"a\xE4", "a\xEF\xBF\xBD"},                        // Latin-1
      {"\xC3", "\xEF\xBF\xBD"},                          // cut short
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},          // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"tab\there", "tab\xEF\xBF\xBDhere"},
      {"del\x7F", "del\xEF\xBF\xBD"},
      {"c1\xC2\x85", "c1\xEF\xBF\xBD"},  // NEL, a C1 control
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(DisplayName(name), shown) << name;
}

}  // namespace
}  // namespace kw
