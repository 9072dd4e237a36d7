// DXFK3G: INSERT entities with their ATTRIB entities, arrays and SEQEND,
// and DIMENSION entities, imported through kwconv and read back as the INS
// units of the drawing, and the failures of malformed ones.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CONVERT/DXFK3G/settings_layout.h"
#include "dxfk3g_import_run.h"
#include "k3g_read_back.h"
#include "k3gdxf_export_run.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

using test::ReadBack;
using test::ReadUnit;
using testkit::TempFolder;
using Pairs = std::vector<std::pair<int, std::string>>;
using Values = std::vector<std::pair<std::string, std::string>>;

const DrawColor kGreen{0, 255, 0, 0};
const DrawColor kRed{255, 0, 0, 0};

// Millimetres, the DXF origin at (10, 20) on the sheet, colours passed on
// by layers or by blocks.
void WriteSettings(const TempFolder& folder, bool blockInheritance) {
  SettingsBlock settings = dxfk3g::DefaultSettings();
  dxfk3g::SetDxfUnit(settings.Data(), dxfk3g::kMillimetres);
  dxfk3g::SetOriginOffset(settings.Data(), 10.0, 20.0);
  dxfk3g::SetBlockInheritance(settings.Data(),
                              blockInheritance ? dxfk3g::kThroughBlocks : dxfk3g::kThroughLayers);
  const ConstBytes data = settings.Data();
  testkit::WriteFileBytes(folder / "DXFK3G.INF", std::vector<std::uint8_t>(data.begin(), data.end()));
}

// Line type P; layer "0" green with line type P, layer WAND red; block B
// with an attribute definition and a line, block *D1 with a line; then
// `entities` in the ENTITIES section.
Pairs Drawing(const Pairs& entities) {
  Pairs pairs = {
      {0, "SECTION"}, {2, "TABLES"},
      {0, "TABLE"}, {2, "LTYPE"}, {70, "1"}, {0, "LTYPE"}, {2, "P"}, {73, "0"}, {0, "ENDTAB"},
      {0, "TABLE"}, {2, "LAYER"}, {70, "2"},
      {0, "LAYER"}, {2, "0"}, {70, "0"}, {62, "3"}, {6, "P"},
      {0, "LAYER"}, {2, "WAND"}, {70, "0"}, {62, "1"}, {6, "CONTINUOUS"}, {0, "ENDTAB"},
      {0, "ENDSEC"},
      {0, "SECTION"}, {2, "BLOCKS"},
      {0, "BLOCK"}, {8, "0"}, {2, "B"}, {70, "2"}, {10, "0"}, {20, "0"},
      {0, "ATTDEF"}, {8, "0"}, {2, "NR"}, {3, "Nummer"}, {1, ""},
      {0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"},
      {0, "ENDBLK"},
      {0, "BLOCK"}, {8, "0"}, {2, "*D1"}, {70, "1"}, {10, "0"}, {20, "0"},
      {0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "5"}, {21, "0"},
      {0, "ENDBLK"},
      {0, "ENDSEC"},
      {0, "SECTION"}, {2, "ENTITIES"}};
  pairs.insert(pairs.end(), entities.begin(), entities.end());
  pairs.insert(pairs.end(), {{0, "ENDSEC"}, {0, "EOF"}});
  return pairs;
}

ReadBack ImportDrawing(const TempFolder& folder, const Pairs& entities, bool blockInheritance = false) {
  WriteSettings(folder, blockInheritance);
  test::WriteText(folder / "plan.dxf", test::Dxf(Drawing(entities)));
  const test::KwconvRun run = test::Import(folder, folder / "plan.dxf", folder / "plan.k3g");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  ReadBack drawing = test::ReadDrawing(folder / "plan.k3g");
  EXPECT_TRUE(drawing.complete);
  return drawing;
}

// The units of the OBJECT section.
std::vector<const ReadUnit*> Objects(const ReadBack& drawing) {
  std::vector<const ReadUnit*> objects;
  for (const ReadUnit& unit : drawing.units)
    if (unit.item == BodyItem::Object) objects.push_back(&unit);
  return objects;
}

bool IsInsertion(const ReadUnit& unit) {
  return GetU16(unit.head, kUnitKind) == static_cast<std::uint16_t>(UnitKind::Ins);
}

std::string InsertedBlock(const ReadUnit& unit) { return GetText(unit.head, kInsName, kInsNameSize); }

std::array<double, 6> Placement(const ReadUnit& unit) {
  std::array<double, 6> t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = GetF64(unit.head, kInsPlacement + 8 * i);
  return t;
}

void ExpectPlacement(const ReadUnit& unit, const std::array<double, 6>& expected, const std::string& what) {
  const std::array<double, 6> t = Placement(unit);
  for (std::size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i], expected[i], 1e-9) << what << " t" << i;
}

