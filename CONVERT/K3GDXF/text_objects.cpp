/*
 * Turns a text's six-real placement matrix into the height, width factor, rotation and insertion
 * point of one DXF TEXT entity, and lays out a dimension's main text, overline and two tolerances
 * around its text position. WriteDimensionText builds a matrix with TextMatrixOf for each of its
 * texts and hands it to WriteTextObject, so every text reaches DxfWriter::DxfTextEntity by the
 * same path.
 */
#include "CONVERT/K3GDXF/text_objects.h"

#include <cmath>

namespace kw::k3gdxf {

namespace {

// Text height and width factor when the placement gives none.
constexpr double kDefaultHeight = 3.5;

double Length(double x, double y) { return std::sqrt(x * x + y * y); }

}  // namespace

// Scales the rotation by the height, so the base line (t0, t1) has length height and (t2, t3) is
// that vector turned a quarter left; height 2 at angle 0 gives {2, 0, -0, 2, x, y}.
TextMatrix TextMatrixOf(double height, double angle, Point at) {
  const double cosine = height * std::cos(angle);
  const double sine = height * std::sin(angle);
  return {cosine, sine, -sine, cosine, at.x, at.y};
}

void WriteTextObject(DxfWriter& writer, const EntityAttributes& attributes, std::int16_t justification,
                     const DxfTextCharacters& text, const TextMatrix& placement) {
  // An empty tolerance therefore leaves no entity at all.
  if (text.SourceEmpty()) return;
  const auto& [t0, t1, t2, t3, t4, t5] = placement;
  const double r = Length(t0, t1);
  const double q = Length(t2, t3);
  double height = kDefaultHeight;
  double widthFactor = 1.0;
  // A matrix with either column of length 0 keeps the defaults 3.5 and 1, so r is never divided
  // by.
  if (r != 0.0 && q != 0.0) {
    // How far the top of the text (the image of the line y = 1) stands
    // from its base line: the height of a sheared text too.
    height = std::fabs(t3 * t0 - t2 * t1) / r;
    // TextMatrixOf(2, 0, P) gives r = 2, height = |2·2 - 0·0| / 2 = 2 and width factor 1; {3, 0,
    // 0, 2, …}, stretched along the base line, gives height 6 / 3 = 2 and width factor 1.5.
    widthFactor = height != 0.0 ? r / height : 1.0;
  }
  DxfText entity;
  entity.layer = attributes.layer;
  entity.color = attributes.color;
  entity.lineStyle = attributes.lineStyle;
  entity.height = height;
  entity.widthFactor = widthFactor * kDxfWidthFactor;
  entity.text = text.Text();
  entity.rotation = VectorAngle(t0, t1);
  entity.justification = justification;
  entity.at = {t4, t5};
  writer.DxfTextEntity(entity);
}

void WriteDimensionText(DxfWriter& writer, const DxfTextCharacters& main, const DxfTextCharacters& upperTolerance,
                        const DxfTextCharacters& lowerTolerance, Point position, double angle,
                        const DimensionTextStyle& style) {
  const double h = style.mainHeight;
  const double g = style.toleranceHeight;
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  // T + h·(along·x̂ + across·ŷ).
  const auto at = [&](double along, double across) {
    // Offsets count in main heights h: along follows the text direction, across its left normal,
    // so at(0, 1.2) lies 1.2·h above T.
    return Point{position.x + h * (along * cosine - across * sine), position.y + h * (along * sine + across * cosine)};
  };

  WriteTextObject(writer, style.attributes, kJustifyCentre, main, TextMatrixOf(h, angle, position));
  // For a main text estimated at 4: s = 4.25, the overline runs from -2.125·h to 2.125·h, and
  // after the next step (s = 4.5) the tolerances start at 2.25·h.
  double s = main.LengthEstimate() + 0.25;
  if (style.overline) WriteLine(writer, style.attributes, at(-0.5 * s, 1.2), at(0.5 * s, 1.2));
  s += 0.25;
  WriteTextObject(writer, style.attributes, kJustifyLeft, upperTolerance, TextMatrixOf(g, angle, at(0.5 * s, 0.6)));
  const Point lower = at(0.5 * s, 0.4);
  // Moving the insertion point g along -ŷ puts the top of the g-high lower tolerance on the 0.4·h
  // line, below the upper tolerance's base line at 0.6·h.
  WriteTextObject(writer, style.attributes, kJustifyLeft, lowerTolerance,
                  TextMatrixOf(g, angle, {lower.x + g * sine, lower.y - g * cosine}));
}

}  // namespace kw::k3gdxf
