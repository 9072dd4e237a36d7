// DXF text as tests write what they expect: lines, each ended by CR LF.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kw::test {

inline std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace kw::test
