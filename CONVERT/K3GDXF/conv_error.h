// The error state of one DXF export, shared by the drawing reader, the
// group writer and the entity conversion: once it is set, every later step
// does nothing, and the export ends with the message of its kind.
#pragma once

#include <cstdint>

namespace kw::k3gdxf {

enum class ConvError : std::int16_t {
  None = 0,
  Read = 1,   // the source drawing is faulty
  Write = 2,  // a write to the DXF file failed
};

}  // namespace kw::k3gdxf
