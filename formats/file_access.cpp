#include "formats/file_access.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace kw {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReadAheadSize = 65536;

std::FILE* OpenUnbuffered(const std::string& path, const char* mode) {
  std::FILE* file = std::fopen(path.c_str(), mode);
  // The converters read and write through their own fixed buffers; the C
  // library's buffer would only add a copy.
  if (file != nullptr) std::setvbuf(file, nullptr, _IONBF, 0);
  return file;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

}  // namespace

BinaryFile::~BinaryFile() {
  if (file_ != nullptr) std::fclose(file_);
}

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      readAhead_(std::move(other.readAhead_)),
      readPosition_(std::exchange(other.readPosition_, 0)),
      readEnd_(std::exchange(other.readEnd_, 0)) {}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = std::exchange(other.file_, nullptr);
    readAhead_ = std::move(other.readAhead_);
    readPosition_ = std::exchange(other.readPosition_, 0);
    readEnd_ = std::exchange(other.readEnd_, 0);
  }
  return *this;
}

BinaryFile BinaryFile::OpenForReading(const std::string& path, ReadPattern pattern) {
  std::error_code error;
  if (path.empty() || fs::is_directory(path, error)) return BinaryFile();
  if (pattern == ReadPattern::Blocks) return BinaryFile(OpenUnbuffered(path, "rb"));

  // Readers of many small records would pay a system call per field.
  BinaryFile file(OpenUnbuffered(path, "rb"));
  if (file.file_ != nullptr) file.readAhead_ = std::make_unique<std::uint8_t[]>(kReadAheadSize);
  return file;
}

BinaryFile BinaryFile::CreateTarget(const std::string& path, const std::string& source) {
  if (path.empty() || IsSameFile(path, source)) return BinaryFile();
  return BinaryFile(OpenUnbuffered(path, "wb"));
}

bool BinaryFile::ReadExact(Bytes bytes) {
  const std::optional<std::size_t> count = ReadSome(bytes);
  return count && *count == bytes.size();
}

std::optional<std::size_t> BinaryFile::ReadFromFile(Bytes bytes) {
  if (file_ == nullptr) return std::nullopt;
  const std::size_t count = std::fread(bytes.data(), 1, bytes.size(), file_);
  if (count < bytes.size() && std::ferror(file_) != 0) return std::nullopt;
  return count;
}

std::optional<std::size_t> BinaryFile::ReadSome(Bytes bytes) {
  if (!readAhead_) return ReadFromFile(bytes);
  std::size_t served = 0;
  while (served < bytes.size()) {
    if (readPosition_ == readEnd_) {
      const Bytes rest = bytes.subspan(served);
      // A read as large as the buffer goes straight to its destination.
      if (rest.size() >= kReadAheadSize) {
        const std::optional<std::size_t> count = ReadFromFile(rest);
        if (!count) return std::nullopt;
        return served + *count;
      }
      const std::optional<std::size_t> count = ReadFromFile(Bytes(readAhead_.get(), kReadAheadSize));
      if (!count) return std::nullopt;
      readPosition_ = 0;
      readEnd_ = *count;
      if (readEnd_ == 0) break;
    }
    const std::size_t chunk = std::min(bytes.size() - served, readEnd_ - readPosition_);
    std::copy_n(readAhead_.get() + readPosition_, chunk, bytes.begin() + static_cast<std::ptrdiff_t>(served));
    readPosition_ += chunk;
    served += chunk;
  }
  return served;
}

bool BinaryFile::Skip(std::uint64_t count) {
  std::uint8_t scratch[4096];
  while (count > 0) {
    const std::size_t chunk = count < sizeof scratch ? static_cast<std::size_t>(count) : sizeof scratch;
    if (!ReadExact(Bytes(scratch, chunk))) return false;
    count -= chunk;
  }
  return true;
}

bool BinaryFile::Seek(std::uint64_t offset) {
  if (file_ == nullptr || offset > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) return false;
  readPosition_ = readEnd_ = 0;
  return std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0;
}

bool BinaryFile::WriteExact(ConstBytes bytes) {
  if (file_ == nullptr) return false;
  return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
}

bool BinaryFile::Close() {
  if (file_ == nullptr) return false;
  const bool ok = std::fclose(file_) == 0;
  file_ = nullptr;
  readAhead_.reset();
  return ok;
}

bool DeleteFile(const std::string& path) {
  std::error_code error;
  return fs::remove(path, error);
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::optional<std::uint64_t> FileLength(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  return size;
}

std::optional<std::chrono::system_clock::time_point> ModificationTime(const std::string& path) {
  std::error_code error;
  const auto time = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  return std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time));
}

bool IsSameFile(const std::string& first, const std::string& second) {
  std::error_code error;
  const bool same = fs::equivalent(first, second, error);
  return !error && same;
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
  if (pattern == "*.*" || pattern == "*") return true;
  if (pattern.size() < 2 || pattern[0] != '*' || pattern[1] != '.') return EqualIgnoringCase(name, pattern);
  const std::string_view extension = std::string_view(pattern).substr(1);  // ".k2g"
  return name.size() > extension.size() &&
         EqualIgnoringCase(std::string_view(name).substr(name.size() - extension.size()), extension);
}

std::vector<std::string> ListMatchingFiles(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator entries(folder.empty() ? "." : folder, error);
  if (error) return names;
  for (const fs::directory_entry& entry : entries) {
    std::error_code kindError;
    if (!entry.is_regular_file(kindError)) continue;
    std::string name = entry.path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    if (MatchesPattern(name, pattern)) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace kw
