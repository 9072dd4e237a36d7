// Drawings written by another program, ezdxf (tests/interop/ezdxf_drawings.py
// with Debian's python3-ezdxf), imported with kwconv DXFK3G and read back
// as release-3 drawings: each entity must become its object on its layer,
// the line types keep their dash elements, the layers their colour and line
// type, the blocks their members and attribute definitions, the texts
// their characters and placement, the inserts and dimensions their block,
// placement and attributes. Without ezdxf the files cannot be written and
// the tests fail.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "formats/drawing_body_reader.h"
#include "formats/entity_record.h"
#include "formats/k3g_reader.h"
#include "k3g_read_back.h"
#include "kwconv_runner.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

using test::ReadBack;
using test::ReadUnit;

// Writes the ezdxf drawings into `folder` and imports `name`.dxf.
ReadBack ImportEzdxfDrawing(const testkit::TempFolder& folder, const std::string& name) {
  const std::string command = std::string(KW_DXF_PYTHON) + " " + KW_EZDXF_DRAWINGS + " " + folder.Path();
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const test::KwconvRun run =
      test::RunKwconvWith({"DXFK3G", "--settings", folder / "DXFK3G.INF", folder / (name + ".dxf"),
                           folder / (name + ".k3g")});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  ReadBack drawing = test::ReadDrawing(folder / (name + ".k3g"));
  EXPECT_TRUE(drawing.complete);
  return drawing;
}

std::string LayerName(const ReadBack& drawing, int slot) {
  return drawing.tables.LayerUsed(slot) ? drawing.tables.LayerAt(slot).name : std::string();
}

// The slot of the line type or layer named `name`, 0 when there is none.
int LineSlot(const ReadBack& drawing, const std::string& name) {
  for (int slot = 1; slot <= k3g::kMaxLines; ++slot)
    if (drawing.tables.LineUsed(slot) && drawing.tables.Line(slot).name == name) return slot;
  return 0;
}

int LayerSlot(const ReadBack& drawing, const std::string& name) {
  for (int slot = 1; slot <= k3g::kMaxLayers; ++slot)
    if (LayerName(drawing, slot) == name) return slot;
  return 0;
}

std::vector<const ReadUnit*> Objects(const ReadBack& drawing) {
  std::vector<const ReadUnit*> objects;
  for (const ReadUnit& unit : drawing.units)
    if (unit.item == BodyItem::Object) objects.push_back(&unit);
  return objects;
}

std::string InsertedBlock(const ReadUnit& unit) { return GetText(unit.head, kInsName, kInsNameSize); }

// t0..t5 of an INS head.
std::array<double, 6> Placement(const ReadUnit& unit) {
  std::array<double, 6> t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = GetF64(unit.head, kInsPlacement + 8 * i);
  return t;
}

Point Offset(const ReadUnit& unit, std::size_t from, std::size_t to) {
  return {unit.points[to].second.x - unit.points[from].second.x, unit.points[to].second.y - unit.points[from].second.y};
}