// A POINT after the entity under test shows that the item after it (after
// its SEQEND) is read as the next entity.
const Pairs kPointAfter = {{0, "POINT"}, {8, "0"}, {10, "1"}, {20, "1"}};

Pairs Concat(std::vector<Pairs> parts) {
  Pairs all;
  for (const Pairs& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Three columns 10 apart and two rows 4 apart, scaled by (2, 3) and turned
// by 90 degrees, at (5, 7): the column vector becomes (0, 10), the row
// vector (-4, 0). Rows are written one after the other.
TEST(DxfImportInsert, ArrayCopiesEachCarryEveryAttribute) {
  TempFolder folder;
  const ReadBack drawing = ImportDrawing(
      folder, Concat({{{0, "INSERT"}, {8, "0"}, {66, "1"}, {2, "B"}, {10, "5"}, {20, "7"}, {41, "2"}, {42, "3"},
                       {50, "90"}, {44, "10"}, {45, "4"}, {70, "3"}, {71, "2"},
                       {0, "ATTRIB"}, {8, "0"}, {10, "5"}, {20, "7"}, {40, "1"}, {1, "12"}, {2, "NR"}, {70, "0"},
                       {0, "ATTRIB"}, {8, "0"}, {1, "Flur"}, {2, "RAUM"},
                       {0, "SEQEND"}, {8, "0"}},
                      kPointAfter}));
  const std::vector<const ReadUnit*> objects = Objects(drawing);
  ASSERT_EQ(objects.size(), 7u);
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      const ReadUnit& copy = *objects[static_cast<std::size_t>(3 * row + column)];
      const std::string what = "row " + std::to_string(row) + " column " + std::to_string(column);
      ASSERT_TRUE(IsInsertion(copy)) << what;
      EXPECT_EQ(InsertedBlock(copy), "B") << what;
      ExpectPlacement(copy, {0.0, 2.0, -3.0, 0.0, 15.0 - 4.0 * row, 27.0 + 10.0 * column}, what);
      EXPECT_EQ(copy.attributeValues, (Values{{"NR", "12"}, {"RAUM", "Flur"}})) << what;
    }
  }
  EXPECT_EQ(objects[6]->type, 41);
}

// Whether attributes follow is told by group 66 alone; a count of 0 or
// less writes nothing, after the attributes were read all the same.
TEST(DxfImportInsert, AttributesFollowOnlyWhenFlaggedAndEmptyArraysWriteNothing) {
  struct Case {
    const char* what;
    Pairs entities;
    std::size_t insertions;
    Values values;
  };
  const Pairs insert = {{0, "INSERT"}, {8, "0"}, {2, "B"}, {10, "0"}, {20, "0"}};
  const Pairs attribute = {{0, "ATTRIB"}, {2, "NR"}, {1, "7"}};
  const Pairs seqend = {{0, "SEQEND"}};
  const std::vector<Case> cases = {
      {"flagged, no ATTRIB before SEQEND", Concat({insert, {{66, "1"}}, seqend, kPointAfter}), 1, {}},
      {"66 = 0 and no SEQEND", Concat({insert, {{66, "0"}}, kPointAfter}), 1, {}},
      {"no 66: ATTRIB and SEQEND passed over", Concat({insert, attribute, seqend, kPointAfter}), 1, {}},
      {"no 70 and 71: one copy", Concat({insert, {{66, "1"}}, attribute, seqend, kPointAfter}), 1, {{"NR", "7"}}},
      {"no columns", Concat({insert, {{70, "0"}, {66, "1"}}, attribute, seqend, kPointAfter}), 0, {}},
      {"negative rows", Concat({insert, {{70, "2"}, {71, "-1"}, {66, "1"}}, attribute, seqend, kPointAfter}), 0, {}},
      {"2 columns, 1 row", Concat({insert, {{70, "2"}, {71, "1"}}, kPointAfter}), 2, {}},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const ReadBack drawing = ImportDrawing(folder, c.entities);
    const std::vector<const ReadUnit*> objects = Objects(drawing);
    ASSERT_EQ(objects.size(), c.insertions + 1) << c.what;
    for (std::size_t i = 0; i < c.insertions; ++i) {
      EXPECT_TRUE(IsInsertion(*objects[i])) << c.what;
      EXPECT_EQ(objects[i]->attributeValues, c.values) << c.what;
    }
    EXPECT_EQ(objects.back()->type, 41) << c.what;
  }
}

