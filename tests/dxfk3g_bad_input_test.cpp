// DXFK3G over damaged sources: files cut short at every line, random bytes,
// a file of only CRs, and numbers that overflow or are not numbers. Each
// must end in a defined result: a drawing, or the status message and no
// target, and never a scratch file left behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "formats/drawing_body_reader.h"
#include "formats/entity_record.h"
#include "formats/k3g_reader.h"
#include "formats/unit_framing.h"
#include "dxfk3g_import_run.h"
#include "kwconv_runner.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

using testkit::TempFolder;
namespace fs = std::filesystem;
using Pairs = std::vector<std::pair<int, std::string>>;

using test::Dxf;
using test::Import;
using test::WriteText;

std::size_t EntriesIn(const TempFolder& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()));
}

// Converts `text` in a folder of its own and checks the promise of every
// import: success with a target, or the status message and no target; no
// other file is left in the folder. Gives whether it converted.
bool ImportsOrFailsCleanly(const std::string& text, const std::string& what) {
  TempFolder folder;
  WriteText(folder / "s.dxf", text);
  const test::KwconvRun run = Import(folder, folder / "s.dxf", folder / "s.k3g");
  const bool converted = run.exitCode == 0;
  EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << what;
  EXPECT_EQ(fs::exists(folder / "s.k3g"), converted) << what;
  if (!converted) {
    EXPECT_EQ(run.errors.rfind("Konvertierung fehlerhaft abgebrochen!\nFehlerstatus: ", 0), 0u) << what << run.errors;
  }
  EXPECT_EQ(EntriesIn(folder), converted ? 2u : 1u) << what;
  return converted;
}

