/*
 * Builds release-2 and release-3 symbol library images and the units inside them. Blocks and units
 * are plain byte strings: DataBlock frames a payload with its length and type, and RawUnit puts a
 * zeroed head before its blocks and closes them with the 4-byte end unit. BuildLibrary strings
 * together a head, a data-block section and one BLK-led group per symbol, each part closed by an
 * end unit.
 */
#include "testkit/library_builder.h"

#include "formats/byte_fields.h"
#include "testkit/layout_constants.h"

namespace kw::testkit {

namespace unit = layout::unit;

namespace {

void Append(ByteString& out, const ByteString& bytes) { AppendBytes(out, bytes); }

ByteString PointBlock(std::int16_t type, double x, double y) {
  // A point block's payload is its two doubles, 20 - 4 = 16 bytes.
  ByteString payload(unit::kPointBlockSize - unit::kBlockPayload);
  SetF64(payload, 0, x);
  SetF64(payload, 8, y);
  return DataBlock(type, payload);
}

}  // namespace

ByteString EndUnit() {
  ByteString end(unit::kBlockPayload);
  SetU16(end, unit::kHeadLength, static_cast<std::uint16_t>(unit::kBlockPayload));
  // The same 4 bytes end a unit's block list and a whole section: length 4, kind 999.
  SetU16(end, unit::kKind, unit::kEnd);
  return end;
}

ByteString DataBlock(std::int16_t type, const ByteString& payload) {
  ByteString block(unit::kBlockPayload);
  // The length counts the 4-byte header too, so an empty payload gives 4 and a point payload gives
  // 20.
  SetU16(block, unit::kBlockLength, static_cast<std::uint16_t>(unit::kBlockPayload + payload.size()));
  SetI16(block, unit::kBlockType, type);
  Append(block, payload);
  return block;
}

ByteString RawUnit(std::uint16_t kind, std::uint16_t headLength, const std::vector<ByteString>& blocks) {
  // A head shorter than 4 bytes still gets room for the length and kind, while the length field
  // keeps the value given, so a test can build a unit with a too-short head.
  ByteString bytes(headLength < 4 ? 4 : headLength, 0);
  SetU16(bytes, unit::kHeadLength, headLength);
  SetU16(bytes, unit::kKind, kind);
  for (const ByteString& block : blocks) Append(bytes, block);
  Append(bytes, EndUnit());
  return bytes;
}

ByteString BlkUnit(const std::string& name) {
  ByteString bytes = RawUnit(unit::kBlk, unit::kBlkHeadSize);
  SetFileText(bytes, unit::kBlkName, unit::kNameSize, name);
  return bytes;
}

ByteString LineUnit(double x1, double y1, double x2, double y2) {
  ByteString bytes = RawUnit(unit::kObj, unit::kObjHeadSize, {PointBlock(1, x1, y1), PointBlock(2, x2, y2)});
  SetF64(bytes, unit::kLineWidth, 0.25);
  return bytes;
}

ByteString InsUnit(const std::string& name) {
  ByteString bytes = RawUnit(unit::kIns, unit::kInsHeadSize);
  SetText(bytes, unit::kInsSource, unit::kNameSize, "*");
  SetFileText(bytes, unit::kInsName, unit::kNameSize, name);
  SetF64(bytes, unit::kInsPlacement, 1.0);  // identity placement: t0 and t3 are 1
  SetF64(bytes, unit::kInsPlacement + 3 * 8, 1.0);
  return bytes;
}

ByteString BuildLibrary(const Library& library) {
  namespace head = layout::head;
  ByteString file(layout::library::kHeadSize, 0);
  SetText(file, head::kIdentification, head::kIdentificationSize,
          library.release3 ? "Kestrelwright KVL 3.00" : "Kestrelwright KVL 2.01");
  WriteDocumentTexts(file, library.info, static_cast<std::uint16_t>(layout::library::kHeadSize));
  SetF64(file, layout::library::kValue1, library.value1);
  SetF64(file, layout::library::kValue2, library.value2);

  for (const LibraryDataBlock& block : library.data) Append(file, DataBlock(block.type, block.payload));
  Append(file, EndUnit());
  for (const LibrarySymbol& symbol : library.symbols) {
    Append(file, BlkUnit(symbol.name));
    for (const ByteString& unit : symbol.units) Append(file, unit);
    Append(file, EndUnit());
  }
  // After each symbol's own end unit, one more end unit closes the symbol section; the trailing
  // bytes come after it.
  Append(file, EndUnit());
  Append(file, library.trailing);
  return file;
}

Library SymbolLibrary(int count, bool release3) {
  Library library;
  library.release3 = release3;
  library.info.title = "Normteile";
  library.data = {{300, ByteString(8, 1)}, {451, {}}};
  for (int n = 1; n <= count; ++n)
    library.symbols.push_back({"Symbol " + std::to_string(n), {LineUnit(0, 0, n, n), InsUnit("Symbol 1")}});
  return library;
}

}  // namespace kw::testkit
