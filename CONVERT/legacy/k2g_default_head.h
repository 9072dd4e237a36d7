// The release-2 head and layer records the legacy drawing converters write:
// the document texts of the legacy head, an A4 portrait sheet and fixed
// default tables (views and coordinate systems that name nothing, forty
// pens of the default attributes, the eight named line styles), then 256
// layers "Ebene 1" to "Ebene 256".
#pragma once

#include <cstddef>

#include "formats/byte_fields.h"
#include "formats/k2g_head.h"

namespace kw::legacy {

inline constexpr int kConvertedLayerCount = 256;
inline constexpr std::size_t kLayerBlockSize = kConvertedLayerCount * k2g::kLayerRecordSize;

// Builds the 9950-byte head from a legacy drawing head.
void BuildK2gHead(ConstBytes legacyHead, Bytes head);

// Builds the 256 layer records that follow the head.
void BuildLayerBlock(Bytes layers);

}  // namespace kw::legacy
