#include "ui/qt/dialog_units.h"

#include <QFontMetrics>

namespace kw {

namespace {

// Rounded like the old dialog manager: to the nearest pixel.
int ScaleRounded(int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; }

int PixelsX(int units, DialogBaseUnits base) { return ScaleRounded(units, base.x, 4); }
int PixelsY(int units, DialogBaseUnits base) { return ScaleRounded(units, base.y, 8); }

}  // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int alphabetWidth = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {ScaleRounded(alphabetWidth, 1, 52), metrics.height()};
}

QSize DialogUnitsToPixels(int width, int height, DialogBaseUnits base) {
  return {PixelsX(width, base), PixelsY(height, base)};
}

QRect DialogUnitsToPixels(const ControlSpec& control, DialogBaseUnits base) {
  const int left = PixelsX(control.x, base);
  const int top = PixelsY(control.y, base);
  // Right and bottom edges are scaled too, so that adjoining controls stay adjoining.
  return QRect(QPoint(left, top), QPoint(PixelsX(control.x + control.width, base) - 1,
                                          PixelsY(control.y + control.height, base) - 1));
}

}  // namespace kw
