// The head of a symbol library (release 2 .k2l and release 3 .k3l), 682 bytes:
//
//   offset width  meaning
//   0      24     identification "Kestrelwright KVL 2.01" or "Kestrelwright KVL 3.00"
//   24     2      u16 head length, 682
//   26..665       title, subject, author, times and comment as in a drawing head
//   666    8      double library value 1 (carried, never interpreted)
//   674    8      double library value 2 (carried, never interpreted)
//
// After the head: the library data (data blocks ended by the terminator
// block), then the block section (per symbol a BLK unit, its OBJ and INS
// units and an end unit; one more end unit after the last symbol).
#pragma once

#include <array>
#include <cstdint>

#include "formats/byte_fields.h"
#include "formats/file_header.h"

namespace kw::library {

inline constexpr std::size_t kHeadSize = kLibraryHeadSize;
inline constexpr std::size_t kValues = 666;
inline constexpr std::size_t kValuesSize = 16;

using Head = std::array<std::uint8_t, kHeadSize>;

// Data-block types the library data may hold besides the terminator.
inline constexpr std::array<std::int16_t, 8> kLibraryDataTypes{300, 301, 350, 351, 400, 401, 450, 451};

// The release-3 head made from a release-2 head, in a zeroed buffer: the new
// identification and head length, the seven texts copied as texts (each cut
// at the last byte of its field; whatever follows a text's zero in the
// release-2 head is not carried), the two values unchanged.
Head MakeRelease3Head(const Head& release2);

}  // namespace kw::library
