// Copies the rest of a file to the target, counting the bytes on the status
// line.
#pragma once

#include <cstddef>

#include "formats/file_access.h"
#include "shell/shell.h"
#include "shell/conversion_sequence.h"

namespace kw {

// The block size of copies: large enough that a copy costs little more
// than the operating system's own, small enough that the counter moves.
inline constexpr std::size_t kCopyBlockSize = std::size_t{1} << 20;

// How the upgraders run a file: the standard messages, the body read in blocks.
inline constexpr SequencePolicy kBlockCopyPolicy{};

// Copies the source to its end into the target: inside the operating system
// where the two files allow it, else through `buffer` (kCopyBlockSize bytes),
// block by block.
// Every byte written is added to the unit count and a due timer tick redraws
// the counter. A read error is a faulty source, a short write a write error.
ConversionStatus CopyRemainingBytes(Shell& shell, BinaryFile& source, BinaryFile& target, Bytes buffer);

}  // namespace kw
