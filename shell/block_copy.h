// Copies the rest of a file to the target through one fixed buffer, counting
// the bytes on the status line.
#pragma once

#include <cstddef>

#include "formats/file_access.h"
#include "shell/shell.h"
#include "shell/standard_sequence.h"

namespace kw {

// The block size of copies and listings.
inline constexpr std::size_t kCopyBlockSize = 20480;

// Reads the source to its end in blocks of the buffer's size and writes each
// block to the target. Every byte written is added to the unit count and a
// due timer tick redraws the counter. A read error is a faulty source, a
// short write a write error.
ConversionStatus CopyRemainingBytes(Shell& shell, BinaryFile& source, BinaryFile& target, Bytes buffer);

}  // namespace kw
