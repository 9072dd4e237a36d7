/*
 * Wraps a POSIX descriptor in BinaryFile and adds std::filesystem helpers. Reads pass from
 * ReadExact to ReadSome to ReadFromFile, and are served from readAhead_ whenever it holds the
 * bytes. Writes fill writeBehind_; when it is full, HandOver gives it to the background writer and
 * continues in writeSpare_. Flush waits for that writer before writing the rest itself, and Seek
 * and Close flush first, so buffered bytes land before the position moves or the descriptor
 * closes.
 */
#include "formats/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace kw {

namespace fs = std::filesystem;

namespace {

// A read request of at least this size bypasses the buffer.
constexpr std::size_t kReadAheadSize = 65536;

// Only ASCII letters fold, independent of locale; other bytes must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// Opens a source without waiting: a FIFO without a writer would otherwise
// block the open, and a FIFO or socket is no file to convert anyway.
int OpenSource(const std::string& path) {
  if (path.empty()) return -1;
  // O_CLOEXEC keeps the descriptor out of programs started by exec.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat status {};
  // fstat examines the file actually opened, not whatever the path names by now.
  if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode) || S_ISFIFO(status.st_mode) ||
      S_ISSOCK(status.st_mode)) {
    ::close(descriptor);
    return -1;
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return descriptor;
}

}  // namespace

BinaryFile::~BinaryFile() { Release(); }

// The writer goes before the descriptor it writes to is closed.
void BinaryFile::Release() {
  writer_.reset();
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

BinaryFile::BinaryFile(BinaryFile&& other) noexcept { *this = std::move(other); }

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    Release();
    // The exchanged values leave `other` empty, so its destructor closes nothing.
    descriptor_ = std::exchange(other.descriptor_, -1);
    readAhead_ = std::move(other.readAhead_);
    readPosition_ = std::exchange(other.readPosition_, 0);
    readEnd_ = std::exchange(other.readEnd_, 0);
    writeBehind_ = std::move(other.writeBehind_);
    writeSpare_ = std::move(other.writeSpare_);
    writer_ = std::move(other.writer_);
    writeCapacity_ = std::exchange(other.writeCapacity_, 0);
    writeFill_ = std::exchange(other.writeFill_, 0);
    writeFailed_ = std::exchange(other.writeFailed_, false);
    writeInTurn_ = std::exchange(other.writeInTurn_, false);
  }
  return *this;
}

BinaryFile BinaryFile::OpenForReading(const std::string& path, ReadPattern pattern) {
  // A refused path yields descriptor -1, which callers see through IsOpen.
  BinaryFile file(OpenSource(path));
  // Readers of many small records would pay a system call per field.
  if (file.IsOpen() && pattern == ReadPattern::Records)
    file.readAhead_ = std::make_unique_for_overwrite<std::uint8_t[]>(kReadAheadSize);
  return file;
}

BinaryFile BinaryFile::ForWriting(int descriptor, std::size_t writeBufferSize) {
  BinaryFile file(descriptor);
  // With capacity 0 writeBehind_ stays null, and WriteExact sends every nonempty write straight to
  // WriteAll.
  if (file.IsOpen() && writeBufferSize > 0) {
    file.writeBehind_ = std::make_unique_for_overwrite<std::uint8_t[]>(writeBufferSize);
    file.writeCapacity_ = writeBufferSize;
  }
  return file;
}

std::optional<std::size_t> BinaryFile::ReadFromFile(Bytes bytes) {
  if (descriptor_ < 0) return std::nullopt;
  std::size_t served = 0;
  while (served < bytes.size()) {
    const ssize_t count = ::read(descriptor_, bytes.data() + served, bytes.size() - served);
    // An interrupted read is retried; partial reads continue until the span is full or read
    // returns 0 at the end of the file.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    served += static_cast<std::size_t>(count);
  }
  // A count below bytes.size() means the file ended; the caller judges whether that is a failure.
  return served;
}

std::optional<std::size_t> BinaryFile::ReadSome(Bytes bytes) {
  if (!readAhead_) return ReadFromFile(bytes);
  std::size_t served = 0;
  while (served < bytes.size()) {
    if (readPosition_ == readEnd_) {
      const Bytes rest = bytes.subspan(served);
      // A read as large as the buffer goes straight to its destination.
      if (rest.size() >= kReadAheadSize) {
        // Bytes already copied still count. Example: 100 buffered bytes and a request for 70000
        // copy 100, then read the remaining 69900 (at least 65536) directly.
        const std::optional<std::size_t> count = ReadFromFile(rest);
        if (!count) return std::nullopt;
        return served + *count;
      }
      const std::optional<std::size_t> count = ReadFromFile(Bytes(readAhead_.get(), kReadAheadSize));
      if (!count) return std::nullopt;
      readPosition_ = 0;
      readEnd_ = *count;
      // An empty refill is the end of the file, and the bytes served so far are returned.
      if (readEnd_ == 0) break;
    }
    // Example: 10 bytes asked with 4 buffered copies 4, then refills and copies the other 6.
    const std::size_t chunk = std::min(bytes.size() - served, readEnd_ - readPosition_);
    std::copy_n(readAhead_.get() + readPosition_, chunk, bytes.begin() + static_cast<std::ptrdiff_t>(served));
    readPosition_ += chunk;
    served += chunk;
  }
  return served;
}

bool BinaryFile::Skip(std::uint64_t count) {
  // Reading instead of seeking consumes the read-ahead buffer first and detects a file that ends
  // early.
  std::uint8_t scratch[4096];
  while (count > 0) {
    const std::size_t chunk = count < sizeof scratch ? static_cast<std::size_t>(count) : sizeof scratch;
    if (!ReadExact(Bytes(scratch, chunk))) return false;
    count -= chunk;
  }
  return true;
}

