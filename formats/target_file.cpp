#include "formats/target_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <string_view>
#include <utility>

namespace kw {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryPrefix = ".kw-";
constexpr std::string_view kTemporarySuffix = ".tmp";
// Links followed from the target path before it counts as a loop.
constexpr int kMostLinks = 40;

// The path a target path writes to: the last component's symbolic links
// followed, so that the link stays and the file it names is replaced.
fs::path FollowLinks(fs::path path) {
  for (int i = 0; i < kMostLinks; ++i) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) break;
    const fs::path link = fs::read_symlink(path, error);
    if (error) break;
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  return path;
}

bool IsTemporaryName(std::string_view name) {
  return name.size() > kTemporaryPrefix.size() + kTemporarySuffix.size() && name.starts_with(kTemporaryPrefix) &&
         name.ends_with(kTemporarySuffix);
}

// Removes the hidden temporary files in `folder` that no running conversion
// holds locked: each is what a killed conversion left. Each folder is looked
// through once per process.
void RemoveAbandonedTemporaries(int folder, const std::string& folderPath) {
  static std::mutex mutex;
  static std::set<std::string> cleaned;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (!cleaned.insert(folderPath).second) return;
  }
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* entries = ::fdopendir(listing);
  if (entries == nullptr) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    const int file = ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) continue;
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && ::flock(file, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(folder, entry->d_name, 0);
    ::close(file);
  }
  ::closedir(entries);
}

std::string RandomTemporaryName() {
  static std::mutex mutex;
  static std::mt19937_64 generator{std::random_device{}()};
  constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name(kTemporaryPrefix);
  const std::lock_guard<std::mutex> lock(mutex);
  for (int i = 0; i < 12; ++i) name += digits[generator() % digits.size()];
  return name += kTemporarySuffix;
}

// The named temporary files being written, where an ending program finds
// them without taking a lock or allocating: a slot is free (0), being filled
// (1) or holds a name (2).
struct NamedTemporary {
  std::atomic<int> state{0};
  int folder = -1;
  std::array<char, 32> name{};
};
std::array<NamedTemporary, 16> namedTemporaries;

// The slot now holding `name` in `folder`, or -1 when all are taken (the
// file is then only removed by the next conversion into that folder).
int RememberTemporary(int folder, const std::string& name) {
  for (std::size_t i = 0; i < namedTemporaries.size(); ++i) {
    NamedTemporary& slot = namedTemporaries[i];
    int expected = 0;
    if (name.size() >= slot.name.size() || !slot.state.compare_exchange_strong(expected, 1)) continue;
    slot.folder = folder;
    std::memcpy(slot.name.data(), name.c_str(), name.size() + 1);
    slot.state.store(2);
    return static_cast<int>(i);
  }
  return -1;
}

void ForgetTemporary(int& slot) {
  if (slot >= 0) namedTemporaries[static_cast<std::size_t>(slot)].state.store(0);
  slot = -1;
}

bool ProcFileLinksAvailable() { return ::access("/proc/self/fd", X_OK) == 0; }

std::string ProcPathOf(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

}  // namespace

void RemoveTargetsInProgress() {
  for (NamedTemporary& slot : namedTemporaries)
    if (slot.state.load() == 2) ::unlinkat(slot.folder, slot.name.data(), 0);
}

TargetFile::~TargetFile() { Discard(); }

TargetFile::TargetFile(TargetFile&& other) noexcept { *this = std::move(other); }

TargetFile& TargetFile::operator=(TargetFile&& other) noexcept {
  if (this != &other) {
    Discard();
    file_ = std::move(other.file_);
    folder_ = std::exchange(other.folder_, -1);
    name_ = std::move(other.name_);
    temporaryName_ = std::move(other.temporaryName_);
    unnamed_ = std::exchange(other.unnamed_, false);
    slot_ = std::exchange(other.slot_, -1);
    straightInto_ = std::exchange(other.straightInto_, false);
  }
  return *this;
}

