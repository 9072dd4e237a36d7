/*
 * Turns each unit of a release-3 body into its in-memory form: ReadUnit reads the 4-byte header,
 * ReadHead fills the head to the kind's fixed size, and ReadBlocks copies each block behind a zero
 * link field. ReadBlocks also widens value texts, inserts empty cache blocks and records every
 * block's offset, and ResetWorkingFields then rewrites the 66-byte prefix. Head, Block and Memory
 * read this buffer and hold only until the next ReadUnit, and a fault stops all later reads.
 * HoldsNonFiniteValue scans the unit just read for reals the exporter would draw from.
 */
#include "formats/unit_reader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdlib>
#include <limits>

namespace kw {

namespace {

struct CacheBlock {
  std::int16_t objectType;
  std::size_t afterBlock;  // counted from 0 in file order
  std::size_t length;      // in memory, link field included
  std::int16_t type;
};

// Each entry inserts a cache of `length` in-memory bytes after file block `afterBlock` of an
// object type. For example, type 6 gets a 16-byte kArcSweep block after its fifth block: 4 link, 4
// header and 8 bytes for one real; kLinearDimension's 126 bytes leave 118 behind link and header.
constexpr std::array<CacheBlock, 16> kCacheBlocks{{
    {6, 4, 16, cache::kArcSweep},
    {7, 4, 16, cache::kArcSweep},
    {8, 4, 16, cache::kArcSweep},
    {16, 5, 24, cache::kEllipticArc},
    {17, 5, 24, cache::kEllipticArc},
    {18, 5, 24, cache::kEllipticArc},
    {20, 2, 24, cache::kArrowLine},
    {21, 5, 48, cache::kArrowArc},
    {25, 12, 126, cache::kLinearDimension},
    {26, 11, 126, cache::kLinearDimension},
    {27, 11, 126, cache::kLinearDimension},
    {28, 12, 182, cache::kAngularDimension},
    {29, 13, 182, cache::kAngularDimension},
    {30, 10, 36, cache::kLabel},
    {31, 8, 36, cache::kLabel},
    {32, 8, 36, cache::kLabel},
}};
// Must equal the largest length in kCacheBlocks, as it sizes the room beyond the unit buffer.
constexpr std::size_t kLargestCache = 182;

struct ValueText {
  std::int16_t objectType;
  std::size_t block;  // counted from 0 in file order
};

// Pairs of object type and file block index whose text block is widened; type 30 has two.
constexpr std::array<ValueText, 9> kValueTexts{{
    {25, 8}, {26, 7}, {27, 7}, {28, 8}, {29, 9}, {30, 4}, {30, 6}, {31, 4}, {32, 4},
}};

// A block of the largest file length that still fits, behind the largest
// head, must leave room for the cache inserted after it; the in-memory form
// lets that cache reach beyond the 65024 bytes a block may fill.
constexpr std::size_t kPhysicalBufferSize = kUnitBufferSize + kLargestCache;

// Before each block the running total is at most 60000, so the link field
// and block header always fit behind the largest head, and so does a widened
// text.
static_assert(kUnitPrefixSize + kInsHeadSize + kMaxBlockData + kBlockLinkSize + kBlockHeaderSize <=
              kUnitBufferSize);
static_assert(kUnitPrefixSize + kObjHeadSize + kMaxBlockData + kWidenedTextLength <= kUnitBufferSize);

// Every block takes at least 8 bytes in memory; with at most 60000 bytes
// before the last one read, a unit has at most this many blocks, its one
// cache block included.
constexpr std::size_t kMaxUnitBlocks = kMaxBlockData / (kBlockLinkSize + kBlockHeaderSize) + 2;

// Returns 0 for the end unit and for any kind outside 0..3; ReadUnit treats 0 as an unknown kind,
// and Head() is then empty.
std::size_t HeadSizeOf(std::uint16_t kind) {
  switch (static_cast<UnitKind>(kind)) {
    case UnitKind::Obj: return kObjHeadSize;
    case UnitKind::Geo: return kGeoHeadSize;
    case UnitKind::Blk: return kBlkHeadSize;
    case UnitKind::Ins: return kInsHeadSize;
    case UnitKind::End: break;
  }
  return 0;
}

bool IsValueText(std::int16_t objectType, std::size_t block) {
  return std::any_of(kValueTexts.begin(), kValueTexts.end(), [&](const ValueText& text) {
    return text.objectType == objectType && text.block == block;
  });
}

// Returns the first matching entry; the table holds at most one per object type and block index.
const CacheBlock* CacheAfter(std::int16_t objectType, std::size_t block) {
  for (const CacheBlock& cacheBlock : kCacheBlocks)
    if (cacheBlock.objectType == objectType && cacheBlock.afterBlock == block) return &cacheBlock;
  return nullptr;
}

void Zero(Bytes bytes, std::size_t from, std::size_t to) {
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to),
            std::uint8_t{0});
}

}  // namespace

