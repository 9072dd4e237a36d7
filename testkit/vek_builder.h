// Builders of VEK vector files: the head, records of every function number,
// points given in raster dots, paths with their tags, and the faulty shapes
// a reader must refuse.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "testkit/drawing_builder.h"

namespace kw::testkit {

// The attribute bytes 19..27 of a record.
struct VekAttributes {
  std::uint8_t layerBit = 1;
  std::uint8_t byte21 = 0;
  std::uint8_t colourByte = 1;
  std::uint8_t byte23 = 0;
  std::uint8_t fillMode = 0;
  std::uint8_t fillPattern = 0;
  std::uint8_t lineKind = 0;
  std::uint8_t lineWidthTenths = 1;
};

struct VekRecordSpec {
  std::uint8_t function = 51;
  VekAttributes attributes;
  std::vector<std::int32_t> values;  // from offset 28 on
};

// The value of a coordinate of `dots` raster dots (dots · 65536).
std::int32_t Dots(double dots);
// The four bytes 80h, 00h, 00h, kind of a path tag.
std::int32_t PathTag(std::uint16_t kind);

// A record with the given function, attributes and values; its length field
// tells its true length.
ByteString VekRecordBytes(const VekRecordSpec& record);
// A record of `function` holding `pointCount` points (i, 2i) dots apart.
ByteString VekPointsRecord(std::uint8_t function, std::size_t pointCount, VekAttributes attributes = {});

struct VekFile {
  std::string versionMark = "VEK 2.3";
  std::uint8_t firstByte = 0;
  // Where the records start; they follow the 16 bytes of the head unless a
  // test moves them.
  std::uint16_t firstRecordOffset = 16;
  std::vector<ByteString> records;
};

// The head, bytes up to firstRecordOffset (zeros), then the records.
ByteString BuildVekFile(const VekFile& file);

// One record of every accepted function number, each with the points its
// function reads (function 215 a short path), in ascending order.
std::vector<VekRecordSpec> EveryAcceptedFunction();
// The function numbers a VEK reader passes over: 0 to 49, 72 to 108, 121 to
// 125, 131, 137 to 202, 212 to 214 and 216 to 255.
std::vector<std::uint8_t> PassedOverFunctions();

struct NamedVekFile {
  std::string name;
  ByteString bytes;
  // False where the records read well and only their object cannot be
  // built (too large for the object buffer, a path without its end tag).
  bool refusedByReader = true;
};

// Tests name a file by its name alone.
inline void PrintTo(const NamedVekFile& file, std::ostream* out) { *out << file.name; }

// Sources a reader must refuse as faulty: heads cut short or of another
// version, records cut short, shorter than their fixed fields, longer than
// the 40000-byte record buffer or shorter than the points their function
// reads, point lists whose object would not fit the 40000-byte object
// buffer, and paths that run past their record without the end tag.
std::vector<NamedVekFile> FaultyVekSources();

// Sources whose records read well but cannot be converted: a path with an
// unknown tag kind, a path with a coordinate where a tag belongs, a path
// with a tag inside a point triple, and a function-134 arc whose two chord
// points coincide.
std::vector<NamedVekFile> UnconvertibleVekSources();

}  // namespace kw::testkit
