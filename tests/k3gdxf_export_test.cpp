// K3GDXF end to end: the DXF file's fixed structure, its tables, the unit
// setting, and the drawings it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "CONVERT/K3GDXF/dxf_header.h"
#include "formats/byte_fields.h"
#include "dxf_lines.h"
#include "k3gdxf_export_run.h"
#include "kwconv_runner.h"
#include "testkit/body_builder.h"
#include "testkit/drawing_builder.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

using testkit::ByteString;
using testkit::TempFolder;
using test::DrawingOf;
using test::Export;
using test::ExportDrawing;
using test::Groups;

// The 46-byte settings file: buffer size, unit, size of the other unit,
// precision.
ByteString SettingsFile(std::int16_t unit, double otherUnit) {
  ByteString file(46, 0);
  const std::string id = "KeWr K3G->DXF INF 1.10";
  std::copy(id.begin(), id.end(), file.begin());
  SetU32(file, 24, 65536);
  SetI16(file, 28, unit);
  SetF64(file, 30, otherUnit);
  SetF64(file, 38, 2.0);
  return file;
}

testkit::ObjectDescription LineObject(double x0, double y0, double x1, double y1) {
  return {.name = "Linie", .type = 0, .head = {}, .blocks = {testkit::PointBlock(1, x0, y0), testkit::PointBlock(2, x1, y1)}};
}

TEST(K3gDxfHeader, IsTheFixed494Bytes) {
  const std::string_view header = k3gdxf::DxfHeaderText();
  EXPECT_EQ(header.size(), 494u);
  EXPECT_TRUE(header.starts_with(" 0\r\nSECTION\r\n 2\r\nHEADER\r\n 9\r\n$ACADVER\r\n 1\r\nAC1009\r\n"));
  EXPECT_TRUE(header.ends_with(" 9\r\n$COORDS\r\n70\r\n2\r\n 0\r\nENDSEC\r\n"));
}

// Empty tables and an empty body: the header, one line type and one layer,
// empty BLOCKS and ENTITIES sections, the end of file.
TEST(K3gDxfExport, EmptyDrawing) {
  TempFolder folder;
  const Export result = ExportDrawing(folder, DrawingOf({}, {}));
  ASSERT_EQ(result.run.exitCode, 0) << result.run.errors;
  EXPECT_EQ(result.run.out, "Konvertierung beendet. Es wurden 0 Einheiten konvertiert.\n");
  const std::string expected =
      std::string(k3gdxf::DxfHeaderText()) +
      Groups({{0, "SECTION"}, {2, "TABLES"},   {0, "TABLE"},    {2, "LTYPE"},  {70, "1"},       {0, "LTYPE"},
              {2, "0"},       {70, "64"},      {3, "Default-Style"}, {72, "65"}, {73, "0"},      {40, "0.000000"},
              {0, "ENDTAB"},  {0, "TABLE"},    {2, "LAYER"},    {70, "1"},     {0, "LAYER"},     {2, "0"},
              {70, "64"},     {62, "7"},       {6, "0"},        {0, "ENDTAB"}, {0, "ENDSEC"},    {0, "SECTION"},
              {2, "BLOCKS"},  {0, "ENDSEC"},   {0, "SECTION"},  {2, "ENTITIES"}, {0, "ENDSEC"},  {0, "EOF"}});
  EXPECT_EQ(result.dxf, expected);
}

// Line types from the LINE slots with their dash pairs in the output unit;
// layers with their frozen flag, a switched-off layer's negative colour and
// its line type; blocks named by their position.
TEST(K3gDxfExport, TablesAndBlockNames) {
  testkit::K3gDrawing drawing;
  testkit::LineEntry dashed{.name = "Strich", .pairCount = 2};
  dashed.pairs[0] = {200, 100};
  dashed.pairs[1] = {40, 100};
  drawing.lines = {{3, dashed}, {5, testkit::LineEntry{.name = "Voll"}}};
  testkit::LayerEntry wall = testkit::NamedLayer("Wand", 2);
  wall.attributes.lineColor = {255, 0, 0, 0};
  wall.attributes.lineStyle = 3;
  wall.frozen = 1;
  testkit::LayerEntry hidden = testkit::NamedLayer("Hilfe", 7);
  hidden.attributes.lineColor = {0, 0, 255, 0};
  hidden.attributes.lineStyle = 9;  // an empty slot: solid
  hidden.visible = 0;
  drawing.layers = {wall, hidden};
  TempFolder folder;
  const Export result =
      ExportDrawing(folder, DrawingOf(drawing, {.blocks = {{.name = "Tür"}, {.name = "Fenster"}}}),
                    SettingsFile(1, 1.0));  // inches
  ASSERT_EQ(result.run.exitCode, 0) << result.run.errors;
  EXPECT_EQ(result.run.out, "Konvertierung beendet. Es wurden 2 Einheiten konvertiert.\n");
  // 440 units of 0.005 mm are 2.2 mm, 0.086614 inch.
  EXPECT_NE(result.dxf.find(Groups({{0, "LTYPE"}, {2, "L03"}, {70, "64"}, {3, "Strich"}, {72, "65"}, {73, "4"},
                                    {40, "0.086614"}, {49, "0.039370"}, {49, "-0.019685"}, {49, "0.007874"},
                                    {49, "-0.019685"}})),
            std::string::npos);
  EXPECT_NE(result.dxf.find(Groups({{0, "LTYPE"}, {2, "L05"}, {70, "64"}, {3, "Voll"}, {72, "65"}, {73, "0"},
                                    {40, "0.000000"}, {0, "ENDTAB"}})),
            std::string::npos);
  EXPECT_NE(result.dxf.find(Groups({{2, "LAYER"}, {70, "3"}})), std::string::npos);
  EXPECT_NE(result.dxf.find(Groups({{0, "LAYER"}, {2, "E002"}, {70, "65"}, {62, "1"}, {6, "L03"}})), std::string::npos);
  EXPECT_NE(result.dxf.find(Groups({{0, "LAYER"}, {2, "E007"}, {70, "64"}, {62, "-5"}, {6, "0"}})), std::string::npos);
  EXPECT_NE(result.dxf.find(Groups({{2, "B00001"}})), std::string::npos);
  EXPECT_NE(result.dxf.find(Groups({{2, "B00002"}})), std::string::npos);
  EXPECT_NE(result.dxf.find("$LIMMAX\r\n10\r\n410\r\n20\r\n287\r\n"), std::string::npos);
}