// Compared as width <= size - offset, after checking offset <= size, so a large offset or width
// cannot wrap around.
bool MemoryBlock::Holds(std::size_t offset, std::size_t width) const {
  const std::size_t size = bytes_.size() - kBlockLinkSize;
  return offset <= size && width <= size - offset;
}

double MemoryBlock::Real(std::size_t offset) const {
  if (!Holds(offset, 8)) return std::numeric_limits<double>::quiet_NaN();
  return GetF64(Fields(), offset);
}

void MemoryBlock::SetReal(std::size_t offset, double value) const {
  if (Holds(offset, 8)) SetF64(Fields(), offset, value);
}

void MemoryBlock::SetPointValue(Point point) const {
  SetReal(block::kPointX, point.x);
  SetReal(block::kPointY, point.y);
}

std::int16_t MemoryBlock::Word(std::size_t offset) const {
  if (!Holds(offset, 2)) return 0;
  return GetI16(Fields(), offset);
}

std::string_view MemoryBlock::Text(std::size_t offset, std::size_t width) const {
  const Bytes fields = Fields();
  if (offset >= fields.size()) return {};
  const std::size_t rest = fields.size() - offset;
  // Where the block ends before the field, its last byte still counts as a
  // character: the text then simply ends with the block.
  if (rest < width) {
    const auto text = ConstBytes(fields).subspan(offset, rest);
    std::size_t length = 0;
    while (length < text.size() && text[length] != 0) ++length;
    return std::string_view(reinterpret_cast<const char*>(text.data()), length);
  }
  return TextIn(fields, offset, width);
}

struct UnitReader::Buffers {
  std::array<std::uint8_t, kPhysicalBufferSize> unit{};
  // Where each block in memory starts (its link field).
  std::array<std::size_t, kMaxUnitBlocks> blocks{};
};

UnitReader::UnitReader(BinaryFile& file) : file_(file), buffers_(std::make_unique<Buffers>()) {}

UnitReader::~UnitReader() = default;

// Clearing blockCount_ makes Block() abort for any index once a fault is set, so stale offsets of
// a partly read unit are never used.
bool UnitReader::Fail(UnitFault fault) {
  fault_ = fault;
  blockCount_ = 0;
  return false;
}

std::int32_t UnitReader::ReadUnit() {
  // The fault is sticky: no later read touches the file.
  if (fault_ != UnitFault::None) return -1;
  blockCount_ = 0;
  blockTotal_ = 0;
  end_ = kUnitPrefixSize;
  const Bytes start = Bytes(buffers_->unit).subspan(kUnitPrefixSize, 4);
  // Set before the read, so a unit whose header cannot be read leaves Kind() as End and Head()
  // empty.
  kind_ = static_cast<std::uint16_t>(UnitKind::End);
  if (!file_.ReadExact(start)) {
    Fail(UnitFault::EndOfFile);
    return -1;
  }
  headLength_ = GetU16(start, kUnitHeadLength);
  kind_ = GetU16(start, kUnitKind);
  if (kind_ == static_cast<std::uint16_t>(UnitKind::End)) return 0;

  const std::size_t headSize = HeadSizeOf(kind_);
  if (headSize == 0) {
    Fail(UnitFault::UnknownKind);
    return -1;
  }
  if (!ReadHead(headSize) || !ReadBlocks(headSize)) return -1;
  ResetWorkingFields();
  // Counts the head length read, not the fixed head size: an OBJ with a 32-byte head and 100 bytes
  // of blocks in memory gives 66 + 32 + 100 = 198.
  return static_cast<std::int32_t>(kUnitPrefixSize + headLength_ + blockTotal_);
}

