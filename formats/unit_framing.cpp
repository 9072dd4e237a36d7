/*
 * Reads the framing of a body into one fixed buffer, checking only lengths and buffer limits and
 * never interpreting payloads. ReadUnit reads a unit's 4-byte header and, for kinds 0 to 3, the
 * rest of its head, then hands over to ReadDataBlocks, which places the blocks behind the head.
 * Called on its own, ReadDataBlocks starts at the buffer's beginning, because blockStart_ is zero
 * between units. BlkName reads the same buffer, so its view holds only until the next read.
 */
#include "formats/unit_framing.h"

#include <algorithm>

namespace kw {

namespace {

// Kinds 0 to 3 have a head and blocks; 999 and any larger unknown kind stop after the 4-byte
// header and return no fault.
bool IsUnitWithHead(std::uint16_t kind) { return kind <= static_cast<std::uint16_t>(UnitKind::Ins); }

}  // namespace

UnitFramingReader::UnitFramingReader(BinaryFile& file)
    : file_(file), buffer_(std::make_unique<std::array<std::uint8_t, kUnitBufferSize>>()) {}

FramingFault UnitFramingReader::ReadDataBlocks() {
  Bytes buffer(*buffer_);
  std::size_t position = blockStart_;
  std::size_t total = 0;
  for (;;) {
    if (total > kMaxBlockData) return FramingFault::DataTooLarge;
    // Checked before the header read, so the link field and the 4 header bytes always land inside
    // the buffer.
    if (position + kBlockLinkSize + 4 > buffer.size()) return FramingFault::DataTooLarge;
    Bytes header = buffer.subspan(position + kBlockLinkSize, 4);
    if (!file_.ReadExact(header)) return FramingFault::EndOfFile;
    const std::size_t length = GetU16(header, 0);
    const std::int16_t type = GetI16(header, 2);
    if (length < 4) return FramingFault::BlockLength;
    if (position + kBlockLinkSize + length > buffer.size()) return FramingFault::DataTooLarge;
    if (!file_.ReadExact(buffer.subspan(position + kBlockLinkSize + 4, length - 4))) return FramingFault::EndOfFile;
    position += kBlockLinkSize + length;
    // The total counts the link field of each block, so the 60000-byte limit measures the
    // in-memory size, not the file size.
    total += kBlockLinkSize + length;
    if (type == kTerminatorType) return FramingFault::None;
  }
}

FramingFault UnitFramingReader::ReadUnit() {
  Bytes buffer(*buffer_);
  Bytes header = buffer.subspan(kUnitPrefixSize, 4);
  if (!file_.ReadExact(header)) return FramingFault::EndOfFile;
  headLength_ = GetU16(header, 0);
  kind_ = GetU16(header, 2);
  if (!IsUnitWithHead(kind_)) return FramingFault::None;

  if (headLength_ < 4 || kUnitPrefixSize + headLength_ > buffer.size()) return FramingFault::UnitLength;
  if (!file_.ReadExact(buffer.subspan(kUnitPrefixSize + 4, headLength_ - 4))) return FramingFault::EndOfFile;
  // A head shorter than its kind's fields leaves them zero, not stale.
  const std::size_t headEnd = kUnitPrefixSize + headLength_;
  const std::size_t nameEnd = kUnitPrefixSize + kBlkName + kBlkNameSize;
  if (headEnd < nameEnd) std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(headEnd),
                                   buffer.begin() + static_cast<std::ptrdiff_t>(nameEnd), std::uint8_t{0});
  // Blocks start behind whichever ends later, the head or the BLK name field, so block bytes never
  // land in the bytes BlkName reads.
  blockStart_ = std::max(headEnd, nameEnd);
  const FramingFault fault = ReadDataBlocks();
  // Reset so that a later direct ReadDataBlocks call, as for library data, starts again at the
  // buffer's beginning.
  blockStart_ = 0;
  return fault;
}

std::string_view UnitFramingReader::BlkName() const {
  return TextIn(*buffer_, kUnitPrefixSize + kBlkName, kBlkNameSize);
}

}  // namespace kw
