// The sheets an imported drawing can be placed on, and the places of the DXF
// origin on such a sheet.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kw::dxfk3g {

// A sheet format: its name as the parameter dialog lists it, its short and
// its long side in millimetres.
struct SheetFormatEntry {
  std::string_view name;
  double shortSide;
  double longSide;
};

// Entry 0 is the free sheet: its sides are the largest free width and
// height. The US sizes are the inch sizes times 25.3995 (5½ × 8½, 8½ × 11,
// 11 × 17, 17 × 22, 22 × 34, 34 × 44, 8½ × 14).
inline constexpr std::array<SheetFormatEntry, 39> kSheetFormats{{
    {"Beliebig", 4000, 4000},
    {"DIN A4", 210, 297},
    {"DIN A3", 297, 420},
    {"DIN A3.2", 297, 594},
    {"DIN A3.1", 297, 841},
    {"DIN A3.0", 297, 1189},
    {"DIN A2", 420, 594},
    {"DIN A2.1", 420, 841},
    {"DIN A2.0", 420, 1189},
    {"DIN A1", 594, 841},
    {"DIN A1.0", 594, 1189},
    {"DIN A0", 841, 1189},
    {"DIN 2A0", 1189, 1682},
    {"ISO A4×3", 297, 630},
    {"ISO A4×4", 297, 841},
    {"ISO A4×5", 297, 1051},
    {"ISO A4×6", 297, 1261},
    {"ISO A3×3", 420, 891},
    {"ISO A3×4", 420, 1189},
    {"ISO A2×3", 594, 1261},
    {"DIN B5", 176, 250},
    {"DIN B4", 250, 353},
    {"DIN B3", 353, 500},
    {"DIN B2", 500, 707},
    {"DIN B1", 707, 1000},
    {"DIN B0", 1000, 1414},
    {"DIN C5", 162, 229},
    {"DIN C4", 229, 324},
    {"DIN C3", 324, 458},
    {"DIN C2", 458, 648},
    {"DIN C1", 648, 917},
    {"DIN C0", 917, 1297},
    {"US F", 139.69725, 215.89575},
    {"US E / US Letter", 215.89575, 279.3945},
    {"US D", 279.3945, 431.7915},
    {"US C", 431.7915, 558.789},
    {"US B", 558.789, 863.583},
    {"US A", 863.583, 1117.578},
    {"US Legal", 215.89575, 355.593},
}};

inline constexpr int kAnySheet = 0;  // "Beliebig": a free width and height
inline constexpr int kDinA4 = 1;

// The orientations: "Beliebig" (a free sheet), "Hochformat" (the short side
// is the width), "Querformat" (the long side is the width).
inline constexpr std::array<std::string_view, 3> kOrientationNames{"Beliebig", "Hochformat", "Querformat"};
inline constexpr int kAnyOrientation = 0;
inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;

// A free sheet's width and height: at least 1e-10 mm, at most the free
// sheet entry's short side (width) and long side (height).
inline constexpr double kSmallestSheetSide = 1e-10;
constexpr bool FreeWidthAllowed(double millimetres) {
  return millimetres >= kSmallestSheetSide && millimetres <= kSheetFormats[kAnySheet].shortSide;
}
constexpr bool FreeHeightAllowed(double millimetres) {
  return millimetres >= kSmallestSheetSide && millimetres <= kSheetFormats[kAnySheet].longSide;
}

// Sheet sizes are shown and typed in millimetres or in inches of 25.3995 mm
// (the DXF unit "[inch]" counts 25.4 mm).
inline constexpr double kSheetMillimetresPerInch = 25.3995;
inline constexpr double kSheetInchesPerMillimetre = 0.03937085376;

struct SheetSize {
  double width;
  double height;
};

// The size of a listed format (not the free sheet) in an orientation other
// than "Beliebig".
constexpr SheetSize ListedSheetSize(int format, int orientation) {
  const SheetFormatEntry& entry = kSheetFormats[static_cast<std::size_t>(format)];
  return orientation == kLandscape ? SheetSize{entry.longSide, entry.shortSide}
                                   : SheetSize{entry.shortSide, entry.longSide};
}

// Where the DXF origin lies on the sheet, which is centred on the drawing's
// origin: the origin offset is (x · width, y · height).
struct OriginPlace {
  std::string_view text;
  double x;
  double y;
};

inline constexpr std::array<OriginPlace, 9> kOriginPlaces{{
    {"Linke, obere Blattecke", -0.5, 0.5},
    {"Mitte der oberen Blattkante", 0, 0.5},
    {"Rechte, obere Blattecke", 0.5, 0.5},
    {"Mitte der linken Blattkante", -0.5, 0},
    {"Blattmitte", 0, 0},
    {"Mitte der rechten Blattkante", 0.5, 0},
    {"Linke, untere Blattecke", -0.5, -0.5},
    {"Mitte der unteren Blattkante", 0, -0.5},
    {"Rechte, untere Blattecke", 0.5, -0.5},
}};

inline constexpr int kLowerLeftCorner = 6;

}  // namespace kw::dxfk3g