bool UnitReader::ReadHead(std::size_t headSize) {
  // A head longer than the kind's fixed size would overwrite the place where the blocks begin.
  if (headLength_ < 4 || headLength_ > headSize) return Fail(UnitFault::HeadLength);
  const Bytes unit(buffers_->unit);
  if (!file_.ReadExact(unit.subspan(kUnitPrefixSize + 4, headLength_ - 4u))) return Fail(UnitFault::EndOfFile);
  // The blocks of a shorter head follow it directly on file; in memory they
  // still start behind the full head, whose remaining fields are zero.
  Zero(unit, kUnitPrefixSize + headLength_, kUnitPrefixSize + headSize);
  end_ = kUnitPrefixSize + headSize;
  return true;
}

bool UnitReader::ReadBlocks(std::size_t headSize) {
  const Bytes unit(buffers_->unit);
  const bool object = Kind() == UnitKind::Obj;
  // Only OBJ units have an object type; 0 matches no entry of kValueTexts or kCacheBlocks, so
  // other kinds get neither widened texts nor caches.
  const std::int16_t objectType = object ? GetI16(unit, kUnitPrefixSize + ObjectHead::kType) : std::int16_t{0};
  std::size_t position = kUnitPrefixSize + headSize;
  for (std::size_t fileIndex = 0;; ++fileIndex) {
    // Checked before each block, so the last block may take the total past 60000; the
    // static_asserts and kPhysicalBufferSize allow for that.
    if (blockTotal_ > kMaxBlockData) return Fail(UnitFault::BlocksTooLarge);
    Zero(unit, position, position + kBlockLinkSize);
    const Bytes header = unit.subspan(position + kBlockLinkSize, kBlockHeaderSize);
    if (!file_.ReadExact(header)) return Fail(UnitFault::EndOfFile);
    const std::size_t fileLength = GetU16(header, kBlockLength);
    const std::int16_t type = GetI16(header, kBlockType);
    if (fileLength < kBlockHeaderSize) return Fail(UnitFault::BlockLength);
    // Written as a subtraction; position stays below kUnitBufferSize by the static_asserts, so it
    // cannot wrap. A cache added afterwards may still reach into the extra kLargestCache bytes.
    if (fileLength > kUnitBufferSize - position - kBlockLinkSize) return Fail(UnitFault::BlockBeyondBuffer);
    const std::size_t payload = position + kBlockLinkSize + kBlockHeaderSize;
    if (!file_.ReadExact(unit.subspan(payload, fileLength - kBlockHeaderSize))) return Fail(UnitFault::EndOfFile);

    // Four more than on file for the link field; a value text then becomes exactly
    // kWidenedTextLength, shorter or longer.
    std::size_t length = fileLength + kBlockLinkSize;
    if (object && IsValueText(objectType, fileIndex)) {
      // Room for the text to grow; bytes of a longer text beyond it are
      // overwritten by the next block.
      if (length < kWidenedTextLength) Zero(unit, position + length, position + kWidenedTextLength);
      length = kWidenedTextLength;
    }
    // The length word now holds the in-memory length, which Block() reads back to size each
    // MemoryBlock.
    SetU16(unit, position + kBlockLinkSize + kBlockLength, static_cast<std::uint16_t>(length));
    AddBlock(position);
    position += length;
    blockTotal_ += length;

    // The cache goes directly behind file block fileIndex; its link field, payload and position in
    // the block list are those of an ordinary block.
    if (const CacheBlock* cacheBlock = object ? CacheAfter(objectType, fileIndex) : nullptr) {
      Zero(unit, position, position + cacheBlock->length);
      SetU16(unit, position + kBlockLinkSize + kBlockLength, static_cast<std::uint16_t>(cacheBlock->length));
      SetI16(unit, position + kBlockLinkSize + kBlockType, cacheBlock->type);
      AddBlock(position);
      position += cacheBlock->length;
      blockTotal_ += cacheBlock->length;
    }
    // Advanced only after a whole block and its cache, so Memory() ends at the last complete
    // block.
    end_ = position;
    if (type == kTerminatorType) return true;
  }
}

void UnitReader::AddBlock(std::size_t offset) {
  // Aborts rather than write past the offset table.
  if (blockCount_ >= buffers_->blocks.size()) std::abort();
  buffers_->blocks[blockCount_++] = offset;
}