// The list keeps at most 200 blocks, and fewer than 50000 bytes: a block
// that would bring it to 50000 bytes or more is dropped, a shorter one
// after it is still kept. Neither limit fails the import, and the unit at
// the byte limit is one the exporter reads.
TEST(DxfImportInsert, AttributeListKeeps200BlocksAndFewerThan50000Bytes) {
  struct Case {
    const char* what;
    std::vector<std::string> texts;  // one ATTRIB each
    std::size_t kept;
    std::size_t lastKeptLength;
  };
  std::vector<std::string> many(201, "v");
  many.back() = "last";
  // A text of 248 characters makes a block of 286 bytes, 198 one of 236,
  // 196 one of 234, one character one of 38.
  std::vector<std::string> large(174, std::string(248, 'a'));  // 49764 bytes
  large.push_back(std::string(198, 'b'));  // would make exactly 50000: dropped
  large.push_back(std::string(196, 'c'));  // makes 49998: kept
  large.push_back("d");                    // would make 50036: dropped
  const std::vector<Case> cases = {
      {"201 blocks", many, 200, 1},
      {"50000 bytes", large, 175, 196},
  };
  for (const Case& c : cases) {
    Pairs entities = {{0, "INSERT"}, {8, "0"}, {2, "B"}, {10, "0"}, {20, "0"}, {66, "1"}};
    for (std::size_t i = 0; i < c.texts.size(); ++i)
      entities.insert(entities.end(), {{0, "ATTRIB"}, {2, "T" + std::to_string(i)}, {1, c.texts[i]}});
    entities.insert(entities.end(), {{0, "SEQEND"}});
    TempFolder folder;
    const ReadBack drawing = ImportDrawing(folder, Concat({entities, kPointAfter}));
    const std::vector<const ReadUnit*> objects = Objects(drawing);
    ASSERT_EQ(objects.size(), 2u) << c.what;
    const Values& values = objects[0]->attributeValues;
    ASSERT_EQ(values.size(), c.kept) << c.what;
    EXPECT_EQ(values.front().first, "T0") << c.what;
    EXPECT_EQ(values.back().second.size(), c.lastKeptLength) << c.what;

    TempFolder exportFolder;
    const test::Export exported = test::ExportDrawing(exportFolder, testkit::ReadFileBytes(folder / "plan.k3g"));
    EXPECT_EQ(exported.run.exitCode, 0) << c.what << ": " << exported.run.errors;
  }
}

TEST(DxfImportInsert, MalformedInsertsAndDimensionsFailWithTheirStatus) {
  struct Case {
    const char* what;
    Pairs entities;
    int status;
    long line;
  };
  const Pairs insert = {{0, "INSERT"}, {8, "0"}, {2, "B"}, {10, "0"}, {20, "0"}, {66, "1"}};
  const std::vector<Case> cases = {
      {"insert without y", {{0, "INSERT"}, {8, "0"}, {2, "B"}, {10, "1"}}, 1010, 14},
      {"insert without block name", {{0, "INSERT"}, {8, "0"}, {10, "1"}, {20, "1"}}, 1010, 14},
      {"attributes ended by another entity", Concat({insert, {{0, "ATTRIB"}, {2, "T"}, {1, "v"}}, kPointAfter}),
       1011, 24},
      {"flagged attributes at the section's end", insert, 1011, 18},
      {"attribute without value", Concat({insert, {{0, "ATTRIB"}, {2, "T"}, {0, "SEQEND"}}}), 1117, 22},
      {"attribute without tag", Concat({insert, {{0, "ATTRIB"}, {1, "v"}, {0, "SEQEND"}}}), 1117, 22},
      {"dimension without block name", {{0, "DIMENSION"}, {8, "0"}, {12, "1"}, {22, "1"}}, 1012, 14},
      {"dimension without layer", {{0, "DIMENSION"}, {2, "*D1"}}, 1012, 10},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    Pairs pairs = {{0, "SECTION"}, {2, "ENTITIES"}};
    pairs.insert(pairs.end(), c.entities.begin(), c.entities.end());
    pairs.insert(pairs.end(), {{0, "ENDSEC"}, {0, "EOF"}});
    test::WriteText(folder / "plan.dxf", test::Dxf(pairs));
    const test::KwconvRun run = test::Import(folder, folder / "plan.dxf", folder / "plan.k3g");
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_EQ(run.errors, "Konvertierung fehlerhaft abgebrochen!\nFehlerstatus: " + std::to_string(c.status) +
                              "\nLetzte gelesene Zeile: " + std::to_string(c.line) + "\n")
        << c.what;
  }
}

