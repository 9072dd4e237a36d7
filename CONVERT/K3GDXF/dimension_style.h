// The switches of a dimension's style block (types 225, 228, 229) that
// decide how its lines are constructed and where its text goes. The block's
// layout is in formats/entity_record.h; a switch is on when its word is not 0.
#pragma once

#include <cstdint>

#include "CONVERT/K3GDXF/line_terminators.h"
#include "formats/unit_reader.h"

namespace kw::k3gdxf {

struct DimensionStyle {
  double mainHeight = 0.0;   // of the main text, mm
  bool textCentred = false;  // on the middle of the dimension line, or on the bisector
  bool textOnLine = false;   // on the dimension line or arc, 0.4 text heights to its left
  bool textAlongDirectionPoint = false;
  LineEnd startTerminator;
  LineEnd endTerminator;
  bool firstExtensionLine = false;
  bool secondExtensionLine = false;
  bool dimensionLine = false;      // also makes the text follow the dimension line
  std::int16_t measuringMode = 0;  // 1..3: measured along the direction point
  std::int16_t lineMode = 0;       // 1: extension lines towards the line point; 2: partial line
  std::int16_t distanceMode = 0;   // 1: fixed distance; 2: distance rounded to a step
  double distance = 0.0;           // the distance, or the step of mode 2
};

DimensionStyle ReadDimensionStyle(const MemoryBlock& style);

}  // namespace kw::k3gdxf
