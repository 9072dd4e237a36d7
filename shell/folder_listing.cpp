/*
 * Builds the rows of the file dialog's three lists and reads a chosen row back. File and folder
 * rows share one order: case is ignored, and ties are broken by bytes. Folder rows are wrapped in
 * brackets, with "[..]" put first except at the root. Place rows are absolute paths, which is how
 * IsPlaceEntry and EntryTarget tell the two kinds apart.
 */
#include "shell/folder_listing.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "formats/file_access.h"
#include "shell/path_routines.h"

namespace kw {

namespace fs = std::filesystem;

namespace {

// A byte's rank with ASCII letters taken in lower case; bytes above 7F rank
// after every ASCII character, as in the tie-break.
unsigned char LowerAsciiRank(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// Sorted as a list box sorts: without regard to case, ties by bytes.
void SortEntries(std::vector<std::string>& entries) {
  // Two names are tied when neither is less with case ignored; byte order then decides, so "Plan"
  // (0x50) comes before "plan" (0x70) and the order stays strict.
  const auto lowerLess = [](char x, char y) { return LowerAsciiRank(x) < LowerAsciiRank(y); };
  std::sort(entries.begin(), entries.end(), [&](const std::string& a, const std::string& b) {
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerLess);
    const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerLess);
    return less || (!greater && a < b);
  });
}

bool Readable(const std::string& folder) {
  std::error_code error;
  // Opening the iterator with an error code is the whole probe: nothing is read and no exception
  // is thrown.
  fs::directory_iterator probe(folder, error);
  return !error;
}

void AddSubFolders(const std::string& parent, std::vector<std::string>& places) {
  std::error_code error;
  // A missing or unreadable parent, such as an absent /mnt, gives an empty loop. An entry whose
  // kind cannot be told is not added. Rows keep the parent's path, so they start with the
  // separator.
  for (const fs::directory_entry& entry : fs::directory_iterator(parent, error)) {
    std::error_code kindError;
    if (entry.is_directory(kindError)) places.push_back(entry.path().string());
  }
}

}  // namespace

std::vector<std::string> ListFileEntries(const std::string& folder, const std::string& filter) {
  std::vector<std::string> names = ListMatchingFiles(folder, filter);
  SortEntries(names);
  return names;
}

std::optional<std::vector<std::string>> ListFolderEntries(const std::string& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return std::nullopt;
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : entries) {
    std::error_code kindError;
    const std::string name = entry.path().filename().string();
    if (!name.empty() && name[0] != '.' && entry.is_directory(kindError)) names.push_back("[" + name + "]");
  }
  SortEntries(names);
  // This is inserted after sorting so "[..]" stays first. The root is its own parent ("/" gives
  // "/") and gets none, while "/data/sub" gives "/data/" and gets it.
  if (ParentFolder(folder) != WithTrailingSeparator(folder)) names.insert(names.begin(), kParentEntry);
  return names;
}

std::optional<std::vector<std::string>> ListPlaceEntries(const std::string& folder) {
  if (!Readable(folder)) return std::nullopt;
  std::vector<std::string> places{"/"};
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0' && std::string(home) != "/")
    places.emplace_back(home);
  AddSubFolders("/media", places);
  AddSubFolders("/mnt", places);
  if (const char* user = std::getenv("USER"); user != nullptr && *user != '\0')
    AddSubFolders(std::string("/run/media/") + user, places);
  return places;
}

bool IsPlaceEntry(const std::string& entry) { return !entry.empty() && entry[0] == kPathSeparator; }

std::string EntryTarget(const std::string& entry) {
  if (IsPlaceEntry(entry)) return WithTrailingSeparator(entry);
  if (entry.size() >= 2 && entry.front() == '[' && entry.back() == ']')
    return entry.substr(1, entry.size() - 2) + kPathSeparator;
  return entry.empty() ? entry : WithTrailingSeparator(entry);
}

bool IsParentTarget(const std::string& target) { return target == std::string("..") + kPathSeparator; }

std::string ParentFolder(const std::string& folder) {
  std::string path = WithTrailingSeparator(folder);
  // One byte or less is the root; an empty folder arrives here as "/". "/data/" gives "/", and a
  // name with no other separator, such as "data/", stays as it is.
  if (path.size() <= 1) return path;
  path.pop_back();
  const std::size_t separator = path.rfind(kPathSeparator);
  return separator == std::string::npos ? WithTrailingSeparator(path) : path.substr(0, separator + 1);
}

}  // namespace kw
