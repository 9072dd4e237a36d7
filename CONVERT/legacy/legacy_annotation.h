// Lines and arcs with terminators, dimensions, labels and texts of legacy
// drawings: their geometry, text pieces and text style blocks.
#pragma once

#include <cstdint>

#include "CONVERT/legacy/legacy_geometry.h"
#include "formats/legacy_file.h"
#include "formats/unit_writer.h"

namespace kw::legacy {

// The font every converted dimension, label and text names.
inline constexpr std::string_view kAnnotationFont = "DERARUVU";

struct Terminator {
  std::int16_t kind = 0;
  std::int16_t variant = 0;
  bool operator==(const Terminator&) const = default;
};

// A legacy terminator code: 1 to 12 give kind (code + 1) / 2, odd codes
// variant 0 and even codes variant 1; every other code is no terminator.
Terminator MapTerminator(std::int16_t code);

// Where the text of a dimension stands: the text position `s` moved across
// the text line by 0.4 text heights (the height in 1/100 mm). A direction
// pointing left is turned by π first so the text stays readable.
Point DimensionTextPosition(Point s, double direction, std::int16_t textHeight);

// Writes the data blocks of legacy types 50 to 56 and 60 and sets the unit's
// type. False for every other type (nothing written).
bool ConvertAnnotation(const LegacyObject& record, UnitWriter& writer);

}  // namespace kw::legacy
