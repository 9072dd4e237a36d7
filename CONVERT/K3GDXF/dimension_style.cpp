/*
 * Copies a dimension's style block into a DimensionStyle by reading fixed offsets from text_style:
 * reals for the text height and distance, words for the modes, and one word per switch that counts
 * as on when it is not 0.
 */
#include "CONVERT/K3GDXF/dimension_style.h"

namespace kw::k3gdxf {

namespace {

bool Switch(const MemoryBlock& style, std::size_t offset) { return style.Word(offset) != 0; }

// A terminator is two words, the first at offset and the second at offset + 2.
LineEnd TerminatorAt(const MemoryBlock& style, std::size_t offset) {
  return {style.Word(offset), style.Word(offset + 2)};
}

}  // namespace

DimensionStyle ReadDimensionStyle(const MemoryBlock& style) {
  namespace t = text_style;
  DimensionStyle read;
  read.mainHeight = style.Real(t::kMainHeight);
  read.textCentred = Switch(style, t::kDirectionSwitch);
  read.textOnLine = Switch(style, t::kTextOnLine);
  read.textAlongDirectionPoint = Switch(style, t::kDirectionFromPoint);
  read.startTerminator = TerminatorAt(style, t::kStartTerminator);
  read.endTerminator = TerminatorAt(style, t::kEndTerminator);
  read.firstExtensionLine = Switch(style, t::kFirstExtensionLine);
  read.secondExtensionLine = Switch(style, t::kSecondExtensionLine);
  read.dimensionLine = Switch(style, t::kDimensionLine);
  read.measuringMode = style.Word(t::kMeasuringMode);
  read.lineMode = style.Word(t::kLineMode);
  read.distanceMode = style.Word(t::kDistanceMode);
  read.distance = style.Real(t::kLineDistance);
  return read;
}

}  // namespace kw::k3gdxf
