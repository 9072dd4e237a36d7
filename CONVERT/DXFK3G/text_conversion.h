// TEXT entities: one OBJ unit of type Text with the converted characters in
// a text block and the placement in a text style block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "CONVERT/DXFK3G/affine_matrix.h"
#include "CONVERT/DXFK3G/import_context.h"

namespace kw::dxfk3g {

// The longest text of a text block, in characters.
inline constexpr std::size_t kLongestText = 249;

// Bit 2 of group 71: the text is mirrored in x (written backwards); bit 4:
// mirrored in y (upside down).
inline constexpr std::int16_t kMirroredInX = 2;
inline constexpr std::int16_t kMirroredInY = 4;

// What places a text: its height in millimetres, the width factor (41), the
// rotation (50) and the oblique angle (51) in degrees, the generation flags
// (71) and the insertion point in millimetres on the sheet.
struct TextFrame {
  double height = 0.0;
  double widthFactor = 1.0;
  double rotation = 0.0;
  double oblique = 0.0;
  std::int16_t flags = 0;
  double x = 0.0;
  double y = 0.0;
};

// The matrix that maps the font's design space, in which a text is 1 high,
// onto the sheet: mirrored as the flags ask, scaled to the height (and to
// the font's and the text's width factors in x), sheared by the oblique
// angle held at -60..60 degrees, rotated, moved to the insertion point.
AffineMatrix TextMatrix(const TextFrame& frame, double fontWidthFactor);

// Reads the current TEXT entity and writes its unit; status 1007 when one
// of the groups 8, 10, 20, 40 and 1 is missing.
void ConvertText(ImportContext& context);

}  // namespace kw::dxfk3g
