// The listing's output: lines ended by "\r\n", gathered in a 20480-byte
// buffer and written in large pieces.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "formats/file_access.h"

namespace kw {

class ListOutput {
 public:
  static constexpr std::size_t kBufferSize = 20480;

  explicit ListOutput(BinaryFile& target) : target_(target) {}

  // Appends the text and a line end; the buffer is written out first when
  // they would not fit. False once a write has failed.
  bool WriteLine(std::string_view text);
  // Writes what is left in the buffer.
  bool Flush();

 private:
  bool Append(std::string_view bytes);

  BinaryFile& target_;
  std::array<std::uint8_t, kBufferSize> buffer_{};
  std::size_t filled_ = 0;
  bool failed_ = false;
};

}  // namespace kw
