// Golden files: every bundled sample is converted through kwconv by each
// program that reads its kind, and the target must equal the expected file
// beside the sample, samples/<kind>/expected/<name>.<target extension>, byte
// for byte. scripts/update-goldens.sh writes the expected files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "kwconv_runner.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using ByteString = std::vector<std::uint8_t>;

// Which program converts the samples of a kind, and into what.
struct SampleConversion {
  const char* sourceKind;  // the folder under samples/ and the sources' extension
  const char* deliverable;
  const char* targetExtension;
};

constexpr SampleConversion kSampleConversions[] = {
    {"kvl", "KVLK2L", "k2l"}, {"k2l", "K2LK3L", "k3l"}, {"k3l", "K3LTXT", "txt"}, {"vek", "VEKMPG", "mpg"},
    {"mpg", "MPGK2G", "k2g"}, {"kvg", "KVGK2G", "k2g"}, {"k2g", "K2GK3G", "k3g"}, {"k3g", "K3GDXF", "dxf"},
};

struct GoldenCase {
  SampleConversion conversion;
  fs::path source;
  fs::path expected;
};

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.source.string(); }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Every sample of every kind with the path its expected target has, whether
// or not that file exists.
std::vector<GoldenCase> GoldenCases() {
  std::vector<GoldenCase> cases;
  for (const SampleConversion& conversion : kSampleConversions) {
    const fs::path folder = fs::path(KW_SAMPLES_DIR) / conversion.sourceKind;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
      if (!entry.is_regular_file() ||
          Lower(entry.path().extension().string()) != std::string(".") + conversion.sourceKind)
        continue;
      fs::path expected = folder / "expected" / entry.path().filename();
      expected.replace_extension(conversion.targetExtension);
      cases.push_back({conversion, entry.path(), expected});
    }
  }
  std::sort(cases.begin(), cases.end(), [](const GoldenCase& a, const GoldenCase& b) { return a.source < b.source; });
  return cases;
}

std::string TestName(const ::testing::TestParamInfo<GoldenCase>& info) {
  std::string name = std::string(info.param.conversion.deliverable) + "_" + info.param.source.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// Where two byte strings first differ, in words for a failure message.
std::string FirstDifference(const ByteString& actual, const ByteString& expected) {
  const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  if (a == actual.end() && e == expected.end()) return "";
  const auto offset = static_cast<std::size_t>(a - actual.begin());
  std::string text = "first difference at offset " + std::to_string(offset) + " (target " +
                     std::to_string(actual.size()) + " bytes, expected " + std::to_string(expected.size()) + " bytes)";
  if (a != actual.end() && e != expected.end())
    text += ": byte " + std::to_string(*a) + ", expected " + std::to_string(*e);
  return text;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, TargetEqualsTheExpectedFile) {
  const GoldenCase& c = GetParam();
  ASSERT_TRUE(fs::is_regular_file(c.expected)) << c.expected << " is missing: run scripts/update-goldens.sh";
  testkit::TempFolder folder;
  // K3GDXF exports with its default settings, whatever the user has saved.
  const char* userConfig = std::getenv("XDG_CONFIG_HOME");
  const std::string savedConfig = userConfig != nullptr ? userConfig : "";
  ::setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
  // The target has the expected file's name: K3LTXT writes it into the list.
  const std::string target = folder / c.expected.filename().string();
  const test::KwconvRun run = test::RunKwconvWith({c.conversion.deliverable, c.source.string(), target});
  if (userConfig != nullptr) ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  const ByteString actual = testkit::ReadFileBytes(target);
  const ByteString expected = testkit::ReadFileBytes(c.expected.string());
  EXPECT_TRUE(actual == expected) << c.source.filename() << ": " << FirstDifference(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(Samples, Golden, ::testing::ValuesIn(GoldenCases()), TestName);

// Each program has samples to check, and every expected file belongs to a
// sample (a leftover of a removed sample would pin nothing).
TEST(GoldenFiles, EveryProgramHasSamplesAndEveryExpectedFileASample) {
  const std::vector<GoldenCase> cases = GoldenCases();
  for (const SampleConversion& conversion : kSampleConversions)
    EXPECT_TRUE(std::any_of(cases.begin(), cases.end(),
                            [&](const GoldenCase& c) { return c.conversion.deliverable == conversion.deliverable; }))
        << conversion.deliverable << " has no sample";
  for (const SampleConversion& conversion : kSampleConversions) {
    const fs::path expectedFolder = fs::path(KW_SAMPLES_DIR) / conversion.sourceKind / "expected";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(expectedFolder, error))
      EXPECT_TRUE(
          std::any_of(cases.begin(), cases.end(), [&](const GoldenCase& c) { return c.expected == entry.path(); }))
          << entry.path() << " belongs to no sample";
  }
}

}  // namespace
}  // namespace kw