TEST(DxfInteropImport, EveryEntityKindBecomesItsObjectOnItsLayer) {
  testkit::TempFolder folder;
  const ReadBack drawing = ImportEzdxfDrawing(folder, "entities");
  struct Expected {
    std::int16_t type;
    std::string layer;
    std::size_t points;
    Point firstToSecond;  // the second point block relative to the first
  };
  const std::vector<Expected> expected = {
      {0, "LINIE", 2, {100.0, 50.0}},     // LINE
      {0, "LINIE", 2, {20.0, 10.0}},      // LINE with heights, drawn flat
      {5, "KREIS", 2, {25.0, 0.0}},       // CIRCLE: centre, radius point
      {6, "BOGEN", 4, {40.0, 0.0}},       // ARC: centre, radius point, ends
      {13, "FLAECHE", 4, {10.0, 0.0}},    // SOLID, three corners: ezdxf writes the third twice
      {13, "FLAECHE", 4, {10.0, 0.0}},    // SOLID, four corners
      {13, "FLAECHE", 4, {10.0, 0.0}},    // TRACE
      {13, "FLAECHE", 4, {10.0, 0.0}},    // 3DFACE
      {41, "PUNKT", 1, {0.0, 0.0}},       // POINT
  };
  const std::vector<const ReadUnit*> objects = Objects(drawing);
  ASSERT_EQ(objects.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ReadUnit& object = *objects[i];
    EXPECT_EQ(object.type, expected[i].type) << i;
    EXPECT_EQ(LayerName(drawing, object.attributes.layer), expected[i].layer) << i;
    ASSERT_EQ(object.points.size(), expected[i].points) << i;
    if (object.points.size() < 2) continue;
    const Point offset = Offset(object, 0, 1);
    EXPECT_NEAR(offset.x, expected[i].firstToSecond.x, 1e-9) << i;
    EXPECT_NEAR(offset.y, expected[i].firstToSecond.y, 1e-9) << i;
  }
  // The arc's ends at 30 and 150 degrees, radius 40, around its centre.
  const ReadUnit& arc = *objects[3];
  EXPECT_NEAR(Offset(arc, 0, 2).x, 40.0 * std::sqrt(3.0) / 2.0, 1e-9);
  EXPECT_NEAR(Offset(arc, 0, 2).y, 20.0, 1e-9);
  EXPECT_NEAR(Offset(arc, 0, 3).x, -40.0 * std::sqrt(3.0) / 2.0, 1e-9);
  EXPECT_NEAR(Offset(arc, 0, 3).y, 20.0, 1e-9);
}

TEST(DxfInteropImport, LineTypesAndLayersKeepDashesColoursAndLinks) {
  testkit::TempFolder folder;
  const ReadBack drawing = ImportEzdxfDrawing(folder, "tables");
  const int dash = LineSlot(drawing, "STRICH");
  const int dashDot = LineSlot(drawing, "STRICHPUNKT");
  ASSERT_NE(dash, 0);
  ASSERT_NE(dashDot, 0);
  // Dash elements in hundredths of a millimetre, a dash and the gap after it.
  const LineStyle dashStyle = drawing.tables.Line(dash);
  ASSERT_EQ(dashStyle.pairCount, 1);
  EXPECT_EQ(dashStyle.pairs[0], std::make_pair(std::int16_t{1000}, std::int16_t{500}));
  const LineStyle dashDotStyle = drawing.tables.Line(dashDot);
  ASSERT_EQ(dashDotStyle.pairCount, 2);
  EXPECT_EQ(dashDotStyle.pairs[0], std::make_pair(std::int16_t{1200}, std::int16_t{300}));
  EXPECT_EQ(dashDotStyle.pairs[1].second, 500);

  struct ExpectedLayer {
    std::string name;
    DrawColor colour;
    int lineType;
  };
  for (const ExpectedLayer& expected : std::vector<ExpectedLayer>{
           {"WAND", {255, 0, 0, 0}, dash}, {"ACHSE", {0, 255, 0, 0}, dashDot}, {"MOEBEL", {0, 0, 255, 0}, 0}}) {
    const int slot = LayerSlot(drawing, expected.name);
    ASSERT_NE(slot, 0) << expected.name;
    const Layer layer = drawing.tables.LayerAt(slot);
    EXPECT_EQ(layer.attributes.lineColor, expected.colour) << expected.name;
    EXPECT_EQ(layer.attributes.lineStyle, expected.lineType) << expected.name;
    EXPECT_TRUE(layer.visible) << expected.name;
  }

  const std::vector<const ReadUnit*> objects = Objects(drawing);
  ASSERT_EQ(objects.size(), 5u);
  const std::vector<std::string> layers = {"WAND", "WAND", "ACHSE", "MOEBEL", "MOEBEL"};
  for (std::size_t i = 0; i < layers.size(); ++i)
    EXPECT_EQ(LayerName(drawing, objects[i]->attributes.layer), layers[i]) << i;
  // The lines take their layer's colour and line type; the arc keeps its own.
  EXPECT_EQ(objects[0]->attributes.attributes.lineColor, (DrawColor{255, 0, 0, 0}));
  EXPECT_EQ(objects[0]->attributes.attributes.lineStyle, dash);
  EXPECT_EQ(objects[2]->attributes.attributes.lineStyle, dashDot);
  EXPECT_EQ(objects[4]->attributes.attributes.lineColor, (DrawColor{255, 255, 0, 0}));
  EXPECT_EQ(objects[4]->attributes.attributes.lineStyle, dash);
}