// Tables, a block with an attribute definition and every simple entity, the
// entities repeated until the file runs to a few hundred lines.
std::string SmallDrawing() {
  Pairs pairs = {
      {0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {0, "ENDSEC"},
      {0, "SECTION"}, {2, "TABLES"},
      {0, "TABLE"}, {2, "LTYPE"}, {70, "1"},
      {0, "LTYPE"}, {2, "STRICH"}, {70, "64"}, {3, "Strich"}, {72, "65"}, {73, "2"}, {40, "15"}, {49, "10"}, {49, "-5"},
      {0, "ENDTAB"},
      {0, "TABLE"}, {2, "LAYER"}, {70, "1"},
      {0, "LAYER"}, {2, "WAND"}, {70, "0"}, {62, "1"}, {6, "STRICH"},
      {0, "ENDTAB"}, {0, "ENDSEC"},
      {0, "SECTION"}, {2, "BLOCKS"},
      {0, "BLOCK"}, {8, "0"}, {2, "TUER"}, {70, "2"}, {10, "1"}, {20, "2"},
      {0, "ATTDEF"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, "x"}, {2, "NR"}, {3, ""},
      {0, "LINE"}, {8, "0"}, {10, "1"}, {20, "2"}, {11, "3"}, {21, "2"},
      {0, "ENDBLK"}, {8, "0"}, {0, "ENDSEC"},
      {0, "SECTION"}, {2, "ENTITIES"}};
  const Pairs entities = {
      {0, "LINE"}, {8, "WAND"}, {10, "0"}, {20, "0"}, {11, "10"}, {21, "0"},
      {0, "CIRCLE"}, {8, "0"}, {62, "1"}, {10, "5"}, {20, "5"}, {40, "2"},
      {0, "ARC"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "10"}, {50, "0"}, {51, "90"},
      {0, "SOLID"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {12, "0"}, {22, "1"},
      {0, "TRACE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {12, "0"}, {22, "1"}, {13, "1"}, {23, "1"},
      {0, "3DFACE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {12, "0"}, {22, "1"}, {13, "1"}, {23, "1"},
      {0, "POINT"}, {8, "0"}, {10, "7"}, {20, "8"}};
  for (int copy = 0; copy < 2; ++copy) pairs.insert(pairs.end(), entities.begin(), entities.end());
  pairs.insert(pairs.end(), {{0, "ENDSEC"}, {0, "EOF"}});
  return Dxf(pairs);
}

TEST(DxfImportBadInput, EveryTruncationConvertsOrFailsWithItsStatus) {
  const std::string text = SmallDrawing();
  std::vector<std::size_t> lineEnds;
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    lineEnds.push_back(at + 1);
  ASSERT_GT(lineEnds.size(), 200u);
  ASSERT_TRUE(ImportsOrFailsCleanly(text, "whole"));
  // Cut after each line end and in the middle of each line.
  std::size_t lineStart = 0;
  for (const std::size_t end : lineEnds) {
    ImportsOrFailsCleanly(text.substr(0, lineStart + (end - lineStart) / 2),
                          "inside the line ending at byte " + std::to_string(end));
    if (end < text.size()) ImportsOrFailsCleanly(text.substr(0, end), "after byte " + std::to_string(end));
    lineStart = end;
  }
}

TEST(DxfImportBadInput, RandomBytesAndOnlyCarriageReturnsEndDefined) {
  std::mt19937 random(20261213);
  // Raw bytes, and text made of the characters of DXF lines, which gets
  // further into the reader.
  const std::string dxfCharacters = "0123456789-.eE \r\nSECTIONENDSECLINEPOINT";
  for (const std::size_t size : {std::size_t{1}, std::size_t{64}, std::size_t{4096}, std::size_t{100000}}) {
    std::string bytes(size, '\0');
    std::string letters(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
      bytes[i] = static_cast<char>(random() & 0xFF);
      letters[i] = dxfCharacters[random() % dxfCharacters.size()];
    }
    ImportsOrFailsCleanly(bytes, "random bytes " + std::to_string(size));
    ImportsOrFailsCleanly(letters, "random DXF characters " + std::to_string(size));
  }
  EXPECT_FALSE(ImportsOrFailsCleanly(std::string(100000, '\r'), "only CRs"));
}

// The points of the OBJECT section's units, in drawing order.
std::vector<std::vector<Point>> ObjectPoints(const std::string& path) {
  std::vector<std::vector<Point>> objects;
  BinaryFile file = BinaryFile::OpenForReading(path, ReadPattern::Records);
  K3gTables tables;
  EXPECT_EQ(LoadK3gTables(file, tables).kind, K3gTablesFaultKind::None);
  DrawingBodyReader body(file);
  for (BodyItem item = body.Next(); item != BodyItem::End; item = body.Next()) {
    if (item == BodyItem::Fault) {
      ADD_FAILURE() << "the body does not read back";
      break;
    }
    if (item != BodyItem::Object) continue;
    std::vector<Point>& points = objects.emplace_back();
    for (std::size_t i = 0; i < body.Units().BlockCount(); ++i) {
      const MemoryBlock block = body.Units().Block(i);
      if (block.Type() >= 0 && block.Type() != kTerminatorType && block.Length() == block::kPointSize + kBlockLinkSize)
        points.push_back(block.PointValue());
    }
  }
  return objects;
}

// A coordinate beyond the range of a double is read as infinity and written
// so; the export leaves that object out and converts the rest.
TEST(DxfImportBadInput, OverflowingCoordinatesAreWrittenAndLeftOutByTheExport) {
  TempFolder folder;
  WriteText(folder / "s.dxf", Dxf({{0, "SECTION"}, {2, "ENTITIES"},
                                   {0, "LINE"}, {8, "0"}, {10, "1e999"}, {20, "0"}, {11, "10"}, {21, "0"},
                                   {0, "POINT"}, {8, "0"}, {10, "0"}, {20, "-1E999"},
                                   {0, "CIRCLE"}, {8, "0"}, {10, "1"}, {20, "1"}, {40, "2"},
                                   {0, "ENDSEC"}, {0, "EOF"}}));
  const test::KwconvRun run = Import(folder, folder / "s.dxf", folder / "s.k3g");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::vector<Point>> objects = ObjectPoints(folder / "s.k3g");
  ASSERT_EQ(objects.size(), 3u);
  ASSERT_FALSE(objects[0].empty());
  EXPECT_TRUE(std::isinf(objects[0][0].x) && objects[0][0].x > 0);
  ASSERT_FALSE(objects[1].empty());
  EXPECT_TRUE(std::isinf(objects[1][0].y) && objects[1][0].y < 0);

  const test::KwconvRun exported =
      test::RunKwconvWith({"K3GDXF", "--settings", folder / "K3GDXF.INF", folder / "s.k3g", folder / "s2.dxf"});
  ASSERT_EQ(exported.exitCode, 0) << exported.errors;
  const std::vector<std::uint8_t> bytes = testkit::ReadFileBytes(folder / "s2.dxf");
  const std::string written(bytes.begin(), bytes.end());
  const std::string entities = written.substr(written.find("ENTITIES"));
  EXPECT_EQ(entities.find("\nLINE"), std::string::npos);
  EXPECT_EQ(entities.find("\nPOINT"), std::string::npos);
  EXPECT_NE(entities.find("\nPOLYLINE"), std::string::npos);  // the circle
  EXPECT_EQ(written.find("inf"), std::string::npos);
}

// "nan" in a coordinate is read as 0.0: the point lands where "0" puts it.
TEST(DxfImportBadInput, NotANumberIsReadAsZero) {
  TempFolder folder;
  Pairs pairs = {{0, "SECTION"}, {2, "ENTITIES"}, {0, "POINT"}, {8, "0"}, {10, "0"}, {20, "0"}};
  for (const char* notANumber : {"nan", "-nan", "NaN"})
    pairs.insert(pairs.end(), {{0, "POINT"}, {8, "0"}, {10, notANumber}, {20, notANumber}});
  pairs.insert(pairs.end(), {{0, "ENDSEC"}, {0, "EOF"}});
  WriteText(folder / "s.dxf", Dxf(pairs));
  const test::KwconvRun run = Import(folder, folder / "s.dxf", folder / "s.k3g");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::vector<Point>> objects = ObjectPoints(folder / "s.k3g");
  ASSERT_EQ(objects.size(), 4u);
  ASSERT_EQ(objects[0].size(), 1u);
  for (std::size_t i = 1; i < objects.size(); ++i) EXPECT_EQ(objects[i], objects[0]) << i;
}

}  // namespace
}  // namespace kw
