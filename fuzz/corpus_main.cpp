// Runs a fuzz target over files without the fuzzing engine: every file named
// on the command line, and every file of every folder named there. Files
// named after the option --refused are faulty sources that every program
// must refuse. The test suite runs each target like this over its seeds, its
// crash reproducers and its faulty sources.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "fuzz/conversion_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Names the input first, so that a broken promise can be traced to its file.
void RunFile(const std::filesystem::path& path) {
  std::printf("%s\n", path.c_str());
  std::fflush(stdout);
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  int inputs = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--refused") {
      kw::fuzz::RequireRefusal();
      continue;
    }
    const std::filesystem::path path(argv[i]);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
      for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file() && entry.path().filename() != ".keep") {
          RunFile(entry.path());
          ++inputs;
        }
    } else if (std::filesystem::is_regular_file(path, error)) {
      RunFile(path);
      ++inputs;
    }
  }
  std::printf("%d inputs, every promise kept\n", inputs);
  return 0;
}
