/*
 * Sends an import's bytes either to the target or to a scratch file, as the flag toScratch_
 * chooses. BeginBlockMembers makes or empties the scratch file and turns the flag on.
 * EndBlockMembers turns it off and copies the scratch file's content onto the end of the target,
 * so it must follow BeginBlockMembers. Every step first checks the shared status, so after the
 * first failure nothing more is written.
 */
#include "CONVERT/DXFK3G/import_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace kw::dxfk3g {

namespace {

// Size of the buffer that carries the scratch content back to the target, one piece at a time.
constexpr std::size_t kCopyPiece = 8192;

// write may take only part of the bytes, so it loops on the rest; EINTR is retried, and any other
// error or a zero count gives false.
bool WriteAll(int descriptor, ConstBytes bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

ImportOutput::ImportOutput(BinaryFile& target, std::string targetFolder, StickyStatus& status)
    : target_(target), targetFolder_(std::move(targetFolder)), status_(status) {}

ImportOutput::~ImportOutput() {
  if (scratch_ >= 0) ::close(scratch_);
}

void ImportOutput::Write(ConstBytes bytes) { WriteTo(!toScratch_, bytes); }

void ImportOutput::WriteToTarget(ConstBytes bytes) { WriteTo(true, bytes); }

void ImportOutput::WriteTo(bool toTarget, ConstBytes bytes) {
  if (status_.IsSet()) return;
  const bool written = toTarget ? target_.WriteExact(bytes) : WriteAll(scratch_, bytes);
  if (!written) status_.Set(DxfStatus::ShortWrite);
}

void ImportOutput::BeginBlockMembers() {
  if (status_.IsSet()) return;
  if (scratch_ < 0) {
    // mkstemp replaces the trailing XXXXXX in place, so it needs a writable, NUL-terminated copy
    // of the name.
    std::string name = targetFolder_ + ".kw-blk-XXXXXX";
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    scratch_ = ::mkstemp(pattern.data());
    if (scratch_ < 0) {
      status_.Set(DxfStatus::ScratchFileFailed);
      return;
    }
    ::unlink(pattern.data());
  }
  // Emptying and rewinding drop the previous block's members before this block's are written.
  if (::ftruncate(scratch_, 0) != 0 || ::lseek(scratch_, 0, SEEK_SET) != 0) {
    status_.Set(DxfStatus::ShortWrite);
    return;
  }
  toScratch_ = true;
}

void ImportOutput::EndBlockMembers() {
  // Cleared before the status test, so later writes go to the target even after a failure.
  toScratch_ = false;
  if (status_.IsSet()) return;
  if (::lseek(scratch_, 0, SEEK_SET) != 0) {
    status_.Set(DxfStatus::ReadError);
    return;
  }
  std::array<std::uint8_t, kCopyPiece> piece{};
  for (;;) {
    const ssize_t count = ::read(scratch_, piece.data(), piece.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      status_.Set(DxfStatus::ReadError);
      return;
    }
    // A count of 0 is the end of the file, and the whole copy is done.
    if (count == 0) return;
    if (!target_.WriteExact(ConstBytes(piece).first(static_cast<std::size_t>(count)))) {
      status_.Set(DxfStatus::ShortWrite);
      return;
    }
  }
}

}  // namespace kw::dxfk3g
