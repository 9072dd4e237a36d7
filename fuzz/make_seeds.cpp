// Writes the seeds of the fuzz targets: kw_make_seeds FOLDER (the fuzz/
// folder) writes FOLDER/corpus/<target>/ with small valid sources of each
// program and FOLDER/refused/<target>/ with faulty ones: heads cut short,
// wrong identifications, record sizes out of bounds, broken unit framing,
// VEK paths without their end tag, DXF texts cut short or with an incomplete
// entity. The test suite replays the faulty ones
// and requires each to be refused with one message and no target.
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "formats/byte_fields.h"
#include "testkit/body_builder.h"
#include "testkit/dimensioned_plan.h"
#include "testkit/drawing_builder.h"
#include "testkit/legacy_builder.h"
#include "testkit/library_builder.h"
#include "testkit/temp_folder.h"
#include "testkit/vek_builder.h"

namespace {

using namespace kw::testkit;

// create_directories does nothing for a folder that already exists, so Write can be called once
// per seed, and the first seed of a target makes its subfolder.
void Write(const std::string& folder, const std::string& target, const std::string& name, const ByteString& bytes) {
  std::filesystem::create_directories(folder + "/" + target);
  WriteFileBytes(folder + "/" + target + "/" + name, bytes);
}

// Works on a copy. resize pads with zero bytes when size exceeds the length, so the result is a
// cut only when size is smaller.
ByteString Cut(ByteString bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// Starts from a valid empty release-2 drawing and overrides only the identification and the layer
// count field, so each faulty seed differs from a valid drawing in one place. Passing {} leaves
// the layer count field unset.
ByteString Release2DrawingWith(std::string identification, std::optional<std::int16_t> layerCount) {
  Release2Drawing drawing = MakeRelease2({}, EmptyBody());
  drawing.identification = std::move(identification);
  drawing.layerCountField = layerCount;
  return BuildK2gDrawing(drawing);
}

// A release-3 library whose block section holds these units and its end.
ByteString Release3LibraryOfUnits(const std::vector<ByteString>& units) {
  Library library;
  library.release3 = true;
  ByteString file = BuildLibrary(library);
  file.resize(file.size() - 4);  // the block section's end unit comes last
  // The units go where the end unit stood, and a fresh end unit follows. The library keeps its
  // framing, and the fault lies only in the given units.
  for (const ByteString& unit : units) file.insert(file.end(), unit.begin(), unit.end());
  const ByteString end = EndUnit();
  file.insert(file.end(), end.begin(), end.end());
  return file;
}

// A valid line whose record size field is overwritten. The callers below set it to 89, -126 and 0.
LegacyObject LineOfRecordSize(std::int32_t recordSize) {
  LegacyObject line = LegacyLine(0, 0, 1, 1);
  line.recordSizeField = recordSize;
  return line;
}

// totalLength, when given, overwrites the drawing's total length field; the object-beyond-the-file
// seed sets it to 796 + 2 × 126 = 1048.
ByteString LegacyDrawingOf(std::string_view identification, std::vector<LegacyObject> objects,
                           std::optional<std::int32_t> totalLength = {}) {
  LegacyDrawing drawing;
  drawing.identification = std::string(identification);
  drawing.objects = std::move(objects);
  drawing.totalLengthField = totalLength;
  return BuildLegacyDrawing(drawing);
}

ByteString LegacyLibraryOf(std::string_view identification, std::vector<LegacySymbol> symbols) {
  LegacyLibrary library;
  library.identification = std::string(identification);
  library.symbols = std::move(symbols);
  return BuildLegacyLibrary(library);
}

// "PathWithoutEndTag" as "path-without-end-tag".
std::string KebabCase(const std::string& name) {
  std::string kebab;
  for (const char c : name) {
    // No dash before the first capital, since kebab is still empty there. "PathWithoutEndTag"
    // becomes "path-without-end-tag". Digits get no dash, so "VersionMarkEndingIn2" becomes
    // "version-mark-ending-in2".
    if (std::isupper(static_cast<unsigned char>(c)) && !kebab.empty()) kebab += '-';
    kebab += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return kebab;
}

void WriteFaultyVekFiles(const std::string& folder) {
  const std::set<std::string> chosen{"HeadCutShort",     "VersionMarkEndingIn2", "RecordCutShortByTheEnd",
                                     "RecordLongerThanTheBuffer", "LineWithOnlyOnePoint", "PathWithoutEndTag",
                                     "PathWithTagKind5", "ArcWhoseChordIsAPoint"};
  // The unconvertible sources are moved onto the end of the faulty list. Only names in chosen are
  // written, and a chosen name found in neither list writes nothing.
  std::vector<NamedVekFile> files = FaultyVekSources();
  for (NamedVekFile& file : UnconvertibleVekSources()) files.push_back(std::move(file));
  for (const NamedVekFile& file : files)
    if (chosen.contains(file.name)) Write(folder, "vekmpg", KebabCase(file.name) + ".vek", file.bytes);
}

// A valid object with two point blocks, at (0, 0) and (10, 5). It serves in OBJECT sections,
// inside the block "Tür", and as the misplaced unit of object-in-geometry.
ObjectDescription LineObject() {
  return {.name = "Linie", .type = 0, .head = {}, .blocks = {PointBlock(1, 0, 0), PointBlock(2, 10, 5)}};
}

// A release-3 drawing whose OBJECT section holds these objects.
ByteString Release3DrawingOf(const std::vector<ObjectDescription>& objects) {
  DrawingBody body;
  for (const ObjectDescription& object : objects) body.objects.push_back(ObjectUnit(object));
  K3gDrawing drawing;
  drawing.body = BuildBody(body);
  return BuildK3gDrawing(drawing);
}

using DxfPairs = std::vector<std::pair<int, std::string>>;

// DXF text from group codes and values, every line ended by CR LF.
ByteString DxfText(const DxfPairs& pairs) {
  // Each pair gives two lines: {0, "LINE"} becomes "0\r\nLINE\r\n".
  std::string text;
  for (const auto& [code, value] : pairs) text += std::to_string(code) + "\r\n" + value + "\r\n";
  return ByteString(text.begin(), text.end());
}

// An ENTITIES section holding these pairs, after a HEADER, and the end.
ByteString DxfEntities(const DxfPairs& entities) {
  // Every entity seed shares this HEADER and closing, so the seeds differ only in the pairs
  // between.
  DxfPairs pairs = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {0, "ENDSEC"},
                    {0, "SECTION"}, {2, "ENTITIES"}};
  pairs.insert(pairs.end(), entities.begin(), entities.end());
  pairs.insert(pairs.end(), {{0, "ENDSEC"}, {0, "EOF"}});
  return DxfText(pairs);
}

// Holds only a TABLES section: an LTYPE table with one entry and a LAYER table of two layers, the
// first naming that line type.
const DxfPairs kDxfTables = {
    {0, "SECTION"}, {2, "TABLES"},
    {0, "TABLE"}, {2, "LTYPE"}, {70, "1"},
    {0, "LTYPE"}, {2, "STRICH"}, {70, "64"}, {3, "Strich"}, {72, "65"}, {73, "2"}, {40, "15"}, {49, "10"}, {49, "-5"},
    {0, "ENDTAB"},
    {0, "TABLE"}, {2, "LAYER"}, {70, "2"},
    {0, "LAYER"}, {2, "WAND"}, {70, "0"}, {62, "1"}, {6, "STRICH"},
    {0, "LAYER"}, {2, "0"}, {70, "1"}, {62, "-3"}, {6, "CONTINUOUS"},
    {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "EOF"}};

// Defines the block TUER with one attribute definition and one line. The insertion seed below
// names TUER too, but it carries no BLOCKS section of its own.
const DxfPairs kDxfBlock = {
    {0, "SECTION"}, {2, "BLOCKS"},
    {0, "BLOCK"}, {8, "0"}, {2, "TUER"}, {70, "2"}, {10, "1"}, {20, "2"},
    {0, "ATTDEF"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, "x"}, {2, "NR"}, {3, "Nummer"},
    {0, "LINE"}, {8, "0"}, {10, "1"}, {20, "2"}, {11, "3"}, {21, "2"},
    {0, "ENDBLK"}, {8, "0"}, {0, "ENDSEC"}, {0, "EOF"}};

// One small source per simple entity, a text, a polyline with arc pieces, a
// polygon mesh, an insertion array with attributes and a dimension, and one
// with tables and one with a block.
void WriteDxfSeeds(const std::string& folder) {
  const std::vector<std::pair<std::string, DxfPairs>> entities = {
      {"line", {{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "10"}, {21, "5"}}},
      {"3dline", {{0, "3DLINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "1"}, {11, "10"}, {21, "5"}, {31, "1"}}},
      {"circle", {{0, "CIRCLE"}, {8, "0"}, {62, "1"}, {10, "5"}, {20, "5"}, {40, "2"}}},
      {"arc", {{0, "ARC"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "10"}, {50, "0"}, {51, "90"}}},
      {"solid", {{0, "SOLID"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {12, "0"}, {22, "1"}}},
      {"trace",
       {{0, "TRACE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {12, "0"}, {22, "1"}, {13, "1"}, {23, "1"}}},
      {"3dface",
       {{0, "3DFACE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {12, "0"}, {22, "1"}, {13, "1"}, {23, "1"}}},
      {"point", {{0, "POINT"}, {8, "0"}, {10, "7"}, {20, "8"}}},
      {"text",
       {{0, "TEXT"}, {8, "0"}, {10, "1"}, {20, "2"}, {40, "2.5"}, {1, "\x81" "ber 20%%d %%c50 %%153 ^ 100%%%"},
        {41, "0.8"}, {50, "30"}, {51, "75"}, {71, "6"}}},
      {"polyline",
       {{0, "POLYLINE"}, {8, "0"}, {66, "1"}, {70, "1"}, {40, "0.5"}, {0, "VERTEX"}, {8, "0"}, {10, "0"}, {20, "0"},
        {42, "1"}, {0, "VERTEX"}, {8, "0"}, {10, "10"}, {20, "0"}, {0, "VERTEX"}, {8, "0"}, {10, "10"}, {20, "5"},
        {42, "-0.5"}, {70, "1"}, {0, "SEQEND"}, {8, "0"}}},
      {"polygon-mesh",
       {{0, "POLYLINE"}, {8, "0"}, {66, "1"}, {70, "16"}, {71, "2"}, {72, "2"}, {0, "VERTEX"}, {8, "0"}, {10, "0"},
        {20, "0"}, {70, "64"}, {0, "VERTEX"}, {8, "0"}, {10, "0"}, {20, "1"}, {70, "64"}, {0, "VERTEX"}, {8, "0"},
        {10, "1"}, {20, "0"}, {70, "64"}, {0, "VERTEX"}, {8, "0"}, {10, "1"}, {20, "1"}, {70, "64"}, {0, "SEQEND"},
        {8, "0"}}},
      {"insert-array-with-attributes",
       {{0, "INSERT"}, {8, "0"}, {66, "1"}, {2, "TUER"}, {10, "5"}, {20, "5"}, {41, "2"}, {42, "1"}, {50, "90"},
        {70, "3"}, {71, "2"}, {44, "10"}, {45, "20"},
        {0, "ATTRIB"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, "17"}, {2, "NR"},
        {0, "SEQEND"}, {8, "0"}}},
      {"dimension", {{0, "DIMENSION"}, {8, "0"}, {2, "*D1"}, {10, "0"}, {20, "0"}, {12, "3"}, {22, "4"}, {70, "0"}}},
  };
  // Each entry becomes "<name>.dxf" in the dxfk3g corpus, wrapped by DxfEntities.
  for (const auto& [name, pairs] : entities) Write(folder, "dxfk3g", name + ".dxf", DxfEntities(pairs));
  Write(folder, "dxfk3g", "tables.dxf", DxfText(kDxfTables));
  Write(folder, "dxfk3g", "block-with-attribute-definition.dxf", DxfText(kDxfBlock));
}

// Sources DXFK3G refuses: the end before 0 / EOF, a group code that is no
// number, a line of 256 characters, a HEADER not ended, an incomplete LINE,
// an insertion array larger than any disk.
void WriteFaultyDxfSources(const std::string& folder) {
  const ByteString line = DxfEntities({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "10"}, {21, "5"}});
  // The last pair is "0\r\nEOF\r\n". Cutting 5 bytes removes exactly "EOF\r\n", so the file ends
  // on the group code 0 with no value.
  Write(folder, "dxfk3g", "cut-before-eof.dxf", Cut(line, line.size() - 5));
  ByteString notNumber = DxfText({{0, "SECTION"}, {2, "ENTITIES"}});
  // "x1" stands where a group code belongs, right after the ENTITIES section opens.
  const std::string bad = "x1\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
  notNumber.insert(notNumber.end(), bad.begin(), bad.end());
  Write(folder, "dxfk3g", "group-code-not-a-number.dxf", notNumber);
  Write(folder, "dxfk3g", "line-of-256-characters.dxf",
        DxfEntities({{0, "POINT"}, {8, std::string(256, 'L')}, {10, "7"}, {20, "8"}}));
  // A LINE entity comes where the HEADER's ENDSEC belongs, and EOF follows.
  Write(folder, "dxfk3g", "header-not-ended.dxf",
        DxfText({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {0, "LINE"}, {0, "EOF"}}));
  // The LINE ends after its start point: the 11 and 21 groups are missing.
  Write(folder, "dxfk3g", "line-without-end-point.dxf", DxfEntities({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}}));
  // About 200 GB of copies asked for by 150 bytes: refused once the output
  // budget is spent, as on a full disk.
  Write(folder, "dxfk3g", "insert-array-beyond-the-disk.dxf",
        DxfEntities({{0, "INSERT"}, {8, "0"}, {2, "TUER"}, {10, "0"}, {20, "0"}, {70, "32767"}, {71, "32767"}}));
}

// Sources every program of a target refuses, each for one fault.
void WriteFaultySources(const std::string& folder) {
  // A valid release-2 drawing. It is cut here, and it is also handed unchanged to K2LK3L and
  // K3GDXF, which must refuse it.
  const ByteString k2g = Release2DrawingWith("Kestrelwright KVG 2.01", {});
  Write(folder, "k2gk3g", "head-cut-short.k2g", Cut(k2g, 9949));
  Write(folder, "k2gk3g", "release-3-identification.k2g", Release2DrawingWith("Kestrelwright KVG 3.00", {}));
  // The layer count field is set to 301, then to -1, in two separate seeds.
  Write(folder, "k2gk3g", "layer-count-301.k2g", Release2DrawingWith("Kestrelwright KVG 2.01", 301));
  Write(folder, "k2gk3g", "layer-count-minus-one.k2g", Release2DrawingWith("Kestrelwright KVG 2.01", -1));

  Library release3;
  release3.release3 = true;
  // Library{} is a release-2 library. Its release-3 form and a release-2 drawing are the two
  // K2LK3L must refuse.
  Write(folder, "k2lk3l", "head-cut-short.k2l", Cut(BuildLibrary(Library{}), 681));
  Write(folder, "k2lk3l", "release-3-identification.k2l", BuildLibrary(release3));
  Write(folder, "k2lk3l", "drawing.k2l", k2g);

  ByteString headBeyondBuffer = RawUnit(2, 126);
  // The unit's first 16-bit field is overwritten with 65535, the largest value it can hold.
  kw::SetU16(headBeyondBuffer, 0, 65535);
  Write(folder, "k3ltxt", "release-2-identification.k3l", BuildLibrary(Library{}));
  Write(folder, "k3ltxt", "head-cut-short.k3l", Cut(BuildLibrary(SymbolLibrary(1, true)), 300));
  // A valid BLK unit comes first, so the fault is the raw unit after it.
  Write(folder, "k3ltxt", "unit-head-length-2.k3l", Release3LibraryOfUnits({BlkUnit("A"), RawUnit(0, 2)}));
  Write(folder, "k3ltxt", "unit-head-beyond-buffer.k3l", Release3LibraryOfUnits({headBeyondBuffer}));
  // A line unit stands with no BLK unit before it.
  Write(folder, "k3ltxt", "object-outside-a-symbol.k3l", Release3LibraryOfUnits({LineUnit(0, 0, 1, 1)}));
  Write(folder, "k3ltxt", "unknown-unit-kind.k3l", Release3LibraryOfUnits({RawUnit(7, 32)}));

  // The legacy_drawing target runs both KVGK2G and MPGK2G on every input, so each of these seeds
  // must be refused by both programs, whatever its extension.
  const ByteString oneLine = LegacyDrawingOf(kRelease1Drawing, {LegacyLine(0, 0, 1, 1)});
  Write(folder, "legacy_drawing", "head-cut-short.kvg", Cut(oneLine, 795));
  // Only the final byte is cut, so the head is whole and the last record is one byte short.
  Write(folder, "legacy_drawing", "record-cut-short.kvg", Cut(oneLine, oneLine.size() - 1));
  Write(folder, "legacy_drawing", "library-identification.kvg", LegacyDrawingOf(kRelease1Library, {}));
  Write(folder, "legacy_drawing", "record-size-89.kvg", LegacyDrawingOf(kRelease1Drawing, {LineOfRecordSize(89)}));
  Write(folder, "legacy_drawing", "record-size-negative.mpg", LegacyDrawingOf(kMpgDrawing, {LineOfRecordSize(-126)}));
  Write(folder, "legacy_drawing", "object-beyond-the-file.mpg",
        LegacyDrawingOf(kMpgDrawing, {LegacyLine(0, 0, 1, 1)}, 796 + 2 * 126));

  // The trailing field overrides the symbol's size with 199. The second symbol instead gives its
  // one line a record size of 0.
  LegacySymbol shortSymbol{1, "A", {}, {LegacyLine(0, 0, 1, 1)}, 199};
  LegacySymbol lineOfSizeZero{1, "A", {}, {LineOfRecordSize(0)}, {}};
  Write(folder, "kvlk2l", "head-cut-short.kvl", Cut(LegacyLibraryOf(kRelease1Library, {}), 735));
  Write(folder, "kvlk2l", "drawing-identification.kvl", LegacyLibraryOf(kRelease1Drawing, {}));
  Write(folder, "kvlk2l", "symbol-size-199.kvl", LegacyLibraryOf(kRelease1Library, {shortSymbol}));
  Write(folder, "kvlk2l", "object-size-0.kvl", LegacyLibraryOf(kRelease1Library, {lineOfSizeZero}));

  // The VEK seeds go to the vekmpg target, each named in kebab case.
  WriteFaultyVekFiles(folder);

  const ByteString drawing = Release3DrawingOf({});
  Write(folder, "k3gdxf", "head-cut-short.k3g", Cut(drawing, 685));
  Write(folder, "k3gdxf", "release-2-identification.k3g", k2g);
  // A drawing with one line, cut 20 bytes past the length of the empty drawing.
  Write(folder, "k3gdxf", "unit-cut-short.k3g", Cut(Release3DrawingOf({LineObject()}), drawing.size() + 20));
  DrawingBody misplaced;
  // The valid line object is put in the body's geometry list instead of its objects.
  misplaced.geometry = {ObjectUnit(LineObject())};
  K3gDrawing objectInGeometry;
  objectInGeometry.body = BuildBody(misplaced);
  Write(folder, "k3gdxf", "object-in-geometry.k3g", BuildK3gDrawing(objectInGeometry));

  WriteFaultyDxfSources(folder);
}

// Two symbols plus subject and comment texts; the flag chooses a release-2 or a release-3 library.
Library SmallLibrary(bool release3) {
  Library library = SymbolLibrary(2, release3);
  library.info.subject = "Thema";
  library.info.comment = "Kommentar";
  return library;
}

}  // namespace

int main(int argc, char** argv) {
  // Anything other than exactly one folder argument is a usage error, with exit code 2.
  if (argc != 2) {
    std::cerr << "usage: kw_make_seeds FOLDER\n";
    return 2;
  }
  // Valid seeds go under FOLDER/corpus, the faulty ones under FOLDER/refused.
  const std::string folder = std::string(argv[1]) + "/corpus";

  DrawingTables sparse;
  // Only pen 2 is set. One layer has an empty name and the number 0, between layers 1 and 5.
  sparse.pens[2] = {"Stift", {}, {}, 3};
  sparse.layers = {NamedLayer("Eins", 1), NamedLayer("", 0), NamedLayer("Fünf", 5)};
  Write(folder, "k2gk3g", "empty.k2g", BuildK2gDrawing(MakeRelease2({}, EmptyBody())));
  Write(folder, "k2gk3g", "sparse.k2g", BuildK2gDrawing(MakeRelease2(sparse, LineObjectsBody(2))));

  Write(folder, "k2lk3l", "empty.k2l", BuildLibrary(Library{}));
  Write(folder, "k2lk3l", "symbols.k2l", BuildLibrary(SmallLibrary(false)));

  Library shortBlock;
  shortBlock.release3 = true;
  // "Leer" is an empty symbol. "Einfügung" holds an INS unit naming it and a raw unit of kind 0
  // with a 32-byte head and one data block of type 110 holding 'A' and a zero.
  shortBlock.symbols = {{"Leer", {}}, {"Einfügung", {InsUnit("Leer"), RawUnit(0, 32, {DataBlock(110, {'A', 0})})}}};
  Write(folder, "k3ltxt", "symbols.k3l", BuildLibrary(SmallLibrary(true)));
  Write(folder, "k3ltxt", "units.k3l", BuildLibrary(shortBlock));
  LegacyDrawing drawing;
  drawing.info.title = "Alt";
  // One legacy drawing holds an object of each type the builder offers.
  drawing.objects = EveryLegacyObjectType();
  Write(folder, "legacy_drawing", "every-type.kvg", BuildLegacyDrawing(drawing));
  LegacyDrawing mpg;
  mpg.identification = "Kestrelwright MPG 1.00";
  mpg.objects = {LegacyLine(0, 0, 10, 10)};
  Write(folder, "legacy_drawing", "line.mpg", BuildLegacyDrawing(mpg));

  LegacyLibrary library;
  // The second symbol has no objects.
  library.symbols = {{7, "Ventil", {1, 2, 3, 4}, {LegacyLine(0, 0, 5, 5)}, {}}, {12, "Leer", {}, {}, {}}};
  Write(folder, "kvlk2l", "two-symbols.kvl", BuildLegacyLibrary(library));

  VekFile every;
  // One record for each accepted function, all in one file.
  for (const VekRecordSpec& record : EveryAcceptedFunction()) every.records.push_back(VekRecordBytes(record));
  Write(folder, "vekmpg", "every-function.vek", BuildVekFile(every));
  // A file with its head and no record. The format has no end mark, so the reader ends cleanly at
  // the end of the file.
  Write(folder, "vekmpg", "head-only.vek", BuildVekFile(VekFile{}));

  DrawingTables tables;
  tables.lines[3] = {"Strich", 2, 1, {{{200, 100}, {40, 100}}}};
  tables.layers = {NamedLayer("Wand", 1), NamedLayer("Achsen", 4)};
  DrawingBody body;
  body.blocks = {{.name = "Tür", .members = {ObjectUnit(LineObject())}}};
  // Besides the block "Tür", the OBJECT section holds every catalogue object.
  for (const ObjectDescription& object : CatalogueObjects()) body.objects.push_back(ObjectUnit(object));
  Write(folder, "k3gdxf", "every-type.k3g", BuildK3gDrawing(tables, BuildBody(body)));
  Write(folder, "k3gdxf", "empty.k3g", Release3DrawingOf({}));
  const Release2Drawing flat = DimensionedPlan();
  // The tables and body of a release-2 dimensioned plan are written as a release-3 drawing.
  Write(folder, "k3gdxf", "flat-with-dimensions.k3g", BuildK3gDrawing(flat.tables, flat.body));
  WriteDxfSeeds(folder);

  // The faulty sources go beside corpus, not inside it.
  WriteFaultySources(std::string(argv[1]) + "/refused");
  return 0;
}
