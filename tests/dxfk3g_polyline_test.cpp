// DXFK3G: POLYLINE entities with their vertices imported through kwconv and
// read back unit by unit: segments and arc pieces, widths, the cuts of long
// polylines (which the export must still read), meshes, and the failures
// of faulty vertices and sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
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

using testkit::TempFolder;
using test::ReadBack;
using test::ReadUnit;
using Pairs = std::vector<std::pair<int, std::string>>;
using Blocks = std::vector<std::pair<std::int16_t, Point>>;

constexpr std::int16_t kPath = 12;
constexpr std::int16_t kLineSet = 1;

std::string Number(double value) { return std::to_string(value); }

Pairs Polyline(int flags, std::vector<std::pair<int, std::string>> more = {}) {
  Pairs pairs = {{0, "POLYLINE"}, {8, "0"}, {66, "1"}, {70, std::to_string(flags)}};
  pairs.insert(pairs.end(), more.begin(), more.end());
  return pairs;
}

Pairs Vertex(double x, double y, std::optional<double> bulge = {}, int flags = 0) {
  Pairs pairs = {{0, "VERTEX"}, {8, "0"}, {10, Number(x)}, {20, Number(y)}, {30, "0"}};
  if (bulge) pairs.push_back({42, Number(*bulge)});
  pairs.push_back({70, std::to_string(flags)});
  return pairs;
}

void Append(Pairs& pairs, const Pairs& more) { pairs.insert(pairs.end(), more.begin(), more.end()); }

const Pairs kSeqend = {{0, "SEQEND"}, {8, "0"}};

// An ENTITIES section around `entities`.
std::string EntitiesDxf(const Pairs& entities) {
  Pairs pairs = {{0, "SECTION"}, {2, "ENTITIES"}};
  Append(pairs, entities);
  Append(pairs, {{0, "ENDSEC"}, {0, "EOF"}});
  return test::Dxf(pairs);
}

// Settings that put the DXF origin at the sheet's origin, in `unit`.
void WriteSettings(const TempFolder& folder, std::int16_t unit) {
  SettingsBlock settings = dxfk3g::DefaultSettings();
  dxfk3g::SetDxfUnit(settings.Data(), unit);
  dxfk3g::SetOriginOffset(settings.Data(), 0.0, 0.0);
  const ConstBytes data = settings.Data();
  testkit::WriteFileBytes(folder / "DXFK3G.INF", std::vector<std::uint8_t>(data.begin(), data.end()));
}

// Imports the entities into poly.k3g and gives its object units.
std::vector<ReadUnit> ImportObjects(const TempFolder& folder, const Pairs& entities,
                                    std::int16_t unit = dxfk3g::kMillimetres) {
  WriteSettings(folder, unit);
  test::WriteText(folder / "poly.dxf", EntitiesDxf(entities));
  const test::KwconvRun run = test::Import(folder, folder / "poly.dxf", folder / "poly.k3g");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const ReadBack drawing = test::ReadDrawing(folder / "poly.k3g");
  EXPECT_TRUE(drawing.complete);
  std::vector<ReadUnit> objects;
  for (const ReadUnit& read : drawing.units)
    if (read.item == BodyItem::Object) objects.push_back(read);
  return objects;
}

