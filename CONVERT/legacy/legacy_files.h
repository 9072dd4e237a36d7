// The two files of a legacy conversion, from opening to the one message a
// failed conversion shows. Whatever fails, no target is left behind.
#pragma once

#include <string>

#include "CONVERT/legacy/legacy_fault.h"
#include "formats/file_access.h"
#include "shell/shell.h"

namespace kw::legacy {

class LegacyFiles {
 public:
  // Opens the source (record by record) and creates the target. A source
  // that cannot be opened gives "ist nicht vorhanden.", a target that cannot
  // be created or is the source itself "ist nicht erstellbar."; false then.
  bool Open(Shell& shell, const std::string& sourcePath, const std::string& targetPath);

  BinaryFile& Source() { return source_; }
  BinaryFile& Target() { return target_; }

  // Closes both files. After a fault, or when a close fails, the target is
  // deleted and then the message of the failure is shown: a faulty source,
  // a source without a valid identification, a write error, or "ist
  // fehlerhaft." for the file whose close failed. True when the target is
  // complete.
  bool Finish(Shell& shell, LegacyFault fault);

 private:
  std::string sourcePath_;
  std::string targetPath_;
  BinaryFile source_;
  BinaryFile target_;
};

}  // namespace kw::legacy
