// Fuzz target: any bytes as the source of K2LK3L.
#include "fuzz/conversion_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kw::fuzz::CheckConversion("K2LK3L", data, size);
  return 0;
}
