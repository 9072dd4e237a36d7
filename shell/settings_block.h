// The settings of a DXF program: one block whose first 24 bytes are the
// program's identification and whose rest is its parameter block. The
// settings file holds exactly this block, byte for byte (little-endian
// integers, IEEE doubles).
//
//   offset  width  content
//   0       24     identification, zero-terminated and zero-padded:
//                  "KeWr K3G->DXF INF 1.10" or "KeWr DXF->K3G INF 1.10"
//   24      ...    the program's parameter block
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "formats/byte_fields.h"

namespace kw {

inline constexpr std::size_t kSettingsIdentificationWidth = 24;

// What one program's settings block looks like.
struct SettingsFormat {
  std::string_view identification;
  std::size_t size = 0;  // the whole block, identification included
  // Whether the parameter values of a block with the right identification
  // are ones the program can work with; a block with values it cannot is
  // faulty like a foreign one. Null when every value will do.
  bool (*valuesUsable)(ConstBytes block) = nullptr;
};

class SettingsBlock {
 public:
  // The identification and a parameter block of zeros.
  explicit SettingsBlock(const SettingsFormat& format);

  const SettingsFormat& Format() const { return *format_; }
  Bytes Data() { return bytes_; }
  ConstBytes Data() const { return bytes_; }

  // Writes the identification with its terminating zero at offset 0.
  void WriteIdentification();
  // True when the text at offset 0, its 24th byte taken as zero, is the
  // identification.
  bool HasIdentification() const;

  bool operator==(const SettingsBlock& other) const { return bytes_ == other.bytes_; }

 private:
  const SettingsFormat* format_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace kw
