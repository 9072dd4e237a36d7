// Bytes to read through a BinaryFile, as the readers take their sources:
// written to a file in a private folder and opened there.
#pragma once

#include <string>

#include "formats/file_access.h"
#include "testkit/drawing_builder.h"
#include "testkit/temp_folder.h"

namespace kw::test {

class ByteFile {
 public:
  explicit ByteFile(const testkit::ByteString& bytes) {
    testkit::WriteFileBytes(folder_ / "source", bytes);
    file_ = BinaryFile::OpenForReading(folder_ / "source", ReadPattern::Records);
  }

  BinaryFile& File() { return file_; }

  // Everything the file still holds from its current position.
  testkit::ByteString Rest() {
    testkit::ByteString rest;
    std::uint8_t buffer[4096];
    while (const auto count = file_.ReadSome(buffer)) {
      if (*count == 0) break;
      rest.insert(rest.end(), buffer, buffer + *count);
    }
    return rest;
  }

 private:
  testkit::TempFolder folder_;
  BinaryFile file_;
};

}  // namespace kw::test
