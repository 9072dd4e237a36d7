// What the file information shows of a file: the document information of its
// head when the program knows the file's kind, else its name, length, date
// and time from the file system.
#pragma once

#include <array>
#include <string>
#include <variant>

#include "shell/converter_profile.h"

namespace kw {

enum class InfoForm {
  FileSystem,     // name, length, date, time
  FullDocument,   // six texts and the comment
  ShortDocument,  // title, subject, author, creation time and the comment
};

struct FileInformation {
  InfoForm form = InfoForm::FileSystem;
  std::string name;        // as completed in the file dialog
  std::string lengthText;  // "10 Bytes"
  std::string dateText;    // "Montag, 3. März 1997"
  std::string timeText;    // "14.05 Uhr"
  // Title, subject, author, time of creation, author of the last change,
  // time of the last change, decoded for display; the last two are empty in
  // the short form.
  std::array<std::string, 6> texts;
  std::string comment;
};

// Reads the information of `path`, shown under `name`. A file that cannot be
// opened gives the file message kind 0, one whose length or time cannot be
// read kind 3.
std::variant<FileInformation, int> ReadFileInformation(const std::string& path, const std::string& name,
                                                       const ConverterProfile& profile);

}  // namespace kw
