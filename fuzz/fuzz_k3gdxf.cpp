// Fuzz target: any bytes as the source of K3GDXF.
#include "fuzz/conversion_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kw::fuzz::CheckConversion("K3GDXF", data, size);
  return 0;
}
