#include "shell/block_copy.h"

namespace kw {

ConversionStatus CopyRemainingBytes(Shell& shell, BinaryFile& source, BinaryFile& target, Bytes buffer) {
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
