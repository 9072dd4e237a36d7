/*
 * Builds a settings block as a zero-filled buffer of the format's size with the identification at
 * its start, and tests a block read from a file against that identification.
 */
#include "shell/settings_block.h"

namespace kw {

SettingsBlock::SettingsBlock(const SettingsFormat& format) : format_(&format), bytes_(format.size, 0) {
  WriteIdentification();
}

void SettingsBlock::WriteIdentification() {
  const std::string_view identification = format_->identification;
  CheckField(bytes_.size(), 0, identification.size() + 1);
  for (std::size_t i = 0; i < identification.size(); ++i) bytes_[i] = static_cast<std::uint8_t>(identification[i]);
  // The terminating zero is written explicitly, so a block filled from a file still ends its
  // identification with zero after this call.
  bytes_[identification.size()] = 0;
}

bool SettingsBlock::HasIdentification() const {
  return TextIn(bytes_, 0, kSettingsIdentificationWidth) == format_->identification;
}

}  // namespace kw
