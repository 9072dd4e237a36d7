// DXF text as tests write what they expect (lines, each ended by CR LF),
// and DXF text taken apart into its groups.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kw::test {

inline std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// The groups of a DXF text whose every line ends with CR LF, as (code,
// value); fails the test at a group left unfinished.
inline std::vector<std::pair<int, std::string>> GroupsOf(const std::string& text) {
  std::vector<std::pair<int, std::string>> groups;
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t codeEnd = text.find("\r\n", position);
    const std::size_t valueEnd = text.find("\r\n", codeEnd + 2);
    if (codeEnd == std::string::npos || valueEnd == std::string::npos) {
      ADD_FAILURE() << "unfinished group";
      break;
    }
    groups.emplace_back(std::stoi(text.substr(position, codeEnd - position)),
                        text.substr(codeEnd + 2, valueEnd - codeEnd - 2));
    position = valueEnd + 2;
  }
  return groups;
}

}  // namespace kw::test