TEST(DxfInteropImport, BlocksKeepMembersAndAttributeDefinitions) {
  testkit::TempFolder folder;
  const ReadBack drawing = ImportEzdxfDrawing(folder, "blocks");
  using enum BodyItem;
  // ezdxf writes the empty blocks *Model_Space and *Paper_Space first; they
  // stay empty blocks. The entities are the two INSERTs and the line.
  std::vector<BodyItem> items;
  for (const ReadUnit& unit : drawing.units) items.push_back(unit.item);
  const std::vector<BodyItem> expectedItems = {Block,  BlockEnd, Block,  BlockEnd,  Block,       Member,
                                               Member, Member,   BlockEnd, Block,   Member,      BlockEnd,
                                               BlocksEnd, GeometryEnd, Object, Object, Object, End};
  ASSERT_EQ(items, expectedItems);
  // FENSTER: three members and its attribute definition, placed relative to
  // the base point (5, 5).
  EXPECT_EQ(drawing.units[4].blockTypes, (std::vector<std::int16_t>{400}));
  const ReadUnit& line = drawing.units[5];
  ASSERT_EQ(line.points.size(), 2u);
  EXPECT_EQ(line.points[0].second, (Point{-5.0, -5.0}));
  EXPECT_EQ(line.points[1].second, (Point{5.0, -5.0}));
  EXPECT_EQ(drawing.units[7].type, 6);
  // TISCH: its circle and no attribute.
  EXPECT_TRUE(drawing.units[9].blockTypes.empty());
  EXPECT_EQ(drawing.units[10].type, 5);
  // The INSERT of FENSTER carries its attribute value, that of TISCH none.
  EXPECT_EQ(InsertedBlock(drawing.units[14]), "FENSTER");
  EXPECT_EQ(drawing.units[14].attributeValues, (std::vector<std::pair<std::string, std::string>>{{"NUMMER", "F1"}}));
  EXPECT_EQ(InsertedBlock(drawing.units[15]), "TISCH");
  EXPECT_TRUE(drawing.units[15].attributeValues.empty());
}