TargetFile TargetFile::Create(const std::string& path, const std::string& source, std::size_t writeBufferSize) {
  TargetFile target;
  if (path.empty() || IsSameFile(path, source)) return target;
  const fs::path written = FollowLinks(path);
  const std::string name = written.filename().string();
  if (name.empty() || name == "." || name == "..") return target;

  struct stat status {};
  if (::stat(written.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return target;
    if (!S_ISREG(status.st_mode)) {
      // A device or FIFO: written into as it is, never replaced. A FIFO that
      // nobody reads cannot take a target.
      const int descriptor = ::open(written.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (descriptor < 0) return target;
      ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
      target.file_ = BinaryFile::ForWriting(descriptor, writeBufferSize);
      target.straightInto_ = true;
      return target;
    }
    // A file the user may not write is not replaced behind their back.
    if (::access(written.c_str(), W_OK) != 0) return target;
  }

  const std::string folderPath = written.has_parent_path() ? written.parent_path().string() : std::string(".");
  const int folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return target;
  target.folder_ = folder;
  target.name_ = name;
  RemoveAbandonedTemporaries(folder, fs::absolute(folderPath).lexically_normal().string());

  int descriptor = -1;
  if (ProcFileLinksAvailable()) {
    descriptor = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    target.unnamed_ = descriptor >= 0;
  }
  for (int attempt = 0; descriptor < 0 && attempt < 16; ++attempt) {
    target.temporaryName_ = RandomTemporaryName();
    descriptor = ::openat(folder, target.temporaryName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  if (descriptor < 0) {
    target.temporaryName_.clear();
    return target;
  }
  // The lock tells a later conversion in this folder that the file is in use.
  ::flock(descriptor, LOCK_EX);
  if (!target.unnamed_) target.slot_ = RememberTemporary(folder, target.temporaryName_);
  target.file_ = BinaryFile::ForWriting(descriptor, writeBufferSize);
  return target;
}

bool TargetFile::Commit() {
  if (!file_.IsOpen()) return false;
  if (straightInto_) {
    straightInto_ = false;
    return file_.Close();
  }
  if (!file_.Flush()) return false;
  if (unnamed_) {
    // The finished file gets a hidden name first: a name cannot be given
    // to an unnamed file over an existing one.
    for (int attempt = 0; attempt < 16; ++attempt) {
      temporaryName_ = RandomTemporaryName();
      slot_ = RememberTemporary(folder_, temporaryName_);
      if (::linkat(AT_FDCWD, ProcPathOf(file_.Descriptor()).c_str(), folder_, temporaryName_.c_str(),
                   AT_SYMLINK_FOLLOW) == 0)
        break;
      ForgetTemporary(slot_);
      temporaryName_.clear();
      if (errno != EEXIST) return false;
    }
    if (temporaryName_.empty()) return false;
    unnamed_ = false;
  }
  // A second descriptor keeps the lock while the first is closed, until the
  // file has its name.
  const int lockHolder = ::dup(file_.Descriptor());
  if (!file_.Close() || ::renameat(folder_, temporaryName_.c_str(), folder_, name_.c_str()) != 0) {
    if (lockHolder >= 0) ::close(lockHolder);
    return false;
  }
  ForgetTemporary(slot_);
  temporaryName_.clear();
  if (lockHolder >= 0) ::close(lockHolder);
  ::close(std::exchange(folder_, -1));
  return true;
}

void TargetFile::Discard() {
  if (file_.IsOpen()) file_.Close();
  if (!temporaryName_.empty() && folder_ >= 0) ::unlinkat(folder_, temporaryName_.c_str(), 0);
  ForgetTemporary(slot_);
  temporaryName_.clear();
  unnamed_ = straightInto_ = false;
  if (folder_ >= 0) ::close(std::exchange(folder_, -1));
}

}  // namespace kw
