// Builders of the files of the first release: release-1 drawings (.kvg), MPG
// drawings (.mpg) and release-1 libraries (.kvl), their object records with
// every object type, and the faulty shapes a reader must refuse.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/pen_attributes.h"
#include "testkit/drawing_builder.h"

namespace kw::testkit {

inline constexpr std::string_view kRelease1Drawing = "Kestrelwright KVG 1.00";
inline constexpr std::string_view kMpgDrawing = "Kestrelwright MPG 1.00";
inline constexpr std::string_view kRelease1Library = "Kestrelwright KVL 1.00";

inline constexpr std::uint16_t kLastSlot = 0x8000;

// One 18-byte point slot: its flags and its 16 data bytes.
struct LegacySlot {
  std::uint16_t flags = 0;
  std::array<std::uint8_t, 16> data{};
};

LegacySlot PointSlot(double x, double y, std::uint16_t flags = 0);
// A text slot; the text's bytes as they are, at most 16 of them.
LegacySlot TextSlot(std::string_view text, std::uint16_t flags = 0);
// A parameter slot of dimensions and labels: the words P0..P7.
LegacySlot ParameterSlot(std::array<std::int16_t, 8> words);
// The polygon slot of a regular polygon with its corner count.
LegacySlot PolygonSlot(std::int16_t corners);

struct LegacyObject {
  std::uint16_t type = 1;
  std::uint16_t layer = 0;
  DrawColor lineColor;
  DrawColor secondColor;
  DrawColor fillColor;
  std::uint16_t fillMode = 0;
  std::uint16_t lineStyle = 1;
  std::int16_t lineWidth = 25;  // 1/100 mm
  std::vector<LegacySlot> slots;
  // LastSlot is set on the final slot unless a test wants a list without end.
  bool markLastSlot = true;
  // Written instead of the record's true size.
  std::optional<std::int32_t> recordSizeField;
};

ByteString BuildLegacyObject(const LegacyObject& object);

// A line object from (x1, y1) to (x2, y2).
LegacyObject LegacyLine(double x1, double y1, double x2, double y2);

// The document texts of a legacy head, in UTF-8 (stored in Windows-1252).
struct LegacyDocument {
  std::string title;
  std::string subject;
  std::string author;
  std::string fourthText;
  std::string comment;
  std::string created;
  std::string lastChange;
  std::string lastAuthor;
};

struct LegacyDrawing {
  std::string identification = std::string(kRelease1Drawing);
  LegacyDocument info;
  std::vector<LegacyObject> objects;
  std::optional<std::int32_t> totalLengthField;
};

ByteString BuildLegacyDrawing(const LegacyDrawing& drawing);

struct LegacySymbol {
  std::uint16_t number = 1;
  std::string name;
  std::array<double, 4> values{};
  std::vector<LegacyObject> objects;
  std::optional<std::int32_t> recordSizeField;
};

struct LegacyLibrary {
  std::string identification = std::string(kRelease1Library);
  LegacyDocument info;
  std::vector<LegacySymbol> symbols;
  std::optional<std::int32_t> totalLengthField;
  std::int16_t headLengthField = 736;
};

ByteString BuildLegacyLibrary(const LegacyLibrary& library);

// One object of every type the converters convert, with plausible geometry,
// texts and parameters, followed by two of types they pass over.
std::vector<LegacyObject> EveryLegacyObjectType();

}  // namespace kw::testkit
