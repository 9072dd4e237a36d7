#include "CONVERT/K2GK3G/k2g_to_k3g.h"

#include <memory>

#include "CONVERT/K2GK3G/k3g_head_writer.h"
#include "formats/k2g_head.h"
#include "shell/block_copy.h"
#include "shell/conversion_sequence.h"

namespace kw {

namespace {

// The buffers of one conversion, allocated once per file.
struct K2gToK3gBuffers {
  k2g::K2gHead drawing;
  K3gTableWriter k3gHead;
  // Used only where the body cannot be copied inside the operating system:
  // left unset, it takes no memory until then.
  std::array<std::uint8_t, kCopyBlockSize> copyBlock;
};

ConversionStatus Upgrade(Shell& shell, BinaryFile& source, BinaryFile& target, K2gToK3gBuffers& buffers) {
  if (!k2g::LoadK2gHead(source, buffers.drawing)) return ConversionStatus::SourceFaulty;
  shell.SetUnitCount(buffers.drawing.SourceBytes());
  shell.DrawCounter();

  BuildK3gHead(buffers.drawing, buffers.k3gHead);
  if (!target.WriteExact(buffers.k3gHead.Written())) return ConversionStatus::WriteError;

  return CopyRemainingBytes(shell, source, target, buffers.copyBlock);
}

}  // namespace

bool ConvertK2gToK3g(Shell& shell, const std::string& source, const std::string& target) {
  const auto buffers = std::make_unique_for_overwrite<K2gToK3gBuffers>();
  return RunConversionSequence(shell, source, target, kBlockCopyPolicy, [&](BinaryFile& from, BinaryFile& to) {
    return Upgrade(shell, from, to, *buffers);
  });
}

}  // namespace kw