// Point and arc blocks; a type-102 block is read as the pair (sense, centre offset).
Blocks P(std::int16_t type, double x, double y) { return {{type, {x, y}}}; }
Blocks operator+(Blocks a, const Blocks& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Shape {
  const char* what;
  Pairs entities;
  std::vector<Blocks> units;
};

TEST(DxfPolylineImport, SegmentsBecomePathBlocks) {
  const auto polyline = [](int flags, std::vector<Pairs> vertices) {
    Pairs pairs = Polyline(flags);
    for (const Pairs& vertex : vertices) Append(pairs, vertex);
    Append(pairs, kSeqend);
    return pairs;
  };
  const std::vector<Shape> shapes = {
      {"closed, three vertices",
       polyline(1, {Vertex(0, 0), Vertex(10, 0), Vertex(10, 5)}),
       {P(1, 0, 0) + P(2, 10, 0) + P(2, 10, 5) + P(2, 0, 0)}},
      {"half circle: bulge 1",
       polyline(0, {Vertex(0, 0, 1.0), Vertex(10, 0)}),
       {P(1, 0, 0) + P(9, 10, 0) + P(102, 1.0, 0.0)}},
      {"clockwise arc: bulge -0.5, then a straight segment after bulge 0",
       polyline(0, {Vertex(0, 0, -0.5), Vertex(10, 0, 0.0), Vertex(20, 0)}),
       {P(1, 0, 0) + P(9, 10, 0) + P(102, -1.0, -0.375) + P(2, 20, 0)}},
      {"the closing segment takes the last vertex's bulge",
       polyline(1, {Vertex(0, 0), Vertex(10, 0, 1.0)}),
       {P(1, 0, 0) + P(2, 10, 0) + P(9, 0, 0) + P(102, 1.0, 0.0)}},
      // 0.1 has no exact single-precision value: the offset is the one of
      // the float 0.1f.
      {"the bulge is kept in single precision",
       polyline(0, {Vertex(0, 0, 0.1), Vertex(10, 0)}),
       {P(1, 0, 0) + P(9, 10, 0) +
        P(102, 1.0, (1.0 - double{0.1f} * double{0.1f}) / (4.0 * double{0.1f}))}},
      {"fitting vertices are vertices like all others",
       polyline(0, {Vertex(0, 0), Vertex(5, 5, {}, 1), Vertex(10, 0, {}, 8), Vertex(15, 5, {}, 16)}),
       {P(1, 0, 0) + P(2, 5, 5) + P(2, 10, 0) + P(2, 15, 5)}},
      {"one vertex: its point twice", polyline(0, {Vertex(3, 4, 1.0)}), {P(1, 3, 4) + P(2, 3, 4)}},
      {"one vertex of a closed polyline: its point twice", polyline(1, {Vertex(3, 4)}), {P(1, 3, 4) + P(2, 3, 4)}},
      {"no vertex: nothing", polyline(1, {}), {}},
  };
  TempFolder folder;
  for (const Shape& shape : shapes) {
    const std::vector<ReadUnit> objects = ImportObjects(folder, shape.entities);
    ASSERT_EQ(objects.size(), shape.units.size()) << shape.what;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      EXPECT_EQ(objects[i].type, kPath) << shape.what;
      EXPECT_EQ(objects[i].points, shape.units[i]) << shape.what;
    }
  }
}

TEST(DxfPolylineImport, WidthIsTheMeanOrTheStartOrHalfTheEndInMillimetres) {
  struct Case {
    std::vector<std::pair<int, std::string>> widths;
    double width;
  };
  // In inches: a DXF width of 1 is 25.4 mm.
  const std::vector<Case> cases = {
      {{{40, "1"}, {41, "3"}}, 50.8},
      {{{40, "1"}}, 25.4},
      {{{41, "3"}}, 38.1},
      {{}, 0.0},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    Pairs entities = Polyline(0, c.widths);
    Append(entities, Vertex(0, 0));
    Append(entities, Vertex(1, 0));
    Append(entities, kSeqend);
    const std::vector<ReadUnit> objects = ImportObjects(folder, entities, dxfk3g::kInches);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_DOUBLE_EQ(objects[0].attributes.attributes.lineWidth, c.width) << c.widths.size();
    EXPECT_EQ(objects[0].points.back(), (std::pair<std::int16_t, Point>{2, {25.4, 0.0}}));
  }
}

// A polyline of `count` vertices along the x axis at x = 1, 2, ..., each
// with `bulge` when given.
Pairs LongPolyline(int flags, int count, std::optional<double> bulge = {}) {
  Pairs pairs = Polyline(flags);
  for (int i = 1; i <= count; ++i) Append(pairs, Vertex(i, 0, bulge));
  Append(pairs, kSeqend);
  return pairs;
}

// A straight segment from (1, 0) to (2, 0), then `arcs` arc pieces.
Pairs AfterStraightSegment(int arcs) {
  Pairs pairs = Polyline(0);
  Append(pairs, Vertex(1, 0));
  for (int i = 2; i <= arcs + 1; ++i) Append(pairs, Vertex(i, 0, 0.5));
  Append(pairs, kSeqend);
  return pairs;
}

struct Cut {
  const char* what;
  Pairs entities;
  // Per unit: its first point's x and its number of segments.
  std::vector<std::pair<double, std::size_t>> units;
};

