// The listing's output: lines ended by "\r\n". The target's write-behind
// buffer gathers them into large writes.
#pragma once

#include <string_view>

#include "formats/file_access.h"

namespace kw {

class ListOutput {
 public:
  explicit ListOutput(BinaryFile& target) : target_(target) {}

  // Writes the text and a line end. False once a write has failed.
  bool WriteLine(std::string_view text);

 private:
  bool Write(std::string_view bytes);

  BinaryFile& target_;
};

}  // namespace kw
