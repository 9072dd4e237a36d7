// The one thin layer through which the converters touch files: exact-size
// reads and writes (a short read or write is a failure), delete, length,
// modification time and folder enumeration. Targets are made through
// TargetFile (formats/target_file.h), which puts a BinaryFile over a
// temporary file.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formats/background_writer.h"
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

  // Opens an existing file for reading. A folder, a FIFO or a socket is
  // refused at once, as a file that cannot be opened: nothing ever waits on
  // opening a source.
  static BinaryFile OpenForReading(const std::string& path, ReadPattern pattern = ReadPattern::Blocks);
  // Takes over a descriptor open for writing. Writes are collected in a
  // buffer of `writeBufferSize` bytes (0: every write goes straight to the
  // file). A full buffer is written by a thread of its own while the next
  // one fills; what is left is written before a seek and at Flush or Close.
  static BinaryFile ForWriting(int descriptor, std::size_t writeBufferSize);

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

  // Reads exactly bytes.size() bytes; false on a short read or an error.
  // Records are mostly served whole from the read-ahead buffer, at once.
  bool ReadExact(Bytes bytes) {
    if (!bytes.empty() && bytes.size() <= readEnd_ - readPosition_) {
      std::copy_n(readAhead_.get() + readPosition_, bytes.size(), bytes.begin());
      readPosition_ += bytes.size();
      return true;
    }
    const std::optional<std::size_t> count = ReadSome(bytes);
    return count && *count == bytes.size();
  }
  // The next `size` bytes seen in place, where the read-ahead buffer holds
  // them whole; empty where it does not (or for a size of 0). Peek leaves
  // them unread, ReadInPlace counts them as read. They stay valid until the
  // next read.
  ConstBytes Peek(std::size_t size) const {
    if (size == 0 || size > readEnd_ - readPosition_) return {};
    return ConstBytes(readAhead_.get() + readPosition_, size);
  }
  ConstBytes ReadInPlace(std::size_t size) {
    const ConstBytes bytes = Peek(size);
    readPosition_ += bytes.size();
    return bytes;
  }
  // Reads up to bytes.size() bytes; the count read, or nothing on an error.
  // A count of 0 means the end of the file.
  std::optional<std::size_t> ReadSome(Bytes bytes);
  // Skips `count` bytes by reading them; false when the file ends first.
  bool Skip(std::uint64_t count);
  // Moves to `offset` bytes from the start of the file; false when the move
  // fails. A reading position beyond the end is allowed: the next read then
  // finds the end of the file.
  bool Seek(std::uint64_t offset);
  // Writes all bytes (into the write buffer where there is one); false on a
  // short write or an error. Once a write has failed, every later one fails;
  // a buffer written meanwhile that fails is seen at the next buffer that
  // fills, or at Flush or Close.
  bool WriteExact(ConstBytes bytes);
  // Room for `size` bytes behind what the write buffer holds, for a writer
  // that builds its bytes in place instead of copying them in; the buffered
  // bytes are written first when less room is left. Empty when the buffer
  // is smaller than `size` or a write has failed. Bytes built there count
  // as written only through KeepWritten.
  Bytes WriteRoom(std::size_t size);
  // Takes the first `count` bytes of the room just handed out as written.
  void KeepWritten(std::size_t count) { writeFill_ += count; }
  // Writes what the write buffer holds and waits for every write; false
  // when any write has failed.
  bool Flush();
  // True when bytes read ahead wait in the read buffer (a copy of the rest
  // of the file must then start with them).
  bool HasReadAhead() const { return readPosition_ != readEnd_; }
  // Flushes and closes the file; false when either failed.
  bool Close();

 private:
  explicit BinaryFile(int descriptor) : descriptor_(descriptor) {}
  // Reads straight from the file, no buffer in between, until `bytes` is
  // full or the file ends.
  std::optional<std::size_t> ReadFromFile(Bytes bytes);
  // Hands the full write buffer to the background writer and goes on in
  // the other one; false when a write has failed.
  bool HandOver();
  // Waits for the background writer; false when any write has failed.
  bool WaitForWrites();
  void Release();

  int descriptor_ = -1;
  // Records are served from this buffer, refilled in large reads.
  std::unique_ptr<std::uint8_t[]> readAhead_;
  std::size_t readPosition_ = 0;
  std::size_t readEnd_ = 0;
  // Writes are collected here and leave in large writes.
  std::unique_ptr<std::uint8_t[]> writeBehind_;
  // The buffer being written meanwhile, and its writer; both made at the
  // first buffer that fills, so a small target starts no thread.
  std::unique_ptr<std::uint8_t[]> writeSpare_;
  std::unique_ptr<BackgroundWriter> writer_;
  bool writeInTurn_ = false;  // no thread could be had: written as they fill
  std::size_t writeCapacity_ = 0;
  std::size_t writeFill_ = 0;
  bool writeFailed_ = false;
};

bool DeleteFile(const std::string& path);
bool FileExists(const std::string& path);
std::optional<std::uint64_t> FileLength(const std::string& path);
std::optional<std::chrono::system_clock::time_point> ModificationTime(const std::string& path);
// True when both paths name one existing file (also through links).
bool IsSameFile(const std::string& first, const std::string& second);

// The names of the ordinary files of `folder` whose names match `pattern`
// ("*.k2g", "*.*"), in the order the file system delivers them. Hidden files
// (names starting with a full stop, among them the temporary files of
// targets being written) and folders are left out; the extension is compared
// without regard to case.
std::vector<std::string> ListMatchingFiles(const std::string& folder, const std::string& pattern);
bool MatchesPattern(const std::string& name, const std::string& pattern);

}  // namespace kw
