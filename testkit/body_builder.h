// Builders of drawing bodies from a readable description: OBJ units of every
// object type with their data blocks, block definitions with their members
// and attribute definitions, insertions with attribute values and GEO units.
// Bytes come from the testkit's own layout constants.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/pen_attributes.h"
#include "testkit/drawing_builder.h"

namespace kw::testkit {

// The 26-byte attribute head of a unit or of a text style block.
struct UnitAttributes {
  std::int16_t flags = 0;
  std::int16_t pen = 0;
  PenAttributes attributes;
  std::int16_t layer = 0;
};

// A data block as on file: its length is 4 + the payload's size.
struct BlockDescription {
  std::int16_t type = 0;
  ByteString payload;
};

BlockDescription PointBlock(std::int16_t type, double x, double y);
BlockDescription RealBlock(std::int16_t type, double value);
BlockDescription TwoRealsBlock(std::int16_t type, double first, double second);
// Terminator blocks 220 and 221: start kind, start placement, end kind, end placement.
BlockDescription WordsBlock(std::int16_t type, std::array<std::int16_t, 4> words);
// A text piece, zero-terminated and padded to an even length.
BlockDescription TextBlock(const std::string& text, std::int16_t type = 110);
// An attribute definition (BLK) or value (INS): type 400..499, tag[32], then the text.
BlockDescription AttributeBlock(std::int16_t type, const std::string& tag, const std::string& text);

// Style of the texts and lines of a dimension (225, 228, 229; 150 bytes) or
// a label (230, 231; 118 bytes, up to the text direction switch).
struct DimensionStyle {
  std::int16_t type = 225;
  std::string font = "Normschrift";
  UnitAttributes text;
  double mainHeight = 3.5;
  double toleranceHeight = 2.5;
  std::int16_t directionSwitch = 0;
  std::int16_t textOnLine = 0;
  std::int16_t directionFromPoint = 0;
  std::array<std::int16_t, 2> startTerminator{1, 0};  // kind, placement
  std::array<std::int16_t, 2> endTerminator{1, 0};
  std::int16_t firstExtensionLine = 1;
  std::int16_t secondExtensionLine = 1;
  std::int16_t dimensionLine = 1;
  std::int16_t measuringMode = 0;
  std::int16_t lineMode = 1;
  std::int16_t distanceMode = 0;
  double distance = 10.0;
};
BlockDescription DimensionStyleBlock(const DimensionStyle& style);
BlockDescription LabelStyleBlock(const DimensionStyle& style);

// Style and placement of a text object (235, 160 bytes).
struct TextStyle {
  std::string font = "Normschrift";
  UnitAttributes text;
  std::array<double, 6> placement{5.0, 0.0, 0.0, 5.0, 10.0, 20.0};
  std::int16_t justification = 0;
};
BlockDescription TextStyleBlock(const TextStyle& style);

struct ObjectDescription {
  std::string name;
  std::int16_t type = 0;
  UnitAttributes head;
  std::vector<BlockDescription> blocks;  // without the terminator block
};

struct InsertionDescription {
  UnitAttributes head;
  std::string source = "*";
  std::string block;
  std::array<double, 6> placement{1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
  std::vector<BlockDescription> values;  // attribute values 400..499
};

struct BlockDefinition {
  std::string name{};
  std::vector<BlockDescription> attributes{};  // attribute definitions 400..499
  std::vector<ByteString> members{};           // OBJ and INS units
};

// The units on file, each ended by its terminator block.
ByteString ObjectUnit(const ObjectDescription& object);
ByteString InsertionUnit(const InsertionDescription& insertion);
ByteString BlockUnit(const BlockDefinition& definition);
ByteString GeometryUnit(std::int16_t geometryType, const std::vector<BlockDescription>& blocks);

// The three sections of a body, each closed by its end unit.
struct DrawingBody {
  std::vector<BlockDefinition> blocks{};
  std::vector<ByteString> geometry{};  // GEO units
  std::vector<ByteString> objects{};   // OBJ and INS units in drawing order
};
ByteString BuildBody(const DrawingBody& body);

// One object of every type the drafting program writes, in ascending order
// of type: the catalogued types 0, 1, 5..8, 10..18, 20, 21, 25..32, 35 and
// 41 with their blocks in file order, and the valid types no converter
// interprets (2, 3, 4, 9, 19, 22..24, 33, 34) with a point and a real.
std::vector<ObjectDescription> CatalogueObjects();

}  // namespace kw::testkit
