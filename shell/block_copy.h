// Copies the rest of a file to the target through one fixed buffer, counting
// the bytes on the status line.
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

// Reads the source to its end in blocks of the buffer's size and writes each
// block to the target. Every byte written is added to the unit count and a
// due timer tick redraws the counter. A read error is a faulty source, a
// short write a write error.
ConversionStatus CopyRemainingBytes(Shell& shell, BinaryFile& source, BinaryFile& target, Bytes buffer);

}  // namespace kw
