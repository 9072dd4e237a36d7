// Texts in files are stored in Windows-1252; the user interface shows them as
// UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kw {

// Decodes Windows-1252 bytes; the five bytes without a character there
// (81, 8D, 8F, 90, 9D) become U+FFFD.
std::string DecodeWindows1252(std::string_view bytes);

}  // namespace kw
