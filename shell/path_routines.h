// The shell's path routines: splitting a path into folder and name, the name
// part shown in messages, and replacing an extension.
//
// Paths are native: '/' separates folders. Names keep their case when they
// are split; only names shown to the user are turned into upper case.
#pragma once

#include <string>
#include <string_view>

namespace kw {

inline constexpr char kPathSeparator = '/';

enum class NameCase { AsStored, Upper };

struct SplitResult {
  std::string folder;  // up to and including the last separator ("" when there is none)
  std::string name;    // everything after it
};

// Splits a path at its last separator. An empty path gives two empty parts.
SplitResult SplitPath(std::string_view path, NameCase nameCase = NameCase::AsStored);

// The name after the last separator, or the whole path when there is none.
std::string FileNamePart(std::string_view path, NameCase nameCase = NameCase::Upper);

// Cuts the path's extension (the text from the last full stop of the name,
// a full stop at the very start excepted) and, if `extension` is not empty,
// appends "." + extension. A full stop inside a folder name is not an
// extension.
std::string ReplaceExtension(std::string_view path, std::string_view extension);

// Upper case as the user sees names: ASCII letters and the Latin-1 letters
// (encoded as UTF-8, such as "ä") are raised; every other byte is kept.
std::string UpperCaseName(std::string_view text);

// Lower case of the ASCII letters (extensions, tags); every other byte is kept.
std::string LowerCaseAscii(std::string_view text);

// Appends a separator unless the text already ends with one.
std::string WithTrailingSeparator(std::string_view folder);

}  // namespace kw
