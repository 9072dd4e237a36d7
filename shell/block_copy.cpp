#include "shell/block_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kw {

namespace {

enum class KernelCopy { Done, NotPossible, ReadFailed, WriteFailed };

// A pipe of its own for a copy inside the operating system, as large as a
// copy block where the system allows that.
class CopyPipe {
 public:
  CopyPipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    read_ = ends[0];
    write_ = ends[1];
    int size = ::fcntl(write_, F_SETPIPE_SZ, static_cast<int>(kCopyBlockSize));
    if (size <= 0) size = ::fcntl(write_, F_GETPIPE_SZ);
    capacity_ = size > 0 ? static_cast<std::size_t>(size) : 0;
  }
  ~CopyPipe() {
    if (read_ >= 0) ::close(read_);
    if (write_ >= 0) ::close(write_);
  }
  CopyPipe(const CopyPipe&) = delete;
  CopyPipe& operator=(const CopyPipe&) = delete;

  bool IsOpen() const { return read_ >= 0 && capacity_ > 0; }
  int ReadEnd() const { return read_; }
  int WriteEnd() const { return write_; }
  std::size_t Capacity() const { return capacity_; }

 private:
  int read_ = -1;
  int write_ = -1;
  std::size_t capacity_ = 0;
};

bool IsNotSupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EBADF; }

// Moves `count` bytes from the pipe into the target. A target that takes no
// bytes from a pipe at all (`first`: nothing has gone in yet) gets them
// through `buffer` instead, and the copy goes on outside the operating
// system (NotPossible).
KernelCopy EmptyPipe(const CopyPipe& pipe, std::size_t count, BinaryFile& target, Bytes buffer, bool first) {
  while (count > 0) {
    const ssize_t moved = ::splice(pipe.ReadEnd(), nullptr, target.Descriptor(), nullptr, count, SPLICE_F_MOVE);
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) {
      if (moved < 0 && first && IsNotSupported(errno)) break;
      return KernelCopy::WriteFailed;
    }
    count -= static_cast<std::size_t>(moved);
    first = false;
  }
  if (count == 0) return KernelCopy::Done;
  while (count > 0) {
    const ssize_t read = ::read(pipe.ReadEnd(), buffer.data(), std::min(count, buffer.size()));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return KernelCopy::ReadFailed;
    if (!target.WriteExact(buffer.first(static_cast<std::size_t>(read)))) return KernelCopy::WriteFailed;
    count -= static_cast<std::size_t>(read);
  }
  return KernelCopy::NotPossible;
}

// One block of kCopyBlockSize bytes (less at the end of the file) moved
// through the pipe: `copied` says how much. It may take more than one pass,
// as the pipe holds whole pages and the source's first one is a part.
struct BlockMove {
  KernelCopy state = KernelCopy::Done;
  std::size_t copied = 0;
  bool ended = false;  // the source has no more bytes
};

BlockMove MoveBlock(const CopyPipe& pipe, BinaryFile& source, BinaryFile& target, Bytes buffer, bool first) {
  BlockMove move;
  while (move.copied < kCopyBlockSize) {
    const ssize_t count = ::splice(source.Descriptor(), nullptr, pipe.WriteEnd(), nullptr,
                                   std::min(kCopyBlockSize - move.copied, pipe.Capacity()), SPLICE_F_MOVE);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      move.state = first && IsNotSupported(errno) ? KernelCopy::NotPossible : KernelCopy::ReadFailed;
      return move;
    }
    if (count == 0) {
      move.ended = true;
      return move;
    }
    move.state = EmptyPipe(pipe, static_cast<std::size_t>(count), target, buffer, first);
    if (move.state == KernelCopy::ReadFailed || move.state == KernelCopy::WriteFailed) return move;
    move.copied += static_cast<std::size_t>(count);
    if (move.state == KernelCopy::NotPossible) return move;
    first = false;
  }
  return move;
}

// Copies the rest of the source inside the operating system, without the
// bytes passing through the program: into a large pipe of its own and from
// there into the target, block by block so that the counter moves. (Where
// the body lies at another offset within a page in the target than in the
// source, with a head of another length in front, the kernel's own file copy
// writes most pages in two pieces; a large pipe hands over many pages at a
// time and they are written whole.) NotPossible where the two files do not
// allow it: the caller then copies what is left, and `begun` says how much
// of the first block has been written already.
KernelCopy CopyInKernel(Shell& shell, BinaryFile& source, BinaryFile& target, Bytes buffer, std::size_t& begun) {
  if (source.HasReadAhead() || !target.Flush()) return KernelCopy::NotPossible;
  const CopyPipe pipe;
  if (!pipe.IsOpen()) return KernelCopy::NotPossible;
  for (bool first = true;; first = false) {
    const BlockMove move = MoveBlock(pipe, source, target, buffer, first);
    if (move.state == KernelCopy::ReadFailed || move.state == KernelCopy::WriteFailed) return move.state;
    if (move.state == KernelCopy::NotPossible) {
      begun = move.copied;
      return move.state;
    }
    if (move.copied > 0) {
      shell.AddUnits(static_cast<std::int64_t>(move.copied));
      shell.PumpTimer();
    }
    if (move.ended) return KernelCopy::Done;
  }
}

}  // namespace

ConversionStatus CopyRemainingBytes(Shell& shell, BinaryFile& source, BinaryFile& target, Bytes buffer) {
  std::size_t begun = 0;
  switch (CopyInKernel(shell, source, target, buffer, begun)) {
    case KernelCopy::Done: return ConversionStatus::None;
    case KernelCopy::ReadFailed: return ConversionStatus::SourceFaulty;
    case KernelCopy::WriteFailed: return ConversionStatus::WriteError;
    case KernelCopy::NotPossible: break;
  }
  for (;;) {
    const std::optional<std::size_t> count = source.ReadSome(buffer.first(buffer.size() - begun));
    if (!count) return ConversionStatus::SourceFaulty;
    if (*count > 0 && !target.WriteExact(buffer.first(*count))) return ConversionStatus::WriteError;
    if (begun + *count > 0) {
      shell.AddUnits(static_cast<std::int64_t>(begun + *count));
      shell.PumpTimer();
    }
    begun = 0;
    if (*count == 0) return ConversionStatus::None;
  }
}

}  // namespace kw