// The colour of group 62 counts only where blocks pass on their colour;
// the line type follows the rules of every entity; the flags are 0x6C
// whatever the groups.
TEST(DxfImportInsert, HeadTakesColourOnlyWithInheritanceThroughBlocks) {
  struct Case {
    const char* what;
    bool blockInheritance;
    Pairs groups;
    DrawColor colour;
    std::int16_t lineStyle;
  };
  const std::vector<Case> cases = {
      {"layers pass on, colour 1", false, {{62, "1"}}, kGreen, 1},
      {"blocks pass on, colour 1", true, {{62, "1"}}, kRed, 1},
      {"blocks pass on, colour 0", true, {{62, "0"}}, kGreen, 1},
      {"blocks pass on, no colour", true, {}, kGreen, 1},
      {"layers pass on, BYBLOCK", false, {{6, "BYBLOCK"}}, kGreen, 0},
      {"blocks pass on, BYBLOCK", true, {{6, "BYBLOCK"}}, kGreen, 1},
  };
  for (const Case& c : cases) {
    for (const char* keyword : {"INSERT", "DIMENSION"}) {
      const std::string what = std::string(keyword) + ", " + c.what;
      TempFolder folder;
      const ReadBack drawing = ImportDrawing(
          folder, Concat({{{0, keyword}, {8, "0"}, {2, "B"}, {10, "0"}, {20, "0"}}, c.groups}), c.blockInheritance);
      const std::vector<const ReadUnit*> objects = Objects(drawing);
      ASSERT_EQ(objects.size(), 1u) << what;
      const AttributeHead& head = objects[0]->attributes;
      EXPECT_EQ(head.flags, 0x6C) << what;
      EXPECT_EQ(head.attributes.lineColor, c.colour) << what;
      EXPECT_EQ(head.attributes.fillColor, c.colour) << what;
      EXPECT_EQ(head.attributes.lineStyle, c.lineStyle) << what;
      EXPECT_EQ(head.layer, 1) << what;
    }
  }
}

// Every byte of an INS head: its length and kind, the attribute head, the
// library "*", the block name cut to 63 characters, the placement.
TEST(DxfImportInsert, HeadBytes) {
  TempFolder folder;
  const std::string name(70, 'N');
  const ReadBack drawing = ImportDrawing(folder, {{0, "INSERT"}, {8, "WAND"}, {2, name}, {10, "1"}, {20, "2"}});
  const std::vector<const ReadUnit*> objects = Objects(drawing);
  ASSERT_EQ(objects.size(), 1u);
  const ReadUnit& unit = *objects[0];
  ASSERT_EQ(unit.head.size(), kInsHeadSize);
  EXPECT_EQ(GetU16(unit.head, kUnitHeadLength), kInsHeadSize);
  EXPECT_EQ(GetU16(unit.head, kUnitKind), static_cast<std::uint16_t>(UnitKind::Ins));
  std::vector<std::uint8_t> attributes(AttributeHead::kSize);
  AttributeHead{.flags = 0x6C,
                .pen = 0,
                .attributes = {.fillMode = 0, .fillColor = kRed, .lineColor = kRed, .lineWidth = 0.0, .lineStyle = 0},
                .layer = 2}
      .WriteTo(attributes, 0);
  EXPECT_EQ(std::vector<std::uint8_t>(unit.head.begin() + kUnitAttributes,
                                      unit.head.begin() + kUnitAttributes + AttributeHead::kSize),
            attributes);
  std::vector<std::uint8_t> source(kInsNameSize, 0);
  source[0] = '*';
  EXPECT_EQ(std::vector<std::uint8_t>(unit.head.begin() + kInsSource, unit.head.begin() + kInsName), source);
  std::vector<std::uint8_t> cutName(kInsNameSize, 'N');
  cutName.back() = 0;
  EXPECT_EQ(std::vector<std::uint8_t>(unit.head.begin() + kInsName, unit.head.begin() + kInsPlacement), cutName);
  EXPECT_EQ(Placement(unit), (std::array<double, 6>{1.0, 0.0, 0.0, 1.0, 11.0, 22.0}));
  EXPECT_TRUE(unit.blockTypes.empty());
}

