#include "shell/block_copy.h"

#include <unistd.h>

#include <cerrno>

namespace kw {

namespace {

enum class KernelCopy { Done, NotPossible, ReadFailed, WriteFailed };

// Copies the rest of the source inside the operating system, without the
// bytes passing through the program, block by block so that the counter
// moves. NotPossible where the two files do not allow it (a device, another
// file system on an older kernel): the caller then copies what is left.
KernelCopy CopyInKernel(Shell& shell, BinaryFile& source, BinaryFile& target) {
  if (source.HasReadAhead() || !target.Flush()) return KernelCopy::NotPossible;
  for (;;) {
    const ssize_t count = ::copy_file_range(source.Descriptor(), nullptr, target.Descriptor(), nullptr,
                                            kCopyBlockSize, 0);
    if (count == 0) return KernelCopy::Done;
    if (count < 0) {
      if (errno == EINTR) continue;
      if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF)
        return KernelCopy::NotPossible;
      return errno == ENOSPC || errno == EFBIG || errno == EDQUOT ? KernelCopy::WriteFailed : KernelCopy::ReadFailed;
    }
    shell.AddUnits(static_cast<std::int64_t>(count));
    shell.PumpTimer();
  }
}

}  // namespace

ConversionStatus CopyRemainingBytes(Shell& shell, BinaryFile& source, BinaryFile& target, Bytes buffer) {
  switch (CopyInKernel(shell, source, target)) {
    case KernelCopy::Done: return ConversionStatus::None;
    case KernelCopy::ReadFailed: return ConversionStatus::SourceFaulty;
    case KernelCopy::WriteFailed: return ConversionStatus::WriteError;
    case KernelCopy::NotPossible: break;
  }
  for (;;) {
    const std::optional<std::size_t> count = source.ReadSome(buffer);
    if (!count) return ConversionStatus::SourceFaulty;
    if (*count == 0) return ConversionStatus::None;
    if (!target.WriteExact(buffer.first(*count))) return ConversionStatus::WriteError;
    shell.AddUnits(static_cast<std::int64_t>(*count));
    shell.PumpTimer();
  }
}

}  // namespace kw
