/*
 * Upgrades a release-2 symbol library. Upgrade reads the fixed-size head and checks it, writes the
 * release-3 head built from it, then copies every later byte unchanged. One buffer set per
 * conversion reaches Upgrade through the lambda that RunConversionSequence calls.
 */
#include "CONVERT/K2LK3L/k2l_to_k3l.h"

#include <memory>

#include "formats/library_head.h"
#include "shell/block_copy.h"
#include "shell/conversion_sequence.h"

namespace kw {

namespace {

struct K2lToK3lBuffers {
  library::Head release2{};
  library::Head release3{};
  // Used only where the body cannot be copied inside the operating system:
  // left unset, it takes no memory until then.
  std::array<std::uint8_t, kCopyBlockSize> copyBlock;
};

ConversionStatus Upgrade(Shell& shell, BinaryFile& source, BinaryFile& target, K2lToK3lBuffers& buffers) {
  // Fails with SourceFaulty on a short head and on a head whose identification, terminator
  // included, is not a release-2 library.
  if (!source.ReadExact(buffers.release2) ||
      IdentifyKind(buffers.release2, TerminatorRule::Required) != FileKind::Release2Library)
    return ConversionStatus::SourceFaulty;
  shell.SetUnitCount(library::kHeadSize);
  shell.DrawCounter();

  buffers.release3 = library::MakeRelease3Head(buffers.release2);
  if (!target.WriteExact(buffers.release3)) return ConversionStatus::WriteError;
  return CopyRemainingBytes(shell, source, target, buffers.copyBlock);
}

}  // namespace

bool ConvertK2lToK3l(Shell& shell, const std::string& source, const std::string& target) {
  const auto buffers = std::make_unique_for_overwrite<K2lToK3lBuffers>();
  return RunConversionSequence(shell, source, target, kBlockCopyPolicy, [&](BinaryFile& from, BinaryFile& to) {
    return Upgrade(shell, from, to, *buffers);
  });
}

}  // namespace kw