// A DIMENSION is its picture block placed at (12, 22), or at the origin
// of the DXF drawing without them; scale and turn groups are not its own.
TEST(DxfImportInsert, DimensionInsertsItsPictureBlock) {
  TempFolder folder;
  const ReadBack drawing = ImportDrawing(
      folder, {{0, "DIMENSION"}, {8, "0"}, {2, "*D1"}, {12, "3"}, {22, "4"}, {41, "2"}, {50, "30"}, {70, "2"},
               {0, "DIMENSION"}, {8, "0"}, {2, "*D1"}, {10, "5"}, {20, "5"}, {66, "1"},
               {0, "POINT"}, {8, "0"}, {10, "1"}, {20, "1"}});
  const std::vector<const ReadUnit*> objects = Objects(drawing);
  ASSERT_EQ(objects.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(IsInsertion(*objects[i])) << i;
    EXPECT_EQ(InsertedBlock(*objects[i]), "*D1") << i;
    EXPECT_TRUE(objects[i]->blockTypes.empty()) << i;
  }
  EXPECT_EQ(Placement(*objects[0]), (std::array<double, 6>{1.0, 0.0, 0.0, 1.0, 13.0, 24.0}));
  EXPECT_EQ(Placement(*objects[1]), (std::array<double, 6>{1.0, 0.0, 0.0, 1.0, 10.0, 20.0}));
  EXPECT_EQ(objects[2]->type, 41);
}

// Blocks holding inserts, inserts with attributes, an array and a
// dimension, imported and exported again as DXF.
TEST(DxfImportInsert, ImportedInsertsAndDimensionsExport) {
  TempFolder folder;
  WriteSettings(folder, false);
  test::WriteText(
      folder / "plan.dxf",
      test::Dxf({{0, "SECTION"}, {2, "BLOCKS"},
                 {0, "BLOCK"}, {8, "0"}, {2, "C"}, {10, "0"}, {20, "0"},
                 {0, "CIRCLE"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"},
                 {0, "ENDBLK"},
                 {0, "BLOCK"}, {8, "0"}, {2, "B"}, {70, "2"}, {10, "0"}, {20, "0"},
                 {0, "ATTDEF"}, {8, "0"}, {2, "NR"}, {3, "Nummer"}, {1, ""},
                 {0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"},
                 {0, "INSERT"}, {8, "0"}, {2, "C"}, {10, "2"}, {20, "0"},
                 {0, "ENDBLK"},
                 {0, "BLOCK"}, {8, "0"}, {2, "*D1"}, {70, "1"}, {10, "0"}, {20, "0"},
                 {0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "5"}, {21, "0"},
                 {0, "DIMENSION"}, {8, "0"}, {2, "C"},
                 {0, "ENDBLK"},
                 {0, "ENDSEC"},
                 {0, "SECTION"}, {2, "ENTITIES"},
                 {0, "INSERT"}, {8, "0"}, {66, "1"}, {2, "B"}, {10, "5"}, {20, "5"}, {50, "45"},
                 {0, "ATTRIB"}, {8, "0"}, {2, "NR"}, {1, "17"},
                 {0, "SEQEND"},
                 {0, "INSERT"}, {8, "0"}, {2, "B"}, {10, "0"}, {20, "0"}, {70, "2"}, {71, "2"}, {44, "3"},
                 {45, "3"},
                 {0, "DIMENSION"}, {8, "0"}, {2, "*D1"}, {12, "1"}, {22, "1"},
                 {0, "ENDSEC"}, {0, "EOF"}}));
  const test::KwconvRun run = test::Import(folder, folder / "plan.dxf", folder / "plan.k3g");
  ASSERT_EQ(run.exitCode, 0) << run.errors;

  TempFolder exportFolder;
  const test::Export exported = test::ExportDrawing(exportFolder, testkit::ReadFileBytes(folder / "plan.k3g"));
  ASSERT_EQ(exported.run.exitCode, 0) << exported.run.errors;
  const auto count = [&](const std::string& entity) {
    std::size_t found = 0;
    for (std::size_t at = exported.dxf.find("\n0\r\n" + entity + "\r\n"); at != std::string::npos;
         at = exported.dxf.find("\n0\r\n" + entity + "\r\n", at + 1))
      ++found;
    return found;
  };
  // An insert and a dimension in the blocks; an insert, four copies and a
  // dimension among the entities.
  EXPECT_EQ(count("INSERT"), 8u);
  EXPECT_EQ(count("ATTRIB"), 1u);
}

}  // namespace
}  // namespace kw
