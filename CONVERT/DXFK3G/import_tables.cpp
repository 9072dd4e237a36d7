/*
 * Keeps one import's line types and layers in fixed arrays, and turns DXF colour numbers into
 * colours through a 16-entry palette. Names are looked up by a linear search of the filled
 * entries. The layer and line style rules fall back to the layer's own values when nothing was
 * given, or when block inheritance is on and the value defers to the block.
 */
#include "CONVERT/DXFK3G/import_tables.h"

#include <cstdlib>

namespace kw::dxfk3g {

namespace {

constexpr std::array<DrawColor, 16> kDxfColours{{
    {192, 192, 192, 0}, {255, 0, 0, 0}, {255, 255, 0, 0}, {0, 255, 0, 0},
    {0, 255, 255, 0},   {0, 0, 255, 0}, {255, 0, 255, 0}, {255, 255, 255, 0},
    {0, 0, 0, 0},       {128, 0, 0, 0}, {128, 128, 0, 0}, {0, 128, 0, 0},
    {0, 128, 128, 0},   {0, 0, 128, 0}, {128, 0, 128, 0}, {192, 192, 192, 0},
}};

constexpr int kWhite = 7;
constexpr int kBlack = 8;

}  // namespace

DrawColor DxfColour(int number, bool whiteSurface) {
  // Example: -17 gives |-17| % 16 = 1. On a white surface 7 and 8 trade places, so 7 picks the
  // entry at index 8.
  int index = std::abs(number) % 16;
  if (whiteSurface && index == kWhite)
    index = kBlack;
  else if (whiteSurface && index == kBlack)
    index = kWhite;
  return kDxfColours[static_cast<std::size_t>(index)];
}

std::string_view TableName(std::string_view name) { return name.substr(0, kMaxTableName); }

bool NamesBlockLineType(std::string_view name) { return name == "BYBLOCK" || name == "VONBLOCK"; }

ImportTables::ImportTables(bool whiteSurface, bool blockInheritance)
    : whiteSurface_(whiteSurface), blockInheritance_(blockInheritance) {
  // Slot 1 is filled before any LAYER table is read, so the layer "0" exists even in a drawing
  // without one.
  layers_[1] = LayerEntry{.name = "0", .colour = DxfColour(kWhite, whiteSurface)};
}

DrawColor ImportTables::ColourOf(int number, bool given, int layer) const {
  // The layer number indexes the array unchecked; the 0 that LayerNumberOf gives for an unknown
  // name selects the blank slot 0.
  if (!given || (blockInheritance_ && number == 0)) return layers_[static_cast<std::size_t>(layer)].colour;
  return DxfColour(number, whiteSurface_);
}

std::int16_t ImportTables::LineStyleOf(std::string_view name, bool given, int layer) const {
  std::string upper(TableName(name));
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  // Only the looked-up name is upper-cased; stored names are compared unchanged, so only a stored
  // upper-case name can match.
  if (!given || (blockInheritance_ && NamesBlockLineType(upper)))
    return layers_[static_cast<std::size_t>(layer)].lineStyle;
  for (int number = 1; number <= lineTypeCount_; ++number)
    if (LineType(number).name == upper) return static_cast<std::int16_t>(number);
  return 0;
}

std::int16_t ImportTables::LayerNumberOf(std::string_view name) const {
  const std::string_view cut = TableName(name);
  // Unlike line types, layer names are compared with their case unchanged.
  for (int slot = 1; slot <= layerCount_; ++slot)
    if (layers_[static_cast<std::size_t>(slot)].name == cut) return static_cast<std::int16_t>(slot);
  return 0;
}

void ImportTables::AddLineType(const LineTypeEntry& entry) {
  // When the table is full, the entry is dropped without any status.
  if (!LineTypeHasRoom()) return;
  lineTypes_[static_cast<std::size_t>(lineTypeCount_++)] = entry;
}

void ImportTables::AddLayer(const LayerEntry& entry) {
  // The layer "0" overwrites slot 1 even when the other slots are full, and it does not move
  // nextLayerSlot_.
  if (entry.name == "0") {
    layers_[1] = entry;
    return;
  }
  if (!LayerHasRoom()) return;
  layers_[static_cast<std::size_t>(nextLayerSlot_++)] = entry;
  // The count is the highest filled slot, counting slot 1 for "0".
  layerCount_ = nextLayerSlot_ - 1;
}

}  // namespace kw::dxfk3g
