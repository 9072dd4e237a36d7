// The one thin layer through which the converters touch files: exact-size
// reads and writes (a short read or write is a failure), create with
// truncation, delete, length, modification time and folder enumeration.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formats/byte_fields.h"

namespace kw {

// How a source is read: in large blocks (each read goes straight to the
// file) or record by record (small reads served from a read-ahead buffer).
enum class ReadPattern { Blocks, Records };

class BinaryFile {
 public:
  BinaryFile() = default;
  ~BinaryFile();
  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  // Opens an existing file for reading.
  static BinaryFile OpenForReading(const std::string& path, ReadPattern pattern = ReadPattern::Blocks);
  // Creates (or truncates) a target file. Refuses, without touching anything,
  // a target that is the same file as `source` under any path, so a source is
  // never overwritten by its own conversion.
  static BinaryFile CreateTarget(const std::string& path, const std::string& source);

  bool IsOpen() const { return file_ != nullptr; }

  // Reads exactly bytes.size() bytes; false on a short read or an error.
  bool ReadExact(Bytes bytes);
  // Reads up to bytes.size() bytes; the count read, or nothing on an error.
  // A count of 0 means the end of the file.
  std::optional<std::size_t> ReadSome(Bytes bytes);
  // Skips `count` bytes by reading them; false when the file ends first.
  bool Skip(std::uint64_t count);
  // Moves to `offset` bytes from the start of the file; false when the move
  // fails. A reading position beyond the end is allowed: the next read then
  // finds the end of the file.
  bool Seek(std::uint64_t offset);
  // Writes all bytes; false on a short write or an error.
  bool WriteExact(ConstBytes bytes);
  // Closes the file; false when the close (and so a pending write) failed.
  bool Close();

 private:
  explicit BinaryFile(std::FILE* file) : file_(file) {}
  // Reads straight from the file, no buffer in between.
  std::optional<std::size_t> ReadFromFile(Bytes bytes);

  std::FILE* file_ = nullptr;
  // Records are served from this buffer, refilled in large reads; the C
  // library's own buffering would lock the stream on every small read.
  std::unique_ptr<std::uint8_t[]> readAhead_;
  std::size_t readPosition_ = 0;
  std::size_t readEnd_ = 0;
};

bool DeleteFile(const std::string& path);
bool FileExists(const std::string& path);
std::optional<std::uint64_t> FileLength(const std::string& path);
std::optional<std::chrono::system_clock::time_point> ModificationTime(const std::string& path);
// True when both paths name one existing file (also through links).
bool IsSameFile(const std::string& first, const std::string& second);

// The names of the ordinary files of `folder` whose names match `pattern`
// ("*.k2g", "*.*"), in the order the file system delivers them. Hidden files
// (names starting with a full stop) and folders are left out; the extension
// is compared without regard to case.
std::vector<std::string> ListMatchingFiles(const std::string& folder, const std::string& pattern);
bool MatchesPattern(const std::string& name, const std::string& pattern);

}  // namespace kw
