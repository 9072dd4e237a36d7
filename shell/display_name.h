// A file name is the file system's bytes; messages, lists and the status
// line show it as text. Files are always opened by their own bytes.
#pragma once

#include <string>
#include <string_view>

namespace kw {

// The name as messages and the status line show it, the same in the window
// and on the command line: bytes that are not UTF-8, and control characters,
// which would break a message into lines or move a terminal's cursor, are
// shown as U+FFFD.
std::string DisplayName(std::string_view name);

// The name as the file dialog shows it, where the user picks a file by
// reading its name: UTF-8 as it is, and every byte that is not UTF-8 read as
// Windows-1252, the code page of the old archives such names come from
// ("Pl\xE4ne" reads "Pläne"). Control characters, and the five bytes
// Windows-1252 leaves without a character, are shown as U+FFFD.
std::string ReadableName(std::string_view name);

}  // namespace kw
