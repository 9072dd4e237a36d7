// Fuzz target: any bytes as the source of KVGK2G and of MPGK2G, the two
// programs that share one conversion of release-1 and MPG drawings.
#include "fuzz/conversion_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kw::fuzz::CheckConversion("KVGK2G", data, size);
  kw::fuzz::CheckConversion("MPGK2G", data, size);
  return 0;
}
