// Fuzz target: any bytes as the source of KVLK2L.
#include "fuzz/conversion_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kw::fuzz::CheckConversion("KVLK2L", data, size);
  return 0;
}
