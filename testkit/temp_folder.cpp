/*
 * Creates a uniquely named folder under the system temporary directory, hands out its path with a
 * trailing separator and removes it with its contents on destruction; the two free functions write
 * and read a whole file as raw bytes.
 */
#include "testkit/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kw::testkit {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "kwtest-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX of the pattern in place, so the string must stay writable
  // and end in exactly that pattern.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern + "/";
}

TempFolder::~TempFolder() {
  std::error_code error;
  // The error_code overload reports failure instead of throwing, which keeps the destructor from
  // throwing.
  fs::remove_all(path_, error);
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream state is checked after the write, so a file that failed to open and a short write
  // both throw.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace kw::testkit
