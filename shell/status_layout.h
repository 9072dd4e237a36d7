// Where the main window puts its status line: three text heights at the
// bottom of the client area, the message 20 pixels in from the left, the
// counter right-aligned 20 pixels from the right edge.
#pragma once

namespace kw {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;   // exclusive
  int bottom = 0;  // exclusive
  bool operator==(const Rect&) const = default;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

struct StatusLayout {
  Rect status;                // the whole status line
  Rect counter;               // the part the counter repaints
  PixelPoint messageOrigin;   // top left of the status text
  PixelPoint counterOrigin;   // top left of the counter text
  int separatorY = 0;         // the black line above the status line
};

// `lineHeight` is the height of "Testtext", `counterWidth` the width of
// "999 / 9.999.999" in the system font.
StatusLayout ComputeStatusLayout(const Rect& client, int lineHeight, int counterWidth);

// The logo: a 392 x 50 bitmap, drawn as a black shadow at (19, 11) and then
// white at (16, 8), so it stands 3 pixels above and left of its shadow.
inline constexpr int kLogoWidth = 392;
inline constexpr int kLogoHeight = 50;
inline constexpr PixelPoint kLogoShadowOrigin{19, 11};
inline constexpr PixelPoint kLogoOrigin{16, 8};

}  // namespace kw
