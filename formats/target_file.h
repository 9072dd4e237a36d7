// A conversion's target, whole or absent. The bytes go to a new temporary
// file in the target's folder, which takes the target's name only when the
// conversion has succeeded; a failure, a crash or a kill leaves the target
// path as it was, an older file of that name included.
//
// The temporary file has no name at all while it is written where the file
// system allows that (Linux O_TMPFILE): a killed conversion then leaves
// nothing behind. Elsewhere it is a hidden ".kw-….tmp" file, locked while
// it is written; a later target in the same folder removes such files whose
// writer has died.
#pragma once

#include <cstddef>
#include <string>

#include "formats/file_access.h"

namespace kw {

// Removes the temporary files of every target being written, for a program
// that is ending in the middle of a conversion (closed, interrupted or
// terminated). Safe to call from a signal handler.
void RemoveTargetsInProgress();

class TargetFile {
 public:
  TargetFile() = default;
  ~TargetFile();
  TargetFile(TargetFile&& other) noexcept;
  TargetFile& operator=(TargetFile&& other) noexcept;
  TargetFile(const TargetFile&) = delete;
  TargetFile& operator=(const TargetFile&) = delete;

  // Makes the temporary file of `path`, with the permissions a plain create
  // would give, its writes collected in a buffer of `writeBufferSize` bytes.
  // A path that is a symbolic link is written where the link points. A path
  // that names an existing device or FIFO is written straight into. Not
  // open (what the user hears as "cannot be created") when the path is a
  // folder, is the same file as `source` under any name, names a file that
  // may not be written, or when the folder takes no new file.
  static TargetFile Create(const std::string& path, const std::string& source, std::size_t writeBufferSize);

  bool IsOpen() const { return file_.IsOpen(); }
  BinaryFile& File() { return file_; }

  // Writes what is buffered, closes the file and gives it the target's
  // name. False when any of that failed; the target path is then as it was.
  bool Commit();
  // Closes the file and removes the temporary file; a device or FIFO is
  // only closed.
  void Discard();

 private:
  BinaryFile file_;
  int folder_ = -1;           // the target's folder, for the renames
  std::string name_;          // the target's name in that folder
  std::string temporaryName_; // the hidden name, where the file has one
  bool unnamed_ = false;      // written as an unnamed file, linked at Commit
  int slot_ = -1;             // where RemoveTargetsInProgress finds the name
  bool straightInto_ = false; // a device or FIFO: no temporary file
};

}  // namespace kw
