// One drawing object converted by ConvertObject in a drawing of its own,
// and the POLYLINE entities of the DXF text it gave, read back with their
// vertices. Units are built by the testkit, read by the unit reader and
// written into a file.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CONVERT/K3GDXF/object_conversion.h"
#include "byte_file.h"
#include "dxf_lines.h"
#include "testkit/body_builder.h"
#include "testkit/temp_folder.h"

namespace kw::test {

inline constexpr double kPrinted = 1e-6;  // reals are written with six decimals

// One object converted in a drawing of its own. The drawing has line style
// 7 with a dash pair, pen 5 and layer 3.
class Conversion {
 public:
  explicit Conversion(const testkit::ObjectDescription& object, double precision = 2.0)
      : source_(Drawing(object)), tables_(std::make_unique<K3gTables>()), reader_(source_.File()) {
    EXPECT_EQ(LoadK3gTables(source_.File(), *tables_), K3gTablesFault{});
    EXPECT_GT(reader_.ReadUnit(), 0);
    BinaryFile target =
        BinaryFile::ForWriting(::open((folder_ / "out.dxf").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 0);
    k3gdxf::PointBuffer points(65536, precision);
    k3gdxf::DxfWriter writer(target, error_, 1.0);
    EXPECT_TRUE(k3gdxf::ConvertObject(reader_, *tables_, writer, points));
    writer.DxfFlush();
    target.Close();
    const std::vector<std::uint8_t> bytes = testkit::ReadFileBytes(folder_ / "out.dxf");
    text_.assign(bytes.begin(), bytes.end());
  }

  static constexpr PenAttributes kPen5{1, {10, 0, 0, 0}, {255, 0, 0, 0x80}, 0.7, 7};

  const std::string& Text() const { return text_; }
  const UnitReader& Unit() const { return reader_; }

 private:
  static testkit::ByteString Drawing(const testkit::ObjectDescription& object) {
    testkit::K3gDrawing drawing;
    drawing.pens = {{5, {"Fünf", {}, kPen5, 0}}};
    drawing.lines = {{7, {"Strich", 1, 1, {{{100, 50}}}}}};
    drawing.layers = {testkit::NamedLayer("Ebene 3", 3)};
    drawing.body = testkit::ObjectUnit(object);
    return BuildK3gDrawing(drawing);
  }

  testkit::TempFolder folder_;
  ByteFile source_;
  std::unique_ptr<K3gTables> tables_;
  UnitReader reader_;
  k3gdxf::ConvError error_ = k3gdxf::ConvError::None;
  std::string text_;
};

struct Vertex {
  Point at;
  double bulge = 0.0;  // of the arc to the next vertex
};

struct Polyline {
  std::string layer;
  std::string color;
  std::string lineType;
  double width = 0.0;
  bool closed = false;
  std::vector<Vertex> vertices;
};

// The POLYLINE entities of a DXF text with their vertices, up to its first
// TEXT entity (the texts of a dimension follow its lines). Fails the test
// when anything else stands in it.
inline std::vector<Polyline> Polylines(const std::string& text) {
  const std::vector<std::pair<int, std::string>> groups = GroupsOf(text);
  std::vector<Polyline> polylines;
  std::string entity;
  for (const auto& [code, value] : groups) {
    if (code == 0) {
      entity = value;
      if (entity == "TEXT") break;
      if (entity == "POLYLINE") polylines.emplace_back();
      else if (entity == "VERTEX" && !polylines.empty()) polylines.back().vertices.emplace_back();
      else if (entity != "SEQEND") ADD_FAILURE() << "entity " << entity;
      continue;
    }
    if (polylines.empty()) {
      ADD_FAILURE() << "group " << code << " outside an entity";
      continue;
    }
    Polyline& polyline = polylines.back();
    if (entity == "POLYLINE") {
      if (code == 8) polyline.layer = value;
      if (code == 62) polyline.color = value;
      if (code == 6) polyline.lineType = value;
      if (code == 40) polyline.width = std::stod(value);
      if (code == 70) polyline.closed = value == "1";
    } else if (entity == "VERTEX") {
      Vertex& vertex = polyline.vertices.back();
      if (code == 10) vertex.at.x = std::stod(value);
      if (code == 20) vertex.at.y = std::stod(value);
      if (code == 42) vertex.bulge = std::stod(value);
    }
  }
  return polylines;
}

inline void ExpectVertices(const Polyline& polyline, const std::vector<Vertex>& expected) {
  ASSERT_EQ(polyline.vertices.size(), expected.size());
  std::size_t i = 0;
  for (const Vertex& vertex : expected) {
    EXPECT_NEAR(polyline.vertices[i].at.x, vertex.at.x, kPrinted) << "vertex " << i;
    EXPECT_NEAR(polyline.vertices[i].at.y, vertex.at.y, kPrinted) << "vertex " << i;
    EXPECT_NEAR(polyline.vertices[i].bulge, vertex.bulge, kPrinted) << "vertex " << i;
    ++i;
  }
}

}  // namespace kw::test