void UnitReader::ResetWorkingFields() {
  const Bytes unit(buffers_->unit);
  Zero(unit, 0, kUnitPrefixSize);
  // Sets the i16 at prefix offset 2 to -1 for OBJ and INS and, for INS only, also the one at 4;
  // every other prefix byte is zero.
  if (Kind() == UnitKind::Obj || Kind() == UnitKind::Ins) SetI16(unit, 2, -1);
  if (Kind() == UnitKind::Ins) SetI16(unit, 4, -1);
}

ConstBytes UnitReader::Head() const {
  // Fixed size for the kind, so bytes beyond a shorter head read as zero.
  return ConstBytes(buffers_->unit).subspan(kUnitPrefixSize, HeadSizeOf(kind_));
}

std::int16_t UnitReader::ObjectTypeNumber() const { return GetI16(Head(), ObjectHead::kType); }

AttributeHead UnitReader::Attributes() const { return AttributeHead::ReadFrom(Head(), kUnitAttributes); }

MemoryBlock UnitReader::Block(std::size_t index) const {
  if (index >= blockCount_) std::abort();
  const std::size_t start = buffers_->blocks[index];
  // The length word holds the in-memory length, so a widened text or a cache is seen at its full
  // size.
  const std::size_t length = GetU16(buffers_->unit, start + kBlockLinkSize + kBlockLength);
  return MemoryBlock(Bytes(buffers_->unit).subspan(start, length));
}

ConstBytes UnitReader::Memory() const { return ConstBytes(buffers_->unit).first(end_); }

namespace {

bool AllFinite(const MemoryBlock& block, std::initializer_list<std::size_t> offsets) {
  return std::all_of(offsets.begin(), offsets.end(), [&](std::size_t offset) {
    return std::isfinite(block.Real(offset));
  });
}

// Returns false when any listed real is NaN, infinite, or beyond the block's end, since Real gives
// NaN there.
bool BlockValuesFinite(const MemoryBlock& block) {
  namespace ts = text_style;
  // Offset of the line width within a style block's fields: inside the pen attributes, inside the
  // attribute head, inside the text attributes.
  constexpr std::size_t kStyleLineWidth = ts::kTextAttributes + AttributeHead::kPenAttributes + PenAttributes::kLineWidth;
  const std::int16_t type = block.Type();
  if (type >= block::kPoint && type <= block::kPosition) return AllFinite(block, {block::kPointX, block::kPointY});
  switch (type) {
    case block::kParameter:
    case block::kSense: return AllFinite(block, {block::kReal});
    case block::kArcPiece: return AllFinite(block, {block::kReal, block::kSecondReal});
    case block::kLinearDimensionStyle:
    case block::kAngularDimensionStyle:
    case block::kArcDimensionStyle:
      return AllFinite(block, {kStyleLineWidth, ts::kMainHeight, ts::kToleranceHeight, ts::kLineDistance});
    case block::kDoubleValueLabelStyle:
    case block::kValueLabelStyle: return AllFinite(block, {kStyleLineWidth, ts::kMainHeight, ts::kToleranceHeight});
    case block::kTextStyle:
      return AllFinite(block, {kStyleLineWidth, ts::kPlacement, ts::kPlacement + 8, ts::kPlacement + 16,
                               ts::kPlacement + 24, ts::kPlacement + 32, ts::kPlacement + 40});
    default: return true;
  }
}

}  // namespace

bool HoldsNonFiniteValue(const UnitReader& unit) {
  const UnitKind kind = unit.Kind();
  if (kind == UnitKind::Obj || kind == UnitKind::Ins) {
    // Only OBJ and INS heads are checked for the line width; a BLK head's attributes are not.
    if (!std::isfinite(unit.Attributes().attributes.lineWidth)) return true;
  }
  if (kind == UnitKind::Ins) {
    for (std::size_t i = 0; i < kInsPlacementValues; ++i)
      if (!std::isfinite(GetF64(unit.Head(), kInsPlacement + 8 * i))) return true;
  }
  // Covers every block, caches and the terminator included; caches have negative types and fall to
  // the default case.
  for (std::size_t i = 0; i < unit.BlockCount(); ++i)
    if (!BlockValuesFinite(unit.Block(i))) return true;
  return false;
}

}  // namespace kw
