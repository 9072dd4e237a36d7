// The logo IDB_KEWR2: a one-bit bitmap of the lettering "KESTRELWRIGHT".
#pragma once

#include <QImage>

namespace kw {

// Colour index of the lettering's (dark) pixels; the background is index 0.
inline constexpr int kLogoInk = 1;

// kLogoWidth x kLogoHeight, Format_Mono: index 0 white, index 1 black.
QImage LogoBitmap();

}  // namespace kw
