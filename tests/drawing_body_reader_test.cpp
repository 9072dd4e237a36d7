// Walking the body of release-3 drawings section by section: the items of a
// drawing with blocks, geometry, every object type and insertions, unit
// kinds out of their section, and the drawings K2GK3G writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "byte_file.h"
#include "formats/drawing_body_reader.h"
#include "formats/k3g_reader.h"
#include "testkit/body_builder.h"
#include "testkit/library_builder.h"

namespace kw {
namespace {

using testkit::ByteString;
using testkit::DrawingBody;

// The outcome of walking one drawing: the table load fault, the items in the order the body reader
// gave them, the body reader's fault and its unit reader's fault, and the names collected along
// the way.
struct Walk {
  K3gTablesFault tablesFault;
  std::vector<BodyItem> items;  // up to End or Fault
  BodyFault fault = BodyFault::None;
  UnitFault unitFault = UnitFault::None;
  std::vector<std::string> names;  // of BLK units, and source/name of INS units
};

// Loads the tables first and, if that fails, returns with no items and both body faults left at
// None. Otherwise it calls Next until End or Fault and records that last item too, so a fault
// always shows as the final element of items.
Walk WalkDrawing(const ByteString& drawing) {
  test::ByteFile source(drawing);
  auto tables = std::make_unique<K3gTables>();
  Walk walk;
  walk.tablesFault = LoadK3gTables(source.File(), *tables);
  // A fault is any value other than a default-constructed K3gTablesFault.
  if (walk.tablesFault != K3gTablesFault{}) return walk;
  DrawingBodyReader body(source.File());
  for (;;) {
    const BodyItem item = body.Next();
    walk.items.push_back(item);
    // The unit reader is read after every item, so each name comes from the unit that this item
    // was reported for.
    const UnitReader& unit = body.Units();
    if (item == BodyItem::Block) walk.names.push_back(GetText(unit.Head(), kBlkName, kBlkNameSize));
    // Insertion names are taken both inside blocks (Member) and in the object section (Object),
    // written as "source:name", for example "*:Leer".
    if (unit.Kind() == UnitKind::Ins && (item == BodyItem::Member || item == BodyItem::Object))
      walk.names.push_back(GetText(unit.Head(), kInsSource, kInsNameSize) + ":" +
                           GetText(unit.Head(), kInsName, kInsNameSize));
    // The item is pushed before this check, so the End or Fault item stays in the list.
    if (item == BodyItem::End || item == BodyItem::Fault) break;
  }
  walk.fault = body.Fault();
  walk.unitFault = body.Units().Fault();
  return walk;
}

// Drawings built here use the full tables; the empty-body test passes empty DrawingTables directly
// instead.
ByteString Drawing(const DrawingBody& body) { return BuildK3gDrawing(testkit::FullTables(), BuildBody(body)); }

// Every insertion carries the same single attribute value block (type 400, NR = 17); only the
// source and the block name vary.
testkit::InsertionDescription Insertion(const std::string& source, const std::string& block) {
  testkit::InsertionDescription insertion;
  insertion.source = source;
  insertion.block = block;
  insertion.values = {testkit::AttributeBlock(400, "NR", "17")};
  return insertion;
}

// Even with no units, each of the three sections reports its end.
TEST(DrawingBodyReader, EmptyBodyGivesTheThreeSectionEnds) {
  const Walk walk = WalkDrawing(BuildK3gDrawing(testkit::DrawingTables{}, testkit::EmptyBody()));
  EXPECT_EQ(walk.items, (std::vector{BodyItem::BlocksEnd, BodyItem::GeometryEnd, BodyItem::End}));
}

// Trace: Ventil gives Block, Member (its object), Member (its insertion of Leer), BlockEnd; its
// two attribute blocks add no items. Leer, with no members, gives Block then BlockEnd. Hence the
// names are "Ventil", "*:Leer", "Leer", then the two object-section insertions.
TEST(DrawingBodyReader, WalksBlocksGeometryAndEveryObjectType) {
  DrawingBody body;
  body.blocks = {
      {"Ventil",
       {testkit::AttributeBlock(400, "NR", "1"), testkit::AttributeBlock(401, "TYP", "A")},
       {testkit::ObjectUnit(testkit::CatalogueObjects()[0]), testkit::InsertionUnit(Insertion("*", "Leer"))}},
      {"Leer", {}, {}},
  };
  body.geometry = {testkit::GeometryUnit(3, {testkit::PointBlock(0, 1.0, 2.0)})};
  for (const testkit::ObjectDescription& object : testkit::CatalogueObjects())
    body.objects.push_back(testkit::ObjectUnit(object));
  body.objects.push_back(testkit::InsertionUnit(Insertion("*", "Ventil")));
  body.objects.push_back(testkit::InsertionUnit(Insertion("NORM.K3L", "Pumpe")));

  const Walk walk = WalkDrawing(Drawing(body));
  std::vector<BodyItem> expected = {BodyItem::Block,    BodyItem::Member,    BodyItem::Member,
                                    BodyItem::BlockEnd, BodyItem::Block,     BodyItem::BlockEnd,
                                    BodyItem::BlocksEnd, BodyItem::Geometry, BodyItem::GeometryEnd};
  // One Object item for each entry in objects, catalogue objects and insertions alike.
  expected.insert(expected.end(), body.objects.size(), BodyItem::Object);
  expected.push_back(BodyItem::End);
  EXPECT_EQ(walk.items, expected);
  EXPECT_EQ(walk.fault, BodyFault::None);
  EXPECT_EQ(walk.names, (std::vector<std::string>{"Ventil", "*:Leer", "Leer", "*:Ventil", "NORM.K3L:Pumpe"}));
}

struct MisplacedCase {
  const char* name;
  std::function<ByteString()> body;
  std::size_t itemsBefore;  // items read before the fault
  // Lets gtest print a case by its name.
  friend std::ostream& operator<<(std::ostream& out, const MisplacedCase& c) { return out << c.name; }
};

class DrawingBodyMisplaced : public ::testing::TestWithParam<MisplacedCase> {};

// The fault belongs to the body reader, not the unit reader: each unit is well formed and only
// sits in the wrong section.
TEST_P(DrawingBodyMisplaced, UnitKindOutOfItsSectionIsAFault) {
  const Walk walk = WalkDrawing(BuildK3gDrawing(testkit::FullTables(), GetParam().body()));
  // There are itemsBefore good items and then the Fault item. ASSERT stops the test here, before
  // back() is read.
  ASSERT_EQ(walk.items.size(), GetParam().itemsBefore + 1);
  EXPECT_EQ(walk.items.back(), BodyItem::Fault);
  EXPECT_EQ(walk.fault, BodyFault::MisplacedUnit);
  EXPECT_EQ(walk.unitFault, UnitFault::None);
}

ByteString Line() { return testkit::ObjectUnit(testkit::CatalogueObjects()[0]); }
ByteString Geo() { return testkit::GeometryUnit(1, {}); }
ByteString Blk() { return testkit::BlockUnit({"B", {}, {}}); }
ByteString Ins() { return testkit::InsertionUnit(Insertion("*", "B")); }

// A BLOCK section whose first unit is `unit` in place of a BLK unit.
ByteString BlockSectionStartingWith(const ByteString& unit) {
  ByteString body = unit;
  // One end unit for each section follows, so only the leading unit is out of place.
  for (int end = 0; end < 3; ++end) testkit::AppendBytes(body, testkit::EndUnit());
  return body;
}

// Takes the body by value so that each case can pass a braced {blocks, geometry, objects} list.
ByteString Body(DrawingBody body) { return BuildBody(body); }

// itemsBefore counts what is read before the fault. For example, in BlkInObjectSection the
// BlocksEnd and GeometryEnd items come first (2). In GeoInObjectSection the Line object is also
// read before the fault (3).
INSTANTIATE_TEST_SUITE_P(
    Kinds, DrawingBodyMisplaced,
    ::testing::Values(
        MisplacedCase{"ObjInBlockSection", [] { return BlockSectionStartingWith(Line()); }, 0},
        MisplacedCase{"GeoInBlockSection", [] { return BlockSectionStartingWith(Geo()); }, 0},
        MisplacedCase{"InsInBlockSection", [] { return BlockSectionStartingWith(Ins()); }, 0},
        MisplacedCase{"GeoAmongBlockMembers", [] { return Body({{{"B", {}, {Geo()}}}, {}, {}}); }, 1},
        MisplacedCase{"BlkAmongBlockMembers", [] { return Body({{{"B", {}, {Line(), Blk()}}}, {}, {}}); }, 2},
        MisplacedCase{"ObjInGeometrySection", [] { return Body({{}, {Geo(), Line()}, {}}); }, 2},
        MisplacedCase{"InsInGeometrySection", [] { return Body({{}, {Ins()}, {}}); }, 1},
        MisplacedCase{"GeoInObjectSection", [] { return Body({{}, {}, {Line(), Geo()}}); }, 3},
        MisplacedCase{"BlkInObjectSection", [] { return Body({{}, {}, {Blk()}}); }, 2}));

TEST(DrawingBodyReader, UnitFaultEndsTheWalk) {
  DrawingBody body;
  // The second object is a raw unit whose kind the unit reader does not know.
  body.objects = {Line(), testkit::RawUnit(4, 32)};
  const Walk walk = WalkDrawing(Drawing(body));
  EXPECT_EQ(walk.items.back(), BodyItem::Fault);
  // The body reader reports Unit and leaves the detail to the unit reader's own fault.
  EXPECT_EQ(walk.fault, BodyFault::Unit);
  EXPECT_EQ(walk.unitFault, UnitFault::UnknownKind);
}

// The drawings K2GK3G writes from the bundled samples read without fault.
TEST(DrawingBodyReader, UpgradedSamplesReadWithoutFault) {
  int drawings = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KW_SAMPLES_DIR "/k2g/expected")) {
    // Other files in the folder are ignored.
    if (entry.path().extension() != ".k3g") continue;
    // Every failure below names the file it came from.
    SCOPED_TRACE(entry.path().filename().string());
    ++drawings;
    const Walk walk = WalkDrawing(testkit::ReadFileBytes(entry.path().string()));
    EXPECT_EQ(walk.tablesFault, K3gTablesFault{});
    // Guards the back() call on the next line.
    ASSERT_FALSE(walk.items.empty());
    EXPECT_EQ(walk.items.back(), BodyItem::End);
  }
  EXPECT_GT(drawings, 0);  // the folder was found and read
}

}  // namespace
}  // namespace kw
