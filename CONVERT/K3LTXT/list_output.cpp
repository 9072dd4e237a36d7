/*
 * Writes listing lines as raw bytes followed by CR LF, failing as soon as either write fails.
 */
#include "CONVERT/K3LTXT/list_output.h"

namespace kw {

bool ListOutput::WriteLine(std::string_view text) { return Write(text) && Write("\r\n"); }

bool ListOutput::Write(std::string_view bytes) {
  return target_.WriteExact(ConstBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace kw