// A line 25.4 mm long is one inch long; an other unit of 0 mm keeps
// millimetres.
TEST(K3gDxfExport, UnitSetting) {
  struct Case {
    std::int16_t unit;
    double otherUnit;
    const char* endX;
  };
  for (const Case& c : {Case{1, 1.0, "1.000000"}, Case{2, 0.0, "25.400000"}, Case{2, 2.0, "12.700000"},
                        Case{0, 5.0, "25.400000"}}) {
    TempFolder folder;
    const Export result = ExportDrawing(folder, DrawingOf({}, {.objects = {ObjectUnit(LineObject(0, 0, 25.4, 0))}}),
                                        SettingsFile(c.unit, c.otherUnit));
    ASSERT_EQ(result.run.exitCode, 0) << result.run.errors;
    EXPECT_NE(result.dxf.find(std::string("10\r\n") + c.endX + "\r\n"), std::string::npos) << c.endX;
  }
}

// A unit of a kind its section does not hold, or a damaged head, makes the
// drawing faulty: its message, exit status 1 and no target.
TEST(K3gDxfExport, FaultyDrawingsLeaveNoTarget) {
  const ByteString geo = testkit::GeometryUnit(1, {testkit::PointBlock(1, 0, 0)});
  const ByteString line = ObjectUnit(LineObject(0, 0, 1, 1));
  std::vector<std::pair<std::string, ByteString>> cases;
  cases.push_back({"GeoInBlocks", DrawingOf({}, {.blocks = {{.name = "A", .members = {geo}}}})});
  cases.push_back({"ObjInGeometry", DrawingOf({}, {.geometry = {line}})});
  ByteString shortHead = DrawingOf({}, {});
  shortHead.resize(600);
  cases.push_back({"ShortHead", shortHead});
  testkit::K3gDrawing wrongId;
  wrongId.identification = "Kestrelwright KVG 2.01";
  cases.push_back({"Identification", DrawingOf(wrongId, {})});
  testkit::K3gDrawing tooManyLayers;
  tooManyLayers.layerCount = 301;
  cases.push_back({"LayerCount", DrawingOf(tooManyLayers, {})});
  ByteString cut = DrawingOf({}, {.objects = {line}});
  cut.resize(cut.size() - 10);
  cases.push_back({"CutInAUnit", cut});
  for (const auto& [name, drawing] : cases) {
    TempFolder folder;
    const Export result = ExportDrawing(folder, drawing);
    EXPECT_EQ(result.run.exitCode, 1) << name;
    EXPECT_EQ(result.run.errors, "Die Datei\nPLAN.K3G\nist fehlerhaft.\n") << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "plan.dxf")) << name;
  }
}

// The entity names of the ENTITIES section, in order.
std::vector<std::string> EntityNames(const std::string& dxf) {
  std::vector<std::string> names;
  const std::string_view section = "ENTITIES\r\n";
  for (const auto& [code, value] : test::GroupsOf(dxf.substr(dxf.find(section) + section.size())))
    if (code == 0 && value != "ENDSEC" && value != "EOF") names.push_back(value);
  return names;
}

// The release-1 sample, a workshop plan with an object of every kind,
// carried through the chain to DXF: its walls, openings, fittings, sheet
// frame and north arrow give 65 polylines; its dimensions 18 more on their
// own layer (extension lines, terminators, dimension lines and arcs) and the
// arc dimension's overline 1. Six dimension texts and tolerances, two labels
// and eleven texts make the nineteen texts; the title, longer than one text
// slot, arrives whole with its ß in code page 850.
TEST(K3gDxfExport, ChainFromRelease1CarriesDimensionsLabelsAndTexts) {
  TempFolder folder;
  const std::string release2 = folder / "werkstatt.k2g";
  const std::string release3 = folder / "werkstatt.k3g";
  ASSERT_EQ(test::RunKwconvWith({"KVGK2G", KW_SAMPLES_DIR "/kvg/werkstatt.kvg", release2}).exitCode, 0);
  ASSERT_EQ(test::RunKwconvWith({"K2GK3G", release2, release3}).exitCode, 0);
  const Export result = ExportDrawing(folder, testkit::ReadFileBytes(release3));
  ASSERT_EQ(result.run.exitCode, 0) << result.run.errors;
  const std::vector<std::string> names = EntityNames(result.dxf);
  EXPECT_EQ(std::count(names.begin(), names.end(), "POLYLINE"), 84);
  EXPECT_EQ(std::count(names.begin(), names.end(), "TEXT"), 19);
  EXPECT_EQ(std::count(names.begin(), names.end(), "INSERT"), 0);
  for (const std::string text : {"7,60 m", "+0,02", "-0,01", "90%%d", "2,36 m", "Tor 3,00 x 3,50 m", "LH = 3,50 m",
                                 "%%p0,00", "Werkstatt, Erdgescho\xE1"})
    EXPECT_NE(result.dxf.find("\r\n1\r\n" + text + "\r\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace kw
