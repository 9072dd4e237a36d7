/*
 * Byte-level routines on '/'-separated paths: case changes for shown names and extensions,
 * splitting at the last separator, swapping an extension, and adding a trailing separator.
 */
#include "shell/path_routines.h"

namespace kw {

std::string UpperCaseName(std::string_view text) {
  std::string upper(text);
  for (std::size_t i = 0; i < upper.size(); ++i) {
    const auto byte = static_cast<unsigned char>(upper[i]);
    if (byte >= 'a' && byte <= 'z') {
      upper[i] = static_cast<char>(byte - 'a' + 'A');
    } else if (byte == 0xC3 && i + 1 < upper.size()) {
      // U+00E0..U+00FE are C3 A0..C3 BE; their capitals lie 0x20 lower,
      // except the division sign U+00F7.
      const auto next = static_cast<unsigned char>(upper[i + 1]);
      // This raises "ä" to "Ä"; "ß" (C3 9F) lies below the range and is kept. Skipping the second
      // byte stops it from being read as a new character.
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) upper[i + 1] = static_cast<char>(next - 0x20);
      ++i;
    }
  }
  return upper;
}

std::string LowerCaseAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

SplitResult SplitPath(std::string_view path, NameCase nameCase) {
  SplitResult result;
  if (path.empty()) return result;
  const std::size_t separator = path.rfind(kPathSeparator);
  // "/data/plan.k2g" splits into "/data/" and "plan.k2g"; with no separator the folder is empty.
  const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
  result.folder = std::string(path.substr(0, nameStart));
  result.name = std::string(path.substr(nameStart));
  if (nameCase == NameCase::Upper) {
    result.folder = UpperCaseName(result.folder);
    result.name = UpperCaseName(result.name);
  }
  return result;
}

std::string FileNamePart(std::string_view path, NameCase nameCase) {
  return SplitPath(path, nameCase).name;
}

std::string ReplaceExtension(std::string_view path, std::string_view extension) {
  std::size_t cut = path.size();
  // Scans back from the last byte down to index 1, so a leading full stop is never a cut, and
  // stops at the first separator. "plan.k2g" with "dxf" gives "plan.dxf"; with "" it gives "plan".
  for (std::size_t i = path.size(); i-- > 1;) {
    if (path[i] == kPathSeparator) break;
    if (path[i] == '.') {
      // A name that starts with its only full stop (".k2g") has no extension.
      if (path[i - 1] != kPathSeparator) cut = i;
      break;
    }
  }
  std::string result(path.substr(0, cut));
  if (!extension.empty()) {
    result.push_back('.');
    result += extension;
  }
  return result;
}

std::string WithTrailingSeparator(std::string_view folder) {
  std::string result(folder);
  // An empty text becomes "/".
  if (result.empty() || result.back() != kPathSeparator) result.push_back(kPathSeparator);
  return result;
}

}  // namespace kw
