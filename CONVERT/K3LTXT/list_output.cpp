#include "CONVERT/K3LTXT/list_output.h"

#include <algorithm>

namespace kw {

bool ListOutput::WriteLine(std::string_view text) {
  return Append(text) && Append("\r\n");
}

bool ListOutput::Append(std::string_view bytes) {
  if (failed_) return false;
  if (filled_ + bytes.size() > kBufferSize && !Flush()) return false;
  if (bytes.size() > kBufferSize) {
    // Longer than the whole buffer: written as it is.
    failed_ = !target_.WriteExact(ConstBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    return !failed_;
  }
  std::copy(bytes.begin(), bytes.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(filled_));
  filled_ += bytes.size();
  return true;
}

bool ListOutput::Flush() {
  if (failed_) return false;
  failed_ = !target_.WriteExact(ConstBytes(buffer_).first(filled_));
  filled_ = 0;
  return !failed_;
}

}  // namespace kw
