// Dialog units: control tables give positions in quarters of the font's
// average character width and eighths of its height, so a dialog grows with
// its font.
#pragma once

#include <QFont>
#include <QRect>

#include "shell/dialog.h"

namespace kw {

struct DialogBaseUnits {
  int x = 0;  // average width of "A".."Z", "a".."z"
  int y = 0;  // font height
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

QSize DialogUnitsToPixels(int width, int height, DialogBaseUnits base);
QRect DialogUnitsToPixels(const ControlSpec& control, DialogBaseUnits base);

}  // namespace kw
