// A file name is the file system's bytes; messages, lists and the status
// line show it as text. Bytes that are not UTF-8, and control characters,
// which would break a message into lines or move a terminal's cursor, are
// shown as U+FFFD. Files are always opened by their own bytes.
#pragma once

#include <string>
#include <string_view>

namespace kw {

std::string DisplayName(std::string_view name);

}  // namespace kw