bool BinaryFile::Seek(std::uint64_t offset) {
  // Larger offsets would turn negative in the cast to off_t.
  if (descriptor_ < 0 || offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) return false;
  // Buffered writes must reach the old position before the file position moves.
  if (!Flush()) return false;
  // Read-ahead bytes belong to the old position, so they are dropped.
  readPosition_ = readEnd_ = 0;
  return ::lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

bool BinaryFile::WriteExact(ConstBytes bytes) {
  if (descriptor_ < 0 || writeFailed_) return false;
  if (writeFill_ + bytes.size() > writeCapacity_) {
    // What does not fit goes out now: the buffer first, then a piece as
    // large as the buffer straight from its place.
    if (bytes.size() >= writeCapacity_) {
      if (!Flush()) return false;
      // A failed write stays recorded in writeFailed_ and refuses every later write.
      writeFailed_ = !WriteAll(descriptor_, bytes);
      return !writeFailed_;
    }
    // HandOver leaves an empty buffer, so bytes smaller than the capacity now fit.
    if (!HandOver()) return false;
  }
  std::copy(bytes.begin(), bytes.end(), writeBehind_.get() + writeFill_);
  writeFill_ += bytes.size();
  return true;
}

Bytes BinaryFile::WriteRoom(std::size_t size) {
  // Room larger than the whole buffer cannot be given even when it is empty.
  if (descriptor_ < 0 || writeFailed_ || size > writeCapacity_) return {};
  if (writeCapacity_ - writeFill_ < size && !HandOver()) return {};
  return Bytes(writeBehind_.get() + writeFill_, size);
}

bool BinaryFile::HandOver() {
  if (descriptor_ < 0 || writeFailed_) return false;
  // An empty buffer needs no hand-over.
  if (writeFill_ == 0) return true;
  if (!writer_) {
    // Where the system gives the program no further thread, the buffers
    // are written in turn, as they fill.
    if (writeInTurn_) return Flush();
    try {
      writer_ = std::make_unique<BackgroundWriter>(descriptor_);
    } catch (const std::system_error&) {
      // writeInTurn_ keeps later hand-overs from trying to start a thread again.
      writeInTurn_ = true;
      return Flush();
    }
    // The spare gets the same capacity, so the swap below keeps writeCapacity_ valid for both
    // buffers.
    writeSpare_ = std::make_unique_for_overwrite<std::uint8_t[]>(writeCapacity_);
  }
  writeFailed_ = !writer_->Start(ConstBytes(writeBehind_.get(), writeFill_));
  if (writeFailed_) return false;
  // writeSpare_ now holds the bytes being written, and new writes fill the other buffer.
  std::swap(writeBehind_, writeSpare_);
  writeFill_ = 0;
  return true;
}

bool BinaryFile::WaitForWrites() {
  // A failed background write is recorded, so it also shows at later writes.
  if (writer_ && !writer_->Wait()) writeFailed_ = true;
  return !writeFailed_;
}

bool BinaryFile::Flush() {
  // Waiting first lets the background buffer land before these bytes, keeping the file in write
  // order.
  if (descriptor_ < 0 || !WaitForWrites()) return false;
  if (writeFill_ == 0) return true;
  writeFailed_ = !WriteAll(descriptor_, ConstBytes(writeBehind_.get(), writeFill_));
  // The count is cleared even after a failure; writeFailed_ then refuses further writes.
  writeFill_ = 0;
  return !writeFailed_;
}

bool BinaryFile::Close() {
  if (descriptor_ < 0) return false;
  // A failed flush does not stop the close; both results are combined.
  const bool flushed = Flush();
  writer_.reset();
  // descriptor_ becomes -1 before close, so Release in the destructor closes nothing again.
  const bool closed = ::close(std::exchange(descriptor_, -1)) == 0;
  readAhead_.reset();
  writeBehind_.reset();
  writeSpare_.reset();
  return flushed && closed;
}

bool DeleteFile(const std::string& path) {
  std::error_code error;
  // The error_code overload reports failure as false instead of throwing, and also returns false
  // when nothing existed.
  return fs::remove(path, error);
}

bool FileExists(const std::string& path) {
  std::error_code error;
  // Folders, missing paths and errors all give false.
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
  // Converts the filesystem clock to system_clock and casts to its duration.
  return std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time));
}

bool IsSameFile(const std::string& first, const std::string& second) {
  std::error_code error;
  const bool same = fs::equivalent(first, second, error);
  // A failed comparison counts as different files.
  return !error && same;
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
  if (pattern == "*.*" || pattern == "*") return true;
  // Any other pattern is compared with the whole name, ignoring case and treating no character as
  // a wildcard.
  if (pattern.size() < 2 || pattern[0] != '*' || pattern[1] != '.') return EqualIgnoringCase(name, pattern);
  // Example: "*.K2G" against "plan.k2g" compares the last four characters ignoring case and
  // matches; a name of just ".k2g" is not longer, so it does not match.
  const std::string_view extension = std::string_view(pattern).substr(1);  // ".k2g"
  return name.size() > extension.size() &&
         EqualIgnoringCase(std::string_view(name).substr(name.size() - extension.size()), extension);
}

std::vector<std::string> ListMatchingFiles(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  std::error_code error;
  // An empty folder means the current one; a folder that cannot be opened gives an empty list.
  fs::directory_iterator entries(folder.empty() ? "." : folder, error);
  if (error) return names;
  for (const fs::directory_entry& entry : entries) {
    std::error_code kindError;
    // The check follows links, and an error while checking counts as not a regular file.
    if (!entry.is_regular_file(kindError)) continue;
    std::string name = entry.path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    if (MatchesPattern(name, pattern)) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace kw
