// Where an import writes: the target, or, while the members of a block
// definition are converted, a scratch file whose content is appended to the
// target once the block's head and attribute definitions are written.
//
// The scratch file is made new in the target's folder under a unique name
// on the first block definition and its name is removed at once: it lives
// only as long as its descriptor, so no run leaves it behind.
#pragma once

#include <string>

#include "CONVERT/DXFK3G/dxf_status.h"
#include "formats/byte_fields.h"
#include "formats/file_access.h"

namespace kw::dxfk3g {

class ImportOutput {
 public:
  ImportOutput(BinaryFile& target, std::string targetFolder, StickyStatus& status);
  ~ImportOutput();
  ImportOutput(const ImportOutput&) = delete;
  ImportOutput& operator=(const ImportOutput&) = delete;

  // Writes to the current output; a short write sets status 4. Nothing is
  // written once the status is set.
  void Write(ConstBytes bytes);
  // Writes to the target, whatever the current output.
  void WriteToTarget(ConstBytes bytes);

  // Makes the emptied scratch file the current output; status 3 when it
  // cannot be made, 4 when it cannot be emptied.
  void BeginBlockMembers();
  // Appends the scratch file's content to the target and makes the target
  // the current output again; status 5 when it cannot be read back, 4 when
  // the target takes it short.
  void EndBlockMembers();

 private:
  void WriteTo(bool toTarget, ConstBytes bytes);

  BinaryFile& target_;
  std::string targetFolder_;
  StickyStatus& status_;
  int scratch_ = -1;
  bool toScratch_ = false;
};

}  // namespace kw::dxfk3g
