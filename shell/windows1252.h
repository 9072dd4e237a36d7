// Texts in files are stored in Windows-1252; the user interface shows them as
// UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kw {

// Decodes Windows-1252 bytes; the five bytes without a character there
// (81, 8D, 8F, 90, 9D) become U+FFFD.
std::string DecodeWindows1252(std::string_view bytes);

// Encodes UTF-8 text (a file name written into a file) in Windows-1252; a
// character the code page lacks, or a byte that is not UTF-8, becomes "?".
std::string EncodeWindows1252(std::string_view utf8);

}  // namespace kw
