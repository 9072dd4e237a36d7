// DXFK3G: DXF files converted through kwconv into release-3 drawings and
// read back unit by unit, the failure message of malformed files, and the
// number rules of the conversion as tables of cases.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iterator>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "CONVERT/DXFK3G/entity_conversion.h"
#include "CONVERT/DXFK3G/file_head.h"
#include "CONVERT/DXFK3G/import_output.h"
#include "CONVERT/DXFK3G/settings_layout.h"
#include "CONVERT/DXFK3G/import_tables.h"
#include "CONVERT/DXFK3G/table_reading.h"
#include "CONVERT/DXFK3G/working_values.h"
#include "formats/drawing_body_reader.h"
#include "formats/file_header.h"
#include "formats/k3g_reader.h"
#include "k3g_read_back.h"
#include "dxfk3g_import_run.h"
#include "kwconv_runner.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

using testkit::TempFolder;
using test::ReadBack;
using test::ReadDrawing;
using test::ReadUnit;
namespace fs = std::filesystem;

using test::Dxf;
using test::Import;
using test::WriteText;

// Builds the exact text kwconv writes when an import aborts: the fixed heading, the status number
// and the last line read, each ended by a newline. For example, StatusMessage(6, 6) ends in
// "Fehlerstatus: 6\nLetzte gelesene Zeile: 6\n". Tests compare run.errors with the whole string,
// so any further output breaks the match.
std::string StatusMessage(int status, long line) {
  return "Konvertierung fehlerhaft abgebrochen!\nFehlerstatus: " + std::to_string(status) +
         "\nLetzte gelesene Zeile: " + std::to_string(line) + "\n";
}