// An INSERT scaled, turned and with two attributes, an INSERT array of
// 3 columns and 2 rows, and a linear dimension drawn by its picture block.
TEST(DxfInteropImport, InsertsArraysAndDimensionsBecomeInsUnits) {
  testkit::TempFolder folder;
  const ReadBack drawing = ImportEzdxfDrawing(folder, "inserts");
  const std::vector<const ReadUnit*> objects = Objects(drawing);
  ASSERT_EQ(objects.size(), 8u);
  for (const ReadUnit* object : objects) {
    EXPECT_EQ(GetU16(object->head, kUnitKind), static_cast<std::uint16_t>(UnitKind::Ins));
    EXPECT_EQ(GetText(object->head, kInsSource, kInsNameSize), "*");
    EXPECT_EQ(object->attributes.flags, 0x6C);
  }

  const ReadUnit& turned = *objects[0];
  EXPECT_EQ(InsertedBlock(turned), "TUER");
  EXPECT_EQ(turned.attributeValues,
            (std::vector<std::pair<std::string, std::string>>{{"NR", "T1"}, {"RAUM", "Flur"}}));
  const std::array<double, 6> t = Placement(turned);
  const double c = std::sqrt(3.0) / 2.0;
  EXPECT_NEAR(t[0], 2.0 * c, 1e-9);
  EXPECT_NEAR(t[1], 1.0, 1e-9);
  EXPECT_NEAR(t[2], -1.5, 1e-9);
  EXPECT_NEAR(t[3], 3.0 * c, 1e-9);

  // The array: rows of three copies 20 apart, the rows 15 apart, all
  // relative to the first copy at the DXF origin.
  const std::array<double, 6> first = Placement(*objects[1]);
  for (std::size_t i = 0; i < 6; ++i) {
    const ReadUnit& copy = *objects[1 + i];
    EXPECT_EQ(InsertedBlock(copy), "TUER") << i;
    EXPECT_TRUE(copy.attributeValues.empty()) << i;
    const std::array<double, 6> at = Placement(copy);
    EXPECT_EQ((std::array<double, 4>{at[0], at[1], at[2], at[3]}), (std::array<double, 4>{1.0, 0.0, 0.0, 1.0})) << i;
    EXPECT_NEAR(at[4] - first[4], 20.0 * static_cast<double>(i % 3), 1e-9) << i;
    EXPECT_NEAR(at[5] - first[5], 15.0 * static_cast<double>(i / 3), 1e-9) << i;
    // The first INSERT at (100, 50) against this one at the origin.
    if (i == 0) {
      EXPECT_NEAR(t[4] - at[4], 100.0, 1e-9);
      EXPECT_NEAR(t[5] - at[5], 50.0, 1e-9);
    }
  }

  // The dimension refers to its picture block at the DXF origin: ezdxf
  // writes no groups 12 and 22.
  const ReadUnit& dimension = *objects[7];
  EXPECT_EQ(InsertedBlock(dimension), "*D1");
  EXPECT_TRUE(dimension.attributeValues.empty());
  EXPECT_EQ(Placement(dimension), first);

  // The block TUER holds both attribute definitions; the picture block of
  // the dimension inserts its two arrow heads.
  bool inPicture = false;
  int arrowHeads = 0;
  for (const ReadUnit& unit : drawing.units) {
    if (unit.item == BodyItem::Block) {
      const std::string name = GetText(unit.head, kBlkName, kBlkNameSize);
      inPicture = name == "*D1";
      if (name == "TUER") {
        EXPECT_EQ(unit.blockTypes, (std::vector<std::int16_t>{400, 400}));
      }
    }
    if (inPicture && unit.item == BodyItem::Member &&
        GetU16(unit.head, kUnitKind) == static_cast<std::uint16_t>(UnitKind::Ins))
      ++arrowHeads;
  }
  EXPECT_EQ(arrowHeads, 2);
}

struct TextObject {
  std::string layer;
  std::string text;
  std::array<double, 6> placement;
};

// The text objects of an imported drawing: the text and the placement of
// their style block.
std::vector<TextObject> TextObjects(const std::string& path, const ReadBack& drawing) {
  std::vector<TextObject> texts;
  BinaryFile file = BinaryFile::OpenForReading(path, ReadPattern::Records);
  K3gTables tables;
  EXPECT_EQ(LoadK3gTables(file, tables).kind, K3gTablesFaultKind::None);
  DrawingBodyReader body(file);
  for (BodyItem item = body.Next(); item != BodyItem::Fault && item != BodyItem::End; item = body.Next()) {
    const UnitReader& unit = body.Units();
    if (item != BodyItem::Object || unit.ObjectTypeNumber() != 35) continue;
    TextObject text{LayerName(drawing, unit.Attributes().layer), std::string(unit.Block(0).Text()), {}};
    for (std::size_t i = 0; i < text.placement.size(); ++i)
      text.placement[i] = unit.Block(1).Real(text_style::kPlacement + 8 * i);
    texts.push_back(text);
  }
  return texts;
}

TEST(DxfInteropImport, TextsKeepTheirCharactersAndPlacement) {
  testkit::TempFolder folder;
  const ReadBack drawing = ImportEzdxfDrawing(folder, "texts");
  const std::vector<const ReadUnit*> objects = Objects(drawing);
  ASSERT_EQ(objects.size(), 3u);
  for (const ReadUnit* object : objects) EXPECT_EQ(object->blockTypes, (std::vector<std::int16_t>{110, 235}));

  // Placements for the standard font, four thirds as wide as high.
  const double tan15 = std::tan(15.0 * 3.14159265358979 / 180.0);
  const std::vector<TextObject> expected = {
      {"SCHRIFT", "Radius 20\xB0", {20.0 / 3.0, 0.0, 0.0, 5.0, 10.0, 20.0}},
      // %%c is no code of the import: only the percent signs go.
      {"SCHRIFT", "c50", {0.0, 2.5 * 4.0 / 3.0 * 0.8, -2.5, 0.0, 30.0, 20.0}},
      // Backwards (mirrored in x) and oblique.
      {"SCHRIFT", "Schraeg \xB1" "0,5", {-4.0, 0.0, 3.0 * tan15, 3.0, 10.0, 50.0}},
  };
  const std::vector<TextObject> texts = TextObjects(folder / "texts.k3g", drawing);
  ASSERT_EQ(texts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(texts[i].layer, expected[i].layer) << i;
    EXPECT_EQ(texts[i].text, expected[i].text) << i;
    for (std::size_t m = 0; m < 4; ++m) EXPECT_NEAR(texts[i].placement[m], expected[i].placement[m], 1e-9) << i << " t" << m;
    // The insertion points, relative to the first text's.
    for (std::size_t m = 4; m < 6; ++m)
      EXPECT_NEAR(texts[i].placement[m] - texts[0].placement[m], expected[i].placement[m] - expected[0].placement[m],
                  1e-9)
          << i << " t" << m;
  }
}

