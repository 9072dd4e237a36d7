// DXF bytes as the import reads them: written to a file in a private
// folder and opened there for reading in blocks.
#pragma once

#include <string>
#include <string_view>

#include "formats/file_access.h"
#include "testkit/temp_folder.h"

namespace kw::test {

class DxfSourceFile {
 public:
  explicit DxfSourceFile(std::string_view bytes) {
    testkit::WriteFileBytes(folder_ / "source.dxf", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    file_ = BinaryFile::OpenForReading(folder_ / "source.dxf");
  }

  BinaryFile& File() { return file_; }

 private:
  testkit::TempFolder folder_;
  BinaryFile file_;
};

}  // namespace kw::test