// A drawing with a line type, two layers, a block with an attribute
// definition and one entity of each simple kind.
const std::vector<std::pair<int, std::string>> kDrawing = {
    {0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {0, "ENDSEC"},
    {0, "SECTION"}, {2, "TABLES"},
    {0, "TABLE"}, {2, "VPORT"}, {70, "1"}, {0, "VPORT"}, {2, "*ACTIVE"}, {0, "ENDTAB"},
    {0, "TABLE"}, {2, "LTYPE"}, {70, "1"},
    {0, "LTYPE"}, {2, "STRICH"}, {70, "64"}, {3, "Strich"}, {72, "65"}, {73, "3"}, {40, "15"},
    {49, "10"}, {49, "-5"}, {49, "0"}, {0, "ENDTAB"},
    {0, "TABLE"}, {2, "LAYER"}, {70, "2"},
    {0, "LAYER"}, {2, "WAND"}, {70, "0"}, {62, "-1"}, {6, "strich"},
    {0, "LAYER"}, {2, "0"}, {70, "1"}, {62, "3"}, {6, "CONTINUOUS"}, {0, "ENDTAB"},
    {0, "ENDSEC"},
    {0, "SECTION"}, {2, "BLOCKS"},
    {0, "BLOCK"}, {8, "0"}, {2, "TUER"}, {70, "2"}, {10, "1"}, {20, "2"},
    {0, "ATTDEF"}, {8, "0"}, {1, "x"}, {2, "NR"}, {3, ""},
    {0, "LINE"}, {8, "0"}, {10, "1"}, {20, "2"}, {11, "3"}, {21, "2"},
    {0, "ENDBLK"}, {8, "0"},
    {0, "ENDSEC"},
    {0, "SECTION"}, {2, "ENTITIES"},
    {0, "LINE"}, {8, "WAND"}, {10, "0"}, {20, "0"}, {11, "10"}, {21, "0"},
    {0, "CIRCLE"}, {8, "0"}, {62, "1"}, {10, "5"}, {20, "5"}, {40, "2"},
    {0, "ARC"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "10"}, {50, "0"}, {51, "90"},
    {0, "SOLID"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {12, "0"}, {22, "1"},
    {0, "TRACE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {12, "0"}, {22, "1"}, {13, "1"}, {23, "1"},
    {0, "3DFACE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {12, "0"}, {22, "1"}, {13, "1"}, {23, "1"},
    {0, "POINT"}, {8, "NIRGENDS"}, {10, "7"}, {20, "8"},
    {0, "SHAPE"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {2, "S"},
    {0, "TEXT"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, "Hallo"},
    {0, "ATTDEF"}, {8, "0"}, {1, "y"}, {2, "LOSE"},
    {0, "3DLINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "0"}, {21, "4"},
    {0, "ENDSEC"},
    {0, "EOF"},
};

// Reduces a read-back drawing to the kinds of its units, in file order, so that one vector
// comparison checks the shape of the whole body.
std::vector<BodyItem> ItemsOf(const ReadBack& drawing) {
  std::vector<BodyItem> items;
  for (const ReadUnit& unit : drawing.units) items.push_back(unit.item);
  return items;
}

// Converts kDrawing with the default settings. It then checks the tables, the block with its
// member, each entity unit and the source folder's contents, and finally exports the result back
// to DXF.
TEST(DxfImport, SimpleEntitiesTablesAndBlockBecomeUnits) {
  TempFolder folder;
  WriteText(folder / "plan.dxf", Dxf(kDrawing));
  const test::KwconvRun run = Import(folder, folder / "plan.dxf", folder / "plan.k3g");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // Nothing but source and target is left in the folder: the block scratch
  // file is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);

  // complete is asserted before any unit is indexed, because the later checks reach into units by
  // fixed position.
  const ReadBack drawing = ReadDrawing(folder / "plan.k3g");
  ASSERT_TRUE(drawing.complete);
  // The title comes from the source name without its folder and extension: "plan.dxf" gives
  // "plan".
  EXPECT_EQ(GetText(drawing.tables.head, head::kTitle, head::kShortText), "plan");
  const LineStyle dash = drawing.tables.Line(1);
  EXPECT_EQ(dash.name, "STRICH");
  // The three items 10, -5 and 0 become 1000, 500 (the absolute value) and 25 (the smallest
  // element). The odd count is completed by 25, which gives the pairs (1000, 500) and (25, 25).
  EXPECT_EQ(dash.pairCount, 2);
  EXPECT_EQ(dash.pairs[0], std::make_pair(std::int16_t{1000}, std::int16_t{500}));
  EXPECT_EQ(dash.pairs[1], std::make_pair(std::int16_t{25}, std::int16_t{25}));
  // The source has one line type, so only slot 1 is used.
  EXPECT_FALSE(drawing.tables.LineUsed(2));
  const Layer zero = drawing.tables.LayerAt(1);  // listed second, still slot 1
  EXPECT_EQ(zero.name, "0");
  // Colour 3 gives green. Group 70 "1" marks the layer frozen, and the frozen layer also reads
  // back as not visible.
  EXPECT_EQ(zero.attributes.lineColor, (DrawColor{0, 255, 0, 0}));
  EXPECT_EQ(zero.attributes.lineStyle, 0);  // CONTINUOUS is no line type of the table
  EXPECT_TRUE(zero.frozen);
  EXPECT_FALSE(zero.visible);
  const Layer wall = drawing.tables.LayerAt(2);
  EXPECT_EQ(wall.name, "WAND");
  EXPECT_EQ(wall.attributes.lineColor, (DrawColor{255, 0, 0, 0}));
  EXPECT_EQ(wall.attributes.lineStyle, 1);
  EXPECT_FALSE(wall.frozen);
  // WAND has colour -1: it keeps red, like colour 1, because a negative colour has the same colour
  // as its magnitude. Its line type "strich" matches "STRICH" without regard to case, so its style
  // is 1.
  EXPECT_FALSE(wall.visible);  // a negative colour hides the layer
  EXPECT_FALSE(drawing.tables.LayerUsed(3));

  using enum BodyItem;
  // The block's LINE is its one Member; its ATTDEF becomes an attribute block of the Block unit.
  // Eleven entities are listed but only nine Objects follow, because SHAPE and the loose ATTDEF
  // are dropped.
  const std::vector<BodyItem> expectedItems = {Block,  Member, BlockEnd, BlocksEnd, GeometryEnd, Object, Object,
                                               Object, Object, Object,   Object,    Object,      Object, Object,
                                               End};
  ASSERT_EQ(ItemsOf(drawing), expectedItems);
  const ReadUnit& block = drawing.units[0];
  // 400 is the type word that BuildAttributeBlock writes into every attribute block.
  EXPECT_EQ(block.blockTypes, (std::vector<std::int16_t>{400}));
  // Members are placed relative to the base point (1, 2).
  const ReadUnit& member = drawing.units[1];
  // The member LINE runs from (1, 2) to (3, 2). Less the base point, it is (0, 0) to (2, 0); the
  // sheet's origin offset is not applied to members.
  ASSERT_EQ(member.points.size(), 2u);
  EXPECT_EQ(member.points[0].second, (Point{0.0, 0.0}));
  EXPECT_EQ(member.points[1].second, (Point{2.0, 0.0}));

  // Entities are moved by the origin offset of the default sheet.
  struct Expected {
    std::int16_t type;
    std::vector<std::int16_t> blockTypes;
    std::int16_t flags;
    std::int16_t layer;
    std::int16_t fillMode;
  };
  const std::vector<Expected> objects = {
      {0, {1, 2}, 0x6C, 2, 0},              // LINE on WAND
      {5, {3, 4}, 0x0C, 1, 0},              // CIRCLE with its own colour
      {6, {3, 4, 5, 5, 101}, 0x00, 1, 0},   // ARC
      {13, {1, 2, 2}, 0x00, 1, 1},          // SOLID with three corners
      {13, {1, 2, 2, 2}, 0x00, 1, 1},       // TRACE
      {13, {1, 2, 2, 2}, 0x00, 1, 1},       // 3DFACE with four corners
      {41, {10}, 0x6C, 0, 0},               // POINT on a layer the table lacks
      {35, {110, 235}, 0x00, 1, 0},         // TEXT
      {0, {1, 2}, 0x00, 1, 0},              // 3DLINE
  };
  // Five units come before the first Object (Block, Member, BlockEnd, BlocksEnd, GeometryEnd),
  // hence the offset of 5.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const ReadUnit& unit = drawing.units[5 + i];
    EXPECT_EQ(unit.type, objects[i].type) << i;
    EXPECT_EQ(unit.blockTypes, objects[i].blockTypes) << i;
    EXPECT_EQ(unit.attributes.flags, objects[i].flags) << i;
    EXPECT_EQ(unit.attributes.layer, objects[i].layer) << i;
    EXPECT_EQ(unit.attributes.attributes.fillMode, objects[i].fillMode) << i;
  }
  const ReadUnit& line = drawing.units[5];
  // The default origin offset is (-105, -148.5). The LINE from (0, 0) to (10, 0) therefore lands
  // at (-105, -148.5) and (-95, -148.5).
  EXPECT_EQ(line.points[0].second, (Point{-105.0, -148.5}));
  EXPECT_EQ(line.points[1].second, (Point{-95.0, -148.5}));
  // The LINE has no colour group, so it takes WAND's red and WAND's line style 1.
  EXPECT_EQ(line.attributes.attributes.lineColor, (DrawColor{255, 0, 0, 0}));  // the layer's
  EXPECT_EQ(line.attributes.attributes.lineStyle, 1);
  // The CIRCLE gives colour 1 itself and is red too.
  EXPECT_EQ(drawing.units[6].attributes.attributes.lineColor, (DrawColor{255, 0, 0, 0}));
  // The ARC has centre (0, 0), radius 10 and runs from 0 to 90 degrees. Its start (10, 0) moves to
  // (-95, -148.5) and its end (0, 10) to (-105, -138.5). The end is compared with a tolerance
  // because cos and sin of 90 degrees are not exact.
  const ReadUnit& arc = drawing.units[7];
  EXPECT_EQ(arc.points[2].second, (Point{-95.0, -148.5}));
  EXPECT_NEAR(arc.points[3].second.x, -105.0, 1e-9);
  EXPECT_NEAR(arc.points[3].second.y, -138.5, 1e-9);
  // The corners (0, 0), (1, 0), (0, 1) and (1, 1) are stored in the order 1, 2, 4, 3. The third
  // stored point is therefore (1, 1), moved to (-104, -147.5), and the fourth is (0, 1), moved to
  // (-105, -147.5).
  const ReadUnit& trace = drawing.units[9];  // corners in the order 1, 2, 4, 3
  EXPECT_EQ(trace.points[2].second, (Point{-104.0, -147.5}));
  EXPECT_EQ(trace.points[3].second, (Point{-105.0, -147.5}));

  // The drawing reads back whole through the exporter.
  const test::KwconvRun exported = test::RunKwconvWith({"K3GDXF", "--settings", folder / "K3GDXF.INF",
                                                        folder / "plan.k3g", folder / "plan2.dxf"});
  // The export must also succeed, so the written body has to read back whole.
  EXPECT_EQ(exported.exitCode, 0) << exported.errors;
}

// Line types: without a count solid, more than 16 items held at 8 pairs,
// an odd count completed by 25, past 40 entries dropped; a second layer
// "0" replaces the first in slot 1.
TEST(DxfImport, TableEntriesAtTheirLimits) {
  // Group 70 announces 41 entries. NONE has no count and is solid in slot 1, LONG takes slot 2 and
  // ONE slot 3.
  std::vector<std::pair<int, std::string>> pairs = {{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LTYPE"},
                                                    {70, "41"},     {0, "LTYPE"},  {2, "NONE"},   {70, "0"},
                                                    {0, "LTYPE"},   {2, "LONG"},   {73, "18"}};
  // LONG lists 18 items but is held at 8 pairs, that is 16 items. Its last pair is items 15 and
  // 16, giving 1500 and 1600.
  for (int item = 1; item <= 18; ++item) pairs.push_back({49, std::to_string(item)});
  // ONE has the single item 2, giving 200, and the odd count is completed by 25.
  pairs.insert(pairs.end(), {{0, "LTYPE"}, {2, "ONE"}, {73, "1"}, {49, "2"}});
  // F4 to F41 add 38 entries, 41 in all. F40 lands in slot 40 and F41, past the limit, is dropped.
  for (int filler = 4; filler <= 41; ++filler)
    pairs.insert(pairs.end(), {{0, "LTYPE"}, {2, "F" + std::to_string(filler)}});
  // Layer "0" appears twice. The second one, with colour 4 (cyan) and line type LONG, replaces the
  // first in slot 1, while "A" keeps slot 2 with ONE's style 3.
  pairs.insert(pairs.end(), {{0, "ENDTAB"}, {0, "TABLE"}, {2, "LAYER"}, {70, "3"},
                             {0, "LAYER"}, {2, "0"}, {70, "0"}, {62, "1"}, {6, "NONE"},
                             {0, "LAYER"}, {2, "A"}, {70, "0"}, {62, "2"}, {6, "ONE"},
                             {0, "LAYER"}, {2, "0"}, {70, "0"}, {62, "4"}, {6, "LONG"},
                             {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "EOF"}});
  TempFolder folder;
  WriteText(folder / "t.dxf", Dxf(pairs));
  const test::KwconvRun run = Import(folder, folder / "t.dxf", folder / "t.k3g");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const ReadBack drawing = ReadDrawing(folder / "t.k3g");
  const K3gTables& tables = drawing.tables;
  EXPECT_EQ(tables.Line(1).pairCount, 0);
  const LineStyle longStyle = tables.Line(2);
  EXPECT_EQ(longStyle.pairCount, 8);
  EXPECT_EQ(longStyle.pairs[7], std::make_pair(std::int16_t{1500}, std::int16_t{1600}));
  const LineStyle one = tables.Line(3);
  EXPECT_EQ(one.pairCount, 1);
  EXPECT_EQ(one.pairs[0], std::make_pair(std::int16_t{200}, std::int16_t{25}));
  EXPECT_EQ(tables.Line(40).name, "F40");
  EXPECT_EQ(GetI16(tables.lines[40], k3g::kLineSecondWord), 1);
  EXPECT_TRUE(tables.LineUsed(40));  // the 41st entry is dropped: the table reads back whole
  EXPECT_EQ(tables.LayerAt(1).attributes.lineColor, (DrawColor{0, 255, 255, 0}));
  EXPECT_EQ(tables.LayerAt(1).attributes.lineStyle, 2);
  EXPECT_EQ(tables.LayerAt(2).name, "A");
  EXPECT_EQ(tables.LayerAt(2).attributes.lineStyle, 3);
  EXPECT_FALSE(tables.LayerUsed(3));
}

// A file with only an ENTITIES section gets the head, the empty tables with
// layer "0" and the two end units before its first entity.
TEST(DxfImport, EntitiesAloneGetHeadTablesAndEndUnits) {
  TempFolder folder;
  WriteText(folder / "a.dxf", Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "POINT"}, {8, "0"}, {10, "1"}, {20, "1"},
                                   {0, "ENDSEC"}, {0, "EOF"}}));
  ASSERT_EQ(Import(folder, folder / "a.dxf", folder / "a.k3g").exitCode, 0);
  const ReadBack drawing = ReadDrawing(folder / "a.k3g");
  using enum BodyItem;
  // There are no Block units, but BlocksEnd and GeometryEnd still come before the first Object.
  EXPECT_EQ(ItemsOf(drawing), (std::vector<BodyItem>{BlocksEnd, GeometryEnd, Object, End}));
  EXPECT_EQ(drawing.tables.LayerAt(1).attributes.lineColor, (DrawColor{0, 0, 0, 0}));  // 7 on a white surface
  EXPECT_FALSE(drawing.tables.LayerUsed(2));
}

// One malformed source: a label for failure messages, its pairs, and the status and last line the
// message must name.
struct Malformed {
  const char* what;
  std::vector<std::pair<int, std::string>> pairs;
  int status;
  long line;
};

// Each case must exit with 1 and give the exact message. It must also leave an older target
// untouched and the folder without any further file.
TEST(DxfImport, MalformedFilesAreReportedWithStatusAndLine) {
  const std::vector<std::pair<int, std::string>> entities = {{0, "SECTION"}, {2, "ENTITIES"}};
  // Places the given entity pairs between an ENTITIES section start and ENDSEC, EOF, so each case
  // differs only in its entity.
  const auto with = [&](std::vector<std::pair<int, std::string>> items) {
    std::vector<std::pair<int, std::string>> pairs = entities;
    pairs.insert(pairs.end(), items.begin(), items.end());
    pairs.push_back({0, "ENDSEC"});
    pairs.push_back({0, "EOF"});
    return pairs;
  };
  const std::vector<Malformed> cases = {
      {"no EOF", {{0, "SECTION"}, {2, "ENTITIES"}, {0, "ENDSEC"}}, 6, 6},
      {"header with a stray group 0", {{0, "SECTION"}, {2, "HEADER"}, {0, "LINE"}, {0, "EOF"}}, 1100, 6},
      {"line without its end point", with({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}}), 1001, 16},
      {"circle without radius", with({{0, "CIRCLE"}, {8, "0"}, {10, "0"}, {20, "0"}}), 1002, 14},
      {"arc without end angle", with({{0, "ARC"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {50, "0"}}), 1003, 18},
      {"solid with two corners", with({{0, "SOLID"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}}), 1004, 18},
      {"point without layer", with({{0, "POINT"}, {10, "0"}, {20, "0"}}), 1005, 12},
      {"trace with three corners",
       with({{0, "TRACE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {12, "1"}, {22, "1"}}), 1006, 22},
      {"attdef without tag", with({{0, "ATTDEF"}, {8, "0"}, {1, "x"}}), 1103, 12},
      {"block without base point",
       {{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "B"}, {10, "0"}, {0, "ENDBLK"}, {0, "ENDSEC"}, {0, "EOF"}},
       1116, 12},
      {"layer without colour",
       {{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "1"}, {0, "LAYER"}, {2, "A"}, {70, "0"},
        {6, "X"}, {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "EOF"}},
       1113, 20},
      {"line type with negative dash count",
       {{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LTYPE"}, {70, "1"}, {0, "LTYPE"}, {2, "A"}, {73, "-1"},
        {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "EOF"}},
       1108, 16},
      {"table without name", {{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {70, "1"}}, 1102, 8},
      {"tables starting with another group", {{0, "SECTION"}, {2, "TABLES"}, {5, "1"}}, 1101, 6},
  };
  TempFolder folder;
  const std::string target = folder / "plan.k3g";
  // A target file of the same name already exists, so the test can show that a failed import
  // leaves it as it was.
  testkit::WriteFileBytes(target, {'a', 'l', 't'});
  for (const Malformed& c : cases) {
    WriteText(folder / "plan.dxf", Dxf(c.pairs));
    const test::KwconvRun run = Import(folder, folder / "plan.dxf", target);
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_EQ(run.errors, StatusMessage(c.status, c.line)) << c.what;
    // The older file of the target's name survives, nothing else is left.
    EXPECT_EQ(testkit::ReadFileBytes(target), (std::vector<std::uint8_t>{'a', 'l', 't'})) << c.what;
    // Only the source and the old target remain, so no scratch or partial file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2) << c.what;
  }
}

TEST(DxfImport, SourceMissingOrTargetSameAsSourceIsRefusedBeforeWriting) {
  TempFolder folder;
  test::KwconvRun run = Import(folder, folder / "fehlt.dxf", folder / "fehlt.k3g");
  EXPECT_EQ(run.errors, StatusMessage(1, 0));
  EXPECT_FALSE(fs::exists(folder / "fehlt.k3g"));

  const std::string text = Dxf({{0, "EOF"}});
  WriteText(folder / "plan.dxf", text);
  fs::create_symlink(folder / "plan.dxf", folder / "link.k3g");
  for (const std::string& target : {folder / "plan.dxf", folder / "./plan.dxf", folder / "link.k3g"}) {
    run = Import(folder, folder / "plan.dxf", target);
    EXPECT_EQ(run.errors, StatusMessage(2, 0)) << target;
    EXPECT_EQ(testkit::ReadFileBytes(folder / "plan.dxf"), std::vector<std::uint8_t>(text.begin(), text.end()));
  }
}

// A second TABLES section, and one after the entities, cannot change the
// head already written; a BLOCKS section after the entities is passed over
// too. An ATTDEF among the entities is dropped.
TEST(DxfImport, LateSectionsAndLooseAttributeDefinitionsArePassedOver) {
  TempFolder folder;
  WriteText(folder / "a.dxf",
            Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "ATTDEF"}, {2, "T"}, {1, "v"}, {0, "POINT"}, {8, "0"},
                 {10, "1"}, {20, "1"}, {0, "ENDSEC"},
                 {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "1"}, {0, "LAYER"}, {2, "B"},
                 {70, "0"}, {62, "1"}, {6, "X"}, {0, "ENDTAB"}, {0, "ENDSEC"},
                 {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "B"}, {10, "0"}, {20, "0"}, {0, "ENDBLK"},
                 {0, "ENDSEC"}, {0, "EOF"}}));
  const test::KwconvRun run = Import(folder, folder / "a.dxf", folder / "a.k3g");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const ReadBack drawing = ReadDrawing(folder / "a.k3g");
  using enum BodyItem;
  EXPECT_EQ(ItemsOf(drawing), (std::vector<BodyItem>{BlocksEnd, GeometryEnd, Object, End}));
  EXPECT_FALSE(drawing.tables.LayerUsed(2));
}

// With SOURCE_DATE_EPOCH the head's time is that moment in UTC, whatever
// the local time zone.
TEST(DxfImport, SourceDateEpochGivesTheSameBytesInEveryTimeZone) {
  TempFolder folder;
  WriteText(folder / "a.dxf", Dxf(kDrawing));
  // The value is copied, since the pointer getenv returns is not guaranteed to stay valid after
  // the later setenv calls.
  const char* oldZone = std::getenv("TZ");
  const std::string savedZone = oldZone != nullptr ? oldZone : "";
  setenv("SOURCE_DATE_EPOCH", "857397900", 1);  // Monday, 3 March 1997, 14.05 UTC
  std::vector<std::vector<std::uint8_t>> results;
  // The same source is converted under two zones into different targets. Their bytes must match,
  // since the epoch fixes the moment and the text is given in UTC.
  for (const char* zone : {"Europe/Berlin", "UTC"}) {
    setenv("TZ", zone, 1);
    // tzset makes this process take up the new TZ value.
    tzset();
    const std::string target = folder / (std::string("a") + std::to_string(results.size()) + ".k3g");
    EXPECT_EQ(Import(folder, folder / "a.dxf", target).exitCode, 0);
    results.push_back(testkit::ReadFileBytes(target));
  }
  // Both variables are restored, or unset if TZ was unset, so later tests run under the
  // environment they started with.
  unsetenv("SOURCE_DATE_EPOCH");
  if (oldZone != nullptr) setenv("TZ", savedZone.c_str(), 1); else unsetenv("TZ");
  tzset();
  EXPECT_EQ(results[0], results[1]);
  EXPECT_EQ(GetText(results[0], head::kCreated, head::kShortText), "Montag, 3. M\xE4rz 1997, 14.05 Uhr");
  EXPECT_EQ(GetText(results[0], head::kLastChange, head::kShortText), "Montag, 3. M\xE4rz 1997, 14.05 Uhr");
  EXPECT_EQ(GetText(results[0], head::kAuthor, head::kShortText), "Kestrelwright\xAE DXF-->K3G \xB7 Version 1.13");
}

// The parameters at work: the unit scales, the origin offset moves only
// the entities, the surface decides black and white, and inheritance
// through blocks leaves colour 0 and BYBLOCK to the layer.
TEST(DxfImport, ParametersScaleMoveAndDecideInheritance) {
  // Each inheritance mode comes with the colour and flags that an entity of colour 0 and one of
  // line type BYBLOCK must get.
  struct Case {
    bool blockInheritance;
    DrawColor zeroColour;
    std::int16_t zeroFlags;
    std::int16_t byBlockFlags;
  };
  const std::vector<Case> cases = {
      {false, DrawColor{192, 192, 192, 0}, 0x2C, 0x20},
      {true, DrawColor{0, 255, 0, 0}, 0x20, 0x00},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    // The settings are inches (scale 25.4), an origin offset of (10, 20), a black surface and the
    // mode of the case. Written as DXFK3G.INF, they are the file Import passes with --settings.
    SettingsBlock settings = dxfk3g::DefaultSettings();
    dxfk3g::SetDxfUnit(settings.Data(), dxfk3g::kInches);
    dxfk3g::SetOriginOffset(settings.Data(), 10.0, 20.0);
    dxfk3g::SetWhiteSurface(settings.Data(), 0);
    dxfk3g::SetBlockInheritance(settings.Data(), c.blockInheritance ? dxfk3g::kThroughBlocks : dxfk3g::kThroughLayers);
    const ConstBytes data = settings.Data();
    testkit::WriteFileBytes(folder / "DXFK3G.INF", std::vector<std::uint8_t>(data.begin(), data.end()));
    WriteText(folder / "a.dxf",
              Dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LTYPE"}, {70, "1"}, {0, "LTYPE"}, {2, "P"},
                   {73, "0"}, {0, "ENDTAB"}, {0, "TABLE"}, {2, "LAYER"}, {70, "1"}, {0, "LAYER"}, {2, "0"},
                   {70, "0"}, {62, "3"}, {6, "P"}, {0, "ENDTAB"}, {0, "ENDSEC"},
                   {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "B"}, {10, "1"}, {20, "1"},
                   {0, "POINT"}, {8, "0"}, {10, "2"}, {20, "3"}, {0, "ENDBLK"}, {0, "ENDSEC"},
                   {0, "SECTION"}, {2, "ENTITIES"},
                   {0, "POINT"}, {8, "0"}, {62, "0"}, {6, "P"}, {10, "1"}, {20, "2"},
                   {0, "POINT"}, {8, "0"}, {62, "7"}, {6, "BYBLOCK"}, {10, "0"}, {20, "0"},
                   {0, "ENDSEC"}, {0, "EOF"}}));
    const test::KwconvRun run = Import(folder, folder / "a.dxf", folder / "a.k3g");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const ReadBack drawing = ReadDrawing(folder / "a.k3g");
    // The eight units are Block, Member, BlockEnd, BlocksEnd, GeometryEnd, two Objects and End.
    ASSERT_EQ(drawing.units.size(), 8u);
    // The layer table is the same in both modes: colour 3 gives green, and line type P gives slot
    // 1.
    EXPECT_EQ(drawing.tables.LayerAt(1).attributes.lineColor, (DrawColor{0, 255, 0, 0}));
    EXPECT_EQ(drawing.tables.LayerAt(1).attributes.lineStyle, 1);
    // A block member: scaled, moved by minus the scaled base point only.
    EXPECT_EQ(drawing.units[1].points[0].second, (Point{25.4 * 2.0 - 25.4, 25.4 * 3.0 - 25.4}));
    const ReadUnit& zero = drawing.units[5];
    // (1, 2) in inches is (25.4, 50.8). Plus the offset (10, 20), that is (35.4, 70.8).
    EXPECT_EQ(zero.points[0].second, (Point{35.4, 70.8}));
    // Colour 0 takes layer "0"'s green only when inheritance runs through blocks; through layers
    // it becomes grey 192.
    EXPECT_EQ(zero.attributes.attributes.lineColor, c.zeroColour) << c.blockInheritance;
    EXPECT_EQ(zero.attributes.flags, c.zeroFlags) << c.blockInheritance;
    const ReadUnit& white = drawing.units[6];
    EXPECT_EQ(white.attributes.attributes.lineColor, (DrawColor{255, 255, 255, 0}));  // 7 on a black surface
    // The BYBLOCK line type adds 0x20 to the flags only in the mode through layers. In the mode
    // through blocks it takes the layer's style 1; otherwise the style is 0.
    EXPECT_EQ(white.attributes.flags, 0x0C | c.byBlockFlags) << c.blockInheritance;
    EXPECT_EQ(white.attributes.attributes.lineStyle, c.blockInheritance ? 1 : 0);
  }
}

// Block members go to the scratch file and follow what went straight to
// the target; the scratch file has no name in the folder at any time. A
// folder that takes no new file gives status 3.
TEST(DxfImportOutput, BlockMembersFollowTheTargetsOwnBytes) {
  TempFolder folder;
  const int descriptor = ::open((folder / "t.k3g").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(descriptor, 0);
  // The buffer holds 16 bytes, fewer than the test writes in all.
  BinaryFile target = BinaryFile::ForWriting(descriptor, 16);
  dxfk3g::StickyStatus status;
  {
    // The output lives in its own scope so that whatever it does on destruction is done before the
    // target is flushed and closed.
    dxfk3g::ImportOutput output(target, folder.Path(), status);
    const std::array<std::uint8_t, 2> head{1, 2};
    const std::array<std::uint8_t, 3> member{7, 8, 9};
    const std::array<std::uint8_t, 1> attribute{3};
    for (int block = 0; block < 2; ++block) {
      output.Write(head);
      output.BeginBlockMembers();
      output.Write(member);
      output.WriteToTarget(attribute);
      // While members are collected, only t.k3g has a name in the folder, so the scratch file has
      // none.
      EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
      output.EndBlockMembers();
    }
    output.Write(head);
  }
  EXPECT_FALSE(status.IsSet());
  ASSERT_TRUE(target.Flush() && target.Close());
  // In each block, the head and the attribute written straight to the target come first, and the
  // members (7, 8, 9) from the scratch file follow. The final head ends the file.
  EXPECT_EQ(testkit::ReadFileBytes(folder / "t.k3g"),
            (std::vector<std::uint8_t>{1, 2, 3, 7, 8, 9, 1, 2, 3, 7, 8, 9, 1, 2}));

  // The scratch folder does not exist, so BeginBlockMembers cannot create a scratch file; it sets
  // ScratchFileFailed instead of throwing.
  BinaryFile unused = BinaryFile::ForWriting(::open("/dev/null", O_WRONLY), 16);
  dxfk3g::StickyStatus scratchStatus;
  dxfk3g::ImportOutput nowhere(unused, folder / "fehlt/", scratchStatus);
  nowhere.BeginBlockMembers();
  EXPECT_EQ(scratchStatus.Get(), dxfk3g::DxfStatus::ScratchFileFailed);
}

TEST(DxfImportRules, DashElementsInHundredthsOfAMillimetre) {
  struct Case {
    double length;
    double scale;
    std::int16_t element;
  };
  const std::vector<Case> cases = {
      {10.0, 1.0, 1000}, {-5.0, 1.0, 500}, {0.0, 1.0, 25},    {0.1, 1.0, 25},   {0.005, 1.0, 25},
      {1.0, 25.4, 2540}, {327.67, 1.0, 32767}, {400.0, 1.0, 0}, {0.254, 1.0, 25}, {0.2549, 1.0, 25},
      {0.256, 1.0, 26},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dxfk3g::DashElement(c.length, c.scale), c.element) << c.length << " x " << c.scale;
}

TEST(DxfImportRules, ColoursLineTypesAndLayers) {
  using dxfk3g::DxfColour;
  // On a black surface, 256 gives grey. Colours 7 and 8 swap black and white with the surface, and
  // a negative colour equals its magnitude.
  EXPECT_EQ(DxfColour(256, false), (DrawColor{192, 192, 192, 0}));
  EXPECT_EQ(DxfColour(-3, false), DxfColour(3, false));
  EXPECT_EQ(DxfColour(7, true), (DrawColor{0, 0, 0, 0}));
  EXPECT_EQ(DxfColour(8, true), (DrawColor{255, 255, 255, 0}));
  EXPECT_EQ(DxfColour(7, false), (DrawColor{255, 255, 255, 0}));
  EXPECT_EQ(DxfColour(8, false), (DrawColor{0, 0, 0, 0}));

  for (const bool inherit : {false, true}) {
    // The second argument is the inheritance mode; both values are checked with the same tables.
    dxfk3g::ImportTables tables(true, inherit);
    tables.AddLineType({.name = "STRICH"});
    tables.AddLayer({.name = "0", .colour = DxfColour(2, true), .lineStyle = 1});
    tables.AddLayer({.name = "A", .colour = DxfColour(5, true)});
    // Layers are numbered from 1 in the order they are added. Their lookup is case-sensitive, so
    // "a" is not found and gives 0.
    EXPECT_EQ(tables.LayerNumberOf("0"), 1);
    EXPECT_EQ(tables.LayerNumberOf("A"), 2);
    EXPECT_EQ(tables.LayerNumberOf("a"), 0);
    // Line types match without regard to case: "strich" finds STRICH in slot 1.
    EXPECT_EQ(tables.LineStyleOf("strich", true, 2), 1);
    EXPECT_EQ(tables.LineStyleOf("BYLAYER", true, 1), 0);
    EXPECT_EQ(tables.LineStyleOf("", false, 1), 1);
    // BYBLOCK gives layer 1's style 1 only under inheritance; otherwise it gives 0.
    EXPECT_EQ(tables.LineStyleOf("byblock", true, 1), inherit ? 1 : 0);
    EXPECT_EQ(tables.ColourOf(0, false, 2), DxfColour(5, true));
    // Colour 0 gives layer 1's colour under inheritance and DxfColour(0, true) without it. The
    // preceding case gives layer 2's colour.
    EXPECT_EQ(tables.ColourOf(0, true, 1), inherit ? DxfColour(2, true) : DxfColour(0, true));
  }
}

TEST(DxfImportRules, AnglesAttributeBlocksAndTitles) {
  const double pi = 3.14159265358979;
  // Angles are reduced by whole turns before conversion: 450 gives pi/2, and -90 keeps its sign as
  // -pi/2.
  EXPECT_NEAR(dxfk3g::ReducedRadians(-90.0), -pi / 2, 1e-9);
  EXPECT_NEAR(dxfk3g::ReducedRadians(450.0), pi / 2, 1e-9);

  struct Case {
    std::string text;
    std::size_t size;
  };
  // Each block is 36 bytes (size word, type word, 32-byte tag) plus the text and one byte, rounded
  // up to an even size. "" and "x" give 38 and "xy" gives 40; text is cut at 249 characters, so
  // 300 characters give 286.
  for (const Case& c : std::vector<Case>{{"", 38}, {"x", 38}, {"xy", 40}, {std::string(300, 'z'), 286}}) {
    std::array<std::uint8_t, dxfk3g::kLargestAttributeBlock> block{};
    const std::size_t size = dxfk3g::BuildAttributeBlock("TAG", c.text, block);
    EXPECT_EQ(size, c.size) << c.text.size();
    EXPECT_EQ(GetU16(block, 0), c.size);
    EXPECT_EQ(GetI16(block, 2), 400);
    EXPECT_EQ(GetText(block, 4, 32), "TAG");
    EXPECT_EQ(GetText(block, 36, size - 36), c.text.substr(0, 249));
  }

  // The title drops the folders and everything from the first dot: "plan.x.dxf" gives "plan".
  EXPECT_EQ(dxfk3g::SourceTitleOf("/a/b.c/plan.x.dxf"), "plan");
  EXPECT_EQ(dxfk3g::SourceTitleOf("plan"), "plan");
}
}  // namespace
}  // namespace kw