TEST(DxfPolylineImport, LongPolylinesAreCutAfter2000VerticesAndBeforeTheExportsUnitLimit) {
  const std::vector<Cut> cuts = {
      {"2001 vertices", LongPolyline(0, 2001), {{1, 1999}, {2000, 1}}},
      {"2000 vertices, open", LongPolyline(0, 2000), {{1, 1999}}},
      {"2000 vertices, closed", LongPolyline(1, 2000), {{1, 1999}, {2000, 1}}},
      {"4001 vertices", LongPolyline(0, 4001), {{1, 1999}, {2000, 2000}, {4000, 1}}},
      // 24 bytes for P(1) and 48 for each arc piece: 1249 arc pieces fill
      // a unit up to 59976 of the 60000 bytes.
      {"1250 bulged segments, open", LongPolyline(0, 1251, 0.5), {{1, 1249}, {1250, 1}}},
      {"3000 bulged segments, closed", LongPolyline(1, 3000, 0.5), {{1, 1249}, {1250, 750}, {2000, 1001}}},
      // A straight segment and 1249 arc pieces: exactly 60000 bytes.
      {"blocks of 60000 bytes", AfterStraightSegment(1250), {{1, 1250}}},
      {"blocks of 60048 bytes", AfterStraightSegment(1251), {{1, 1250}, {1251, 1}}},
  };
  TempFolder folder;
  for (const Cut& cut : cuts) {
    const std::vector<ReadUnit> objects = ImportObjects(folder, cut.entities);
    ASSERT_EQ(objects.size(), cut.units.size()) << cut.what;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const ReadUnit& unit = objects[i];
      EXPECT_EQ(unit.points.front(), (std::pair<std::int16_t, Point>{1, {cut.units[i].first, 0.0}})) << cut.what;
      const auto segments = std::count_if(unit.blockTypes.begin(), unit.blockTypes.end(),
                                          [](std::int16_t type) { return type == 2 || type == 9; });
      EXPECT_EQ(static_cast<std::size_t>(segments), cut.units[i].second) << cut.what << " " << i;
    }
    // The last segment of a closed polyline ends at the first vertex.
    if (cut.entities[3].second == "1") {
      const Blocks& last = objects.back().points;
      const std::size_t end = last.back().first == 102 ? last.size() - 2 : last.size() - 1;
      EXPECT_EQ(last[end].second, (Point{1, 0})) << cut.what;
    }
    // Every unit is one the export reads whole.
    const test::Export exported = test::ExportDrawing(folder, testkit::ReadFileBytes(folder / "poly.k3g"));
    EXPECT_EQ(exported.run.exitCode, 0) << cut.what << exported.run.errors;
  }
}

TEST(DxfPolylineImport, MeshRowsBecomePathsAndTheRungsBetweenThemLineSets) {
  // A 3 x 3 mesh: vertex (row r, column c) at (c, r); a fitting vertex in
  // the second row is overwritten by the next.
  Pairs mesh = Polyline(16, {{71, "3"}, {72, "3"}});
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1) Append(mesh, Vertex(99, 99, {}, 1));
      Append(mesh, Vertex(column, row, {}, 64));
    }
  Append(mesh, kSeqend);
  Append(mesh, {{0, "POINT"}, {8, "0"}, {10, "7"}, {20, "8"}});
  TempFolder folder;
  const std::vector<ReadUnit> objects = ImportObjects(folder, mesh);
  const auto row = [](double y) { return P(1, 0, y) + P(2, 1, y) + P(2, 2, y); };
  const auto rungs = [](double y, double before) {
    return P(1, 0, y) + P(2, 0, before) + P(1, 1, y) + P(2, 1, before) + P(1, 2, y) + P(2, 2, before);
  };
  const std::vector<std::pair<std::int16_t, Blocks>> expected = {
      {kPath, row(0)}, {kPath, row(1)}, {kLineSet, rungs(1, 0)}, {kPath, row(2)}, {kLineSet, rungs(2, 1)},
      {41, P(10, 7, 8)}};
  ASSERT_EQ(objects.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(objects[i].type, expected[i].first) << i;
    EXPECT_EQ(objects[i].points, expected[i].second) << i;
  }

  // Rows of 0 or more than 1000 vertices are read and dropped; a polyface
  // mesh (64) is taken like a polygon mesh.
  for (const auto& [flags, rowLength] : std::vector<std::pair<int, int>>{{16, 0}, {16, 1001}, {64, 0}, {64, 1001}}) {
    Pairs dropped = Polyline(flags, {{72, std::to_string(rowLength)}});
    for (int i = 0; i < 4; ++i) Append(dropped, Vertex(i, 0));
    Append(dropped, kSeqend);
    Append(dropped, {{0, "POINT"}, {8, "0"}, {10, "7"}, {20, "8"}});
    const std::vector<ReadUnit> after = ImportObjects(folder, dropped);
    ASSERT_EQ(after.size(), 1u) << flags << " " << rowLength;
    EXPECT_EQ(after[0].type, 41);
  }
}

