#include "testkit/library_builder.h"

#include "formats/byte_fields.h"
#include "formats/file_header.h"
#include "formats/library_head.h"

namespace kw::testkit {

namespace {

void Append(ByteString& out, const ByteString& bytes) { AppendBytes(out, bytes); }

ByteString PointBlock(std::int16_t type, double x, double y) {
  ByteString payload(16);
  SetF64(payload, 0, x);
  SetF64(payload, 8, y);
  return DataBlock(type, payload);
}

}  // namespace

ByteString EndUnit() {
  ByteString end(4);
  SetU16(end, 0, 4);
  SetU16(end, 2, 999);
  return end;
}

ByteString DataBlock(std::int16_t type, const ByteString& payload) {
  ByteString block(4);
  SetU16(block, 0, static_cast<std::uint16_t>(4 + payload.size()));
  SetI16(block, 2, type);
  Append(block, payload);
  return block;
}

ByteString RawUnit(std::uint16_t kind, std::uint16_t headLength, const std::vector<ByteString>& blocks) {
  ByteString unit(headLength < 4 ? 4 : headLength, 0);
  SetU16(unit, 0, headLength);
  SetU16(unit, 2, kind);
  for (const ByteString& block : blocks) Append(unit, block);
  Append(unit, EndUnit());
  return unit;
}

ByteString BlkUnit(const std::string& name) {
  ByteString unit = RawUnit(2, 126);
  SetFileText(unit, 30, 64, name);
  return unit;
}

ByteString LineUnit(double x1, double y1, double x2, double y2) {
  ByteString unit = RawUnit(0, 32, {PointBlock(1, x1, y1), PointBlock(2, x2, y2)});
  SetF64(unit, 18, 0.25);  // line width
  return unit;
}

ByteString InsUnit(const std::string& name) {
  ByteString unit = RawUnit(3, 206);
  SetText(unit, 30, 64, "*");
  SetFileText(unit, 94, 64, name);
  SetF64(unit, 158, 1.0);  // identity placement
  SetF64(unit, 182, 1.0);
  return unit;
}

ByteString BuildLibrary(const Library& library) {
  ByteString file(library::kHeadSize, 0);
  SetIdentification(file, library.release3 ? FileKind::Release3Library : FileKind::Release2Library);
  SetU16(file, head::kHeadLength, static_cast<std::uint16_t>(library::kHeadSize));
  SetFileText(file, head::kTitle, head::kShortText, library.info.title);
  SetFileText(file, head::kSubject, head::kShortText, library.info.subject);
  SetFileText(file, head::kAuthor, head::kShortText, library.info.author);
  SetFileText(file, head::kCreated, head::kShortText, library.info.created);
  SetFileText(file, head::kLastAuthor, head::kShortText, library.info.lastAuthor);
  SetFileText(file, head::kLastChange, head::kShortText, library.info.lastChange);
  SetFileText(file, head::kComment, head::kCommentSize, library.info.comment);
  SetF64(file, library::kValues, library.value1);
  SetF64(file, library::kValues + 8, library.value2);

  for (const LibraryDataBlock& block : library.data) Append(file, DataBlock(block.type, block.payload));
  Append(file, EndUnit());
  for (const LibrarySymbol& symbol : library.symbols) {
    Append(file, BlkUnit(symbol.name));
    for (const ByteString& unit : symbol.units) Append(file, unit);
    Append(file, EndUnit());
  }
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
