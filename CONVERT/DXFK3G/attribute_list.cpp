/*
 * Appends one attribute data block to the fixed buffer, provided the block count and the byte
 * limit still allow it.
 */
#include "CONVERT/DXFK3G/attribute_list.h"

#include <algorithm>

#include "CONVERT/DXFK3G/entity_conversion.h"

namespace kw::dxfk3g {

bool AttributeList::Add(std::string_view tag, std::string_view text) {
  std::array<std::uint8_t, kLargestAttributeBlock> block;
  const std::size_t size = BuildAttributeBlock(tag, text, block);
  // A block that would bring the total to kByteLimit is dropped, so everything kept fits the
  // kCapacity buffer.
  if (count_ >= kMostBlocks || size_ + size >= kByteLimit) return false;
  std::copy_n(block.begin(), size, bytes_.begin() + static_cast<std::ptrdiff_t>(size_));
  size_ += size;
  ++count_;
  return true;
}

}  // namespace kw::dxfk3g
