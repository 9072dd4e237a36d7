// The line types and layers of one import, as the LINE and LAYER tables of
// the drawing will hold them, and how an entity's colour number, line type
// name and layer name become a colour, a line style and a layer number.
//
// Layer slot 0 is a blank layer (black, solid) that the rules fall back to,
// slot 1 is always the layer "0", slots 2 to 299 take the other layers in
// the order read. Line types are numbered from 1 in the order read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/k3g_tables.h"
#include "formats/pen_attributes.h"

namespace kw::dxfk3g {

inline constexpr int kLayerSlots = 300;
inline constexpr int kMaxLineTypes = 40;
inline constexpr std::size_t kMaxTableName = 31;

// A DXF colour number as a colour: its absolute value modulo 16 picks one of
// 16 colours. On a white drawing surface 7 is black and 8 white.
DrawColor DxfColour(int number, bool whiteSurface);

struct LineTypeEntry {
  std::string name;
  std::int16_t pairCount = 0;
  std::array<std::int16_t, 2 * k3g::kMaxDashPairs> elements{};
};

struct LayerEntry {
  std::string name;
  DrawColor colour;
  std::int16_t lineStyle = 0;
  bool frozen = false;
  bool visible = true;
};

class ImportTables {
 public:
  // No line types; the layer "0" in slot 1 in the colour of number 7.
  ImportTables(bool whiteSurface, bool blockInheritance);

  // The colour of an entity: the layer's colour when none was given, or
  // when blocks pass on their colour and the number is 0; else the colour
  // of the number.
  DrawColor ColourOf(int number, bool given, int layer) const;
  // The line style of an entity: the layer's when no name was given, or
  // when blocks pass on their line type and the name is BYBLOCK or
  // VONBLOCK; else the number of the line type of that name (upper-cased,
  // cut to 31 characters), 0 when there is none.
  std::int16_t LineStyleOf(std::string_view name, bool given, int layer) const;
  // The slot of the layer of that name (cut to 31 characters), 0 when
  // there is none.
  std::int16_t LayerNumberOf(std::string_view name) const;

  // Whether another line type has room; the surplus is dropped.
  bool LineTypeHasRoom() const { return lineTypeCount_ < kMaxLineTypes; }
  void AddLineType(const LineTypeEntry& entry);

  // Layers of a LAYER table: "0" always goes to slot 1, the others to the
  // next free slot while there is one.
  bool LayerHasRoom() const { return nextLayerSlot_ < kLayerSlots; }
  void AddLayer(const LayerEntry& entry);

  int LineTypeCount() const { return lineTypeCount_; }
  const LineTypeEntry& LineType(int number) const { return lineTypes_[static_cast<std::size_t>(number - 1)]; }
  int LayerCount() const { return layerCount_; }
  const LayerEntry& Layer(int slot) const { return layers_[static_cast<std::size_t>(slot)]; }

  bool WhiteSurface() const { return whiteSurface_; }
  bool BlockInheritance() const { return blockInheritance_; }

 private:
  bool whiteSurface_;
  bool blockInheritance_;
  std::array<LineTypeEntry, kMaxLineTypes> lineTypes_{};
  int lineTypeCount_ = 0;
  std::array<LayerEntry, kLayerSlots> layers_{};
  int layerCount_ = 1;
  int nextLayerSlot_ = 2;
};

// The name as the tables hold it: cut to 31 characters.
std::string_view TableName(std::string_view name);
// Whether a line type name hands the line type over to the inserting block.
bool NamesBlockLineType(std::string_view name);

}  // namespace kw::dxfk3g
