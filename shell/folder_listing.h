// The three lists of the file dialog: the matching files of a folder, its
// sub-folders with the parent entry, and the places to start browsing from
// (the file-system root, the home folder and mounted volumes), which stand
// in for drives.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kw {

inline constexpr const char* kParentEntry = "[..]";

// The ordinary files of `folder` matching `filter` ("*.K2G", "*.*"), sorted
// without regard to case. Hidden files are left out.
std::vector<std::string> ListFileEntries(const std::string& folder, const std::string& filter);

// "[..]" (except at the root) and "[name]" for every sub-folder, sorted;
// nothing when the folder cannot be read.
std::optional<std::vector<std::string>> ListFolderEntries(const std::string& folder);

// The places: "/", the home folder and the mounted volumes below /media,
// /mnt and /run/media/<user>; nothing when `folder` cannot be read.
std::optional<std::vector<std::string>> ListPlaceEntries(const std::string& folder);

// What choosing a folder or place entry appends or goes to: "[sub]" gives
// "sub/", "[..]" gives "../", a place gives itself with a separator.
std::string EntryTarget(const std::string& entry);
bool IsPlaceEntry(const std::string& entry);
bool IsParentTarget(const std::string& target);

// The folder one level up ("/data/sub/" gives "/data/"); the root stays.
std::string ParentFolder(const std::string& folder);

}  // namespace kw