TEST(DxfInteropImport, PolylinesBecomePathsAndMeshesRowsWithLineSets) {
  testkit::TempFolder folder;
  const ReadBack drawing = ImportEzdxfDrawing(folder, "polylines");
  using Blocks = std::vector<std::pair<std::int16_t, Point>>;
  // Points are moved by the origin offset of the default sheet; the arc
  // pieces (102) hold their sense and centre offset.
  const auto p = [](std::int16_t type, double x, double y) {
    return type == 102 ? std::pair{type, Point{x, y}} : std::pair{type, Point{x - 105.0, y - 148.5}};
  };
  const auto row = [&](double x0, double y0, double x1, double y1) { return Blocks{p(1, x0, y0), p(2, x1, y1)}; };
  const auto both = [](Blocks first, const Blocks& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  };
  struct Expected {
    std::int16_t type;
    std::string layer;
    double width;
    Blocks blocks;
  };
  const std::vector<Expected> expected = {
      // Open, a half circle to the second vertex, widths 0.5 and 1.5.
      {12, "LINIEN", 1.0, {p(1, 0, 0), p(9, 10, 0), p(102, 1.0, 0.0), p(2, 20, 10)}},
      // Closed, back to the first vertex on a clockwise arc, start width 2.
      {12, "LINIEN", 2.0, {p(1, 0, 0), p(2, 10, 0), p(2, 10, 10), p(9, 0, 0), p(102, -1.0, -0.375)}},
      // The 3-D polyline, drawn flat.
      {12, "LINIEN", 0.0, {p(1, 0, 0), p(2, 5, 5), p(2, 10, 0)}},
      // The 3 x 2 polygon mesh: its rows, and the rungs to the row before.
      {12, "NETZ", 0.0, row(0, 0, 0, 10)},
      {12, "NETZ", 0.0, row(10, 0, 10, 10)},
      {1, "NETZ", 0.0, both(row(10, 0, 0, 0), row(10, 10, 0, 10))},
      {12, "NETZ", 0.0, row(20, 0, 20, 10)},
      {1, "NETZ", 0.0, both(row(20, 0, 10, 0), row(20, 10, 10, 10))},
      // The polyface mesh: rows of two (its face count) over its four
      // vertices and the two face records, whose points are (0, 0).
      {12, "NETZ", 0.0, row(0, 0, 10, 0)},
      {12, "NETZ", 0.0, row(10, 10, 0, 10)},
      {1, "NETZ", 0.0, both(row(10, 10, 0, 0), row(0, 10, 10, 0))},
      {12, "NETZ", 0.0, row(0, 0, 0, 0)},
      {1, "NETZ", 0.0, both(row(0, 0, 10, 10), row(0, 0, 0, 10))},
  };
  const std::vector<const ReadUnit*> objects = Objects(drawing);
  ASSERT_EQ(objects.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ReadUnit& object = *objects[i];
    EXPECT_EQ(object.type, expected[i].type) << i;
    EXPECT_EQ(LayerName(drawing, object.attributes.layer), expected[i].layer) << i;
    EXPECT_EQ(object.attributes.attributes.lineWidth, expected[i].width) << i;
    EXPECT_EQ(object.points, expected[i].blocks) << i;
  }
}

}  // namespace
}  // namespace kw
