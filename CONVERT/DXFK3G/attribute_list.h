// The attribute values of one INSERT, kept as attribute data blocks in one
// fixed buffer until its units are written: at most 200 blocks and fewer
// than 50000 bytes in all. A block that would break either limit is
// dropped, which is no failure; a later, shorter one may still be kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/byte_fields.h"

namespace kw::dxfk3g {

class AttributeList {
 public:
  static constexpr std::size_t kMostBlocks = 200;
  // The blocks together stay below this many bytes.
  static constexpr std::size_t kByteLimit = 50000;
  static constexpr std::size_t kCapacity = kByteLimit - 1;

  void Clear() {
    count_ = 0;
    size_ = 0;
  }
  // Adds the block of `tag` with `text`; false when it is dropped.
  bool Add(std::string_view tag, std::string_view text);

  std::size_t Count() const { return count_; }
  ConstBytes Blocks() const { return ConstBytes(bytes_).first(size_); }

 private:
  std::array<std::uint8_t, kCapacity> bytes_;
  std::size_t count_ = 0;
  std::size_t size_ = 0;
};

}  // namespace kw::dxfk3g