TEST(DxfPolylineImport, VerticesAndSequenceEndsOutOfPlaceArePassedOver) {
  Pairs entities = {{0, "VERTEX"}, {8, "0"}, {10, "1"}, {20, "1"}, {10, "2"}, {0, "SEQEND"}, {8, "0"}, {0, "VERTEX"}};
  Append(entities, Polyline(0));
  Append(entities, Vertex(1, 2));
  Append(entities, kSeqend);
  Append(entities, kSeqend);
  TempFolder folder;
  const std::vector<ReadUnit> objects = ImportObjects(folder, entities);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].points, P(1, 1, 2) + P(2, 1, 2));
}

struct Malformed {
  const char* what;
  Pairs entities;
  int status;
  long line;
};

std::string StatusMessage(int status, long line) {
  return "Konvertierung fehlerhaft abgebrochen!\nFehlerstatus: " + std::to_string(status) +
         "\nLetzte gelesene Zeile: " + std::to_string(line) + "\n";
}

TEST(DxfPolylineImport, FaultyVerticesAndSequencesAreReportedWithStatusAndLine) {
  // Lines 1 to 4 open the section; POLYLINE with layer and flags takes
  // lines 5 to 12, its first VERTEX starts at line 13.
  const auto polyline = [](Pairs vertices, int flags = 0) {
    Pairs pairs = Polyline(flags, flags == 0 ? Pairs{} : Pairs{{72, "2"}});
    Append(pairs, vertices);
    return pairs;
  };
  const Pairs start = {{0, "VERTEX"}, {10, "1"}, {20, "2"}};
  const auto vertex = [&start](Pairs more) {
    Pairs pairs = start;
    Append(pairs, more);
    Append(pairs, kSeqend);
    return pairs;
  };
  const std::vector<Malformed> cases = {
      {"second 10", polyline(vertex({{10, "3"}})), 1000, 20},
      {"second 20", polyline(vertex({{42, "1"}, {20, "3"}})), 1001, 22},
      {"second 42", polyline(vertex({{42, "1"}, {70, "0"}, {42, "0"}})), 1002, 24},
      {"second 70", polyline(vertex({{70, "0"}, {70, "1"}})), 1003, 22},
      {"vertex without 20", polyline({{0, "VERTEX"}, {10, "1"}, {0, "SEQEND"}}), 1004, 18},
      {"second vertex without 10", polyline(Pairs{{0, "VERTEX"}, {10, "1"}, {20, "2"}, {0, "VERTEX"}, {20, "2"},
                                                  {0, "SEQEND"}}),
       1004, 24},
      // The third vertex of a mesh with rows of two opens a row; its SEQEND
      // is then read as a vertex without a point.
      {"mesh ending inside a row",
       polyline({{0, "VERTEX"}, {10, "0"}, {20, "0"}, {0, "VERTEX"}, {10, "1"}, {20, "0"}, {0, "VERTEX"},
                 {10, "0"}, {20, "1"}, {0, "SEQEND"}, {8, "0"}},
                16),
       1004, 38},
      {"polyline without layer", {{0, "POLYLINE"}, {70, "1"}, {0, "VERTEX"}, {10, "1"}, {20, "2"}}, 1008, 10},
      {"vertices not followed by SEQEND", polyline({{0, "VERTEX"}, {10, "1"}, {20, "2"}, {0, "LINE"}}), 1009, 20},
      {"polyline without vertices or SEQEND", polyline({}), 1009, 14},
  };
  TempFolder folder;
  WriteSettings(folder, dxfk3g::kMillimetres);
  for (const Malformed& c : cases) {
    test::WriteText(folder / "poly.dxf", EntitiesDxf(c.entities));
    const test::KwconvRun run = test::Import(folder, folder / "poly.dxf", folder / "poly.k3g");
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_EQ(run.errors, StatusMessage(c.status, c.line)) << c.what;
  }
}

}  // namespace
}  // namespace kw
