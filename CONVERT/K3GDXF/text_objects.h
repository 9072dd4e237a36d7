// DXF TEXT entities of drawing texts: one text placed by the six-real
// matrix the drawing stores for it, and the texts of a dimension or label
// (its main text, an overline over it, and the upper and lower tolerance
// beside it).
#pragma once

#include <array>
#include <cstdint>

#include "CONVERT/K3GDXF/dxf_text_characters.h"
#include "CONVERT/K3GDXF/dxf_writer.h"
#include "CONVERT/K3GDXF/polyline_shapes.h"
#include "base/plane_geometry.h"

namespace kw::k3gdxf {

// The placement of a text: x' = t0 x + t2 y + t4, y' = t1 x + t3 y + t5 maps
// the text, 1 high, onto the sheet; (t4, t5) is its insertion point and
// (t0, t1) the direction of its base line.
using TextMatrix = std::array<double, 6>;

// The matrix of a text of `height` turned by `angle` (radians) at `at`.
TextMatrix TextMatrixOf(double height, double angle, Point at);

// DXF TEXT justification codes (group 72).
inline constexpr std::int16_t kJustifyLeft = 0;
inline constexpr std::int16_t kJustifyCentre = 1;

// Width factors of drawing texts are written at two thirds: the drafting
// program's characters are narrower than those of DXF's standard font.
inline constexpr double kDxfWidthFactor = 0.6666666666666666;

// One TEXT entity with the attributes, unless the text is empty (it has no
// source character). With r = |(t0, t1)|, det = t3·t0 - t2·t1 and
// q = |(t2, t3)|: when r and q are both non-zero, the height is |det| / r
// and the width factor r / height (1 for a height of 0); otherwise the
// height is 3.5 and the width factor 1. The rotation is the direction of
// (t0, t1); the width factor is written times kDxfWidthFactor.
void WriteTextObject(DxfWriter& writer, const EntityAttributes& attributes, std::int16_t justification,
                     const DxfTextCharacters& text, const TextMatrix& placement);

// What the text style of a dimension or label gives its texts.
struct DimensionTextStyle {
  EntityAttributes attributes;   // of the texts and of the overline
  double mainHeight = 0.0;       // h
  double toleranceHeight = 0.0;  // g
  bool overline = false;
};

// With T the text position, φ its angle, x̂ = (cos φ, sin φ), its left
// normal ŷ = (-sin φ, cos φ) and s = the main text's length estimate + 0.25:
// - the main text centred at T, h high, turned by φ;
// - with the overline, a line from T + h·(-0.5·s·x̂ + 1.2·ŷ) to
//   T + h·(0.5·s·x̂ + 1.2·ŷ);
// - with s grown by 0.25, the upper tolerance at T + h·(0.5·s·x̂ + 0.6·ŷ)
//   and the lower at T + h·(0.5·s·x̂ + 0.4·ŷ) - g·ŷ, both left-justified,
//   g high, turned by φ.
// Each text is left out when empty; the overline is drawn all the same.
void WriteDimensionText(DxfWriter& writer, const DxfTextCharacters& main, const DxfTextCharacters& upperTolerance,
                        const DxfTextCharacters& lowerTolerance, Point position, double angle,
                        const DimensionTextStyle& style);

}  // namespace kw::k3gdxf
