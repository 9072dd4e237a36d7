// The head and the counted tables of release-3 drawings as the reader takes
// them in: where the body starts, slot placement, and every faulty head and
// table.
#include <gtest/gtest.h>

#include <functional>

#include "byte_file.h"
#include "formats/k3g_reader.h"
#include "testkit/drawing_builder.h"
#include "testkit/layout_constants.h"

namespace kw {
namespace {

using testkit::ByteString;
using testkit::K3gDrawing;

// Five arbitrary bytes after the tables; getting exactly them back as the rest shows the reader
// stopped where the body starts.
const ByteString kBody{4, 0, 0xE7, 0x03, 0x55};

struct Loaded {
  K3gTablesFault fault;
  ByteString rest;  // what follows the tables
};

// Wraps the bytes as a readable file, loads the head and tables into the given storage and returns
// the fault together with every byte the load left unread.
Loaded Load(const ByteString& bytes, K3gTables& tables) {
  test::ByteFile source(bytes);
  const K3gTablesFault fault = LoadK3gTables(source.File(), tables);
  return {fault, source.Rest()};
}

// Loads into tables allocated with make_unique and dropped afterwards, for cases that check only
// the fault and the rest.
Loaded Load(const ByteString& bytes) {
  auto tables = std::make_unique<K3gTables>();
  return Load(bytes, *tables);
}

K3gDrawing EmptyDrawing() {
  K3gDrawing drawing;
  drawing.body = kBody;
  return drawing;
}

// The red value of the line colour tells records apart in the slot tests, since
// PenReplacement(n).lineColor.red shows which record ended up in slot n.
testkit::PenEntry Pen(const std::string& name, std::uint8_t red) {
  testkit::PenEntry pen;
  pen.name = name;
  pen.second.lineColor = {red, 0, 0, 0};
  return pen;
}

TEST(LoadK3gTables, EmptyTablesEndSevenHundredEighteenBytesIn) {
  const ByteString file = BuildK3gDrawing(EmptyDrawing());
  // 686 bytes of head plus 32 bytes of empty counts (2 + 2 + 22 + 2 + 4) give 718 before the body.
  ASSERT_EQ(file.size(), 718u + kBody.size());
  const Loaded loaded = Load(file);
  EXPECT_EQ(loaded.fault, K3gTablesFault{});
  EXPECT_EQ(loaded.rest, kBody);
}

TEST(LoadK3gTables, SurplusHeadBytesAreSkipped) {
  K3gDrawing drawing = EmptyDrawing();
  // A head length of 700 means 14 bytes beyond the 686 the reader uses, here filled with 0x7F,
  // which it must step over to reach the body.
  drawing.headLength = 700;
  drawing.surplusHead = ByteString(14, 0x7F);
  const Loaded loaded = Load(BuildK3gDrawing(drawing));
  EXPECT_EQ(loaded.fault, K3gTablesFault{});
  EXPECT_EQ(loaded.rest, kBody);
}

TEST(LoadK3gTables, ByteAfterTheIdentificationIsNotLookedAt) {
  K3gDrawing drawing = EmptyDrawing();
  drawing.byte22 = ' ';
  auto tables = std::make_unique<K3gTables>();
  EXPECT_EQ(Load(BuildK3gDrawing(drawing), *tables).fault, K3gTablesFault{});
  // The space written at byte 22 is accepted, and the loaded head holds 0 at that position
  // instead.
  EXPECT_EQ(tables->head[22], 0);
}

TEST(LoadK3gTables, FullTablesStandAtTheirSlots) {
  const testkit::DrawingTables full = testkit::FullTables();
  auto tables = std::make_unique<K3gTables>();
  ASSERT_EQ(Load(BuildK3gDrawing(full, kBody), *tables).fault, K3gTablesFault{});

  EXPECT_EQ(GetText(tables->head, testkit::layout::head::kTitle, 64), "Vollst\xE4ndige Tabellen");
  // Slot 0 of the pen table holds the drawing's default pen, so PenReplacement(0) gives it even
  // though slot 0 is never used by a record.
  EXPECT_EQ(tables->PenReplacement(0), full.defaultPen);
  EXPECT_EQ(PenAttributes::ReadFrom(tables->pens[0], k3g::kPenFirstAttributes), full.defaultPen);
  for (int n = 1; n <= 40; ++n) {
    EXPECT_TRUE(tables->PenUsed(n));
    EXPECT_EQ(tables->PenReplacement(n), full.pens.at(n).second) << n;
    const LineStyle line = tables->Line(n);
    EXPECT_EQ(line.name, full.lines.at(n).name);
    EXPECT_EQ(line.pairCount, full.lines.at(n).pairCount);
    EXPECT_EQ(line.pairs, full.lines.at(n).pairs) << n;
  }
  for (const testkit::LayerEntry& expected : full.layers) {
    const Layer layer = tables->LayerAt(expected.number);
    EXPECT_EQ(layer.name, expected.name);
    EXPECT_EQ(layer.attributes, expected.attributes);
    // Frozen is set only when the stored value is exactly 1, while visible is set for any non-zero
    // value.
    EXPECT_EQ(layer.frozen, expected.frozen == 1) << expected.number;
    EXPECT_EQ(layer.visible, expected.visible != 0) << expected.number;
  }
}

TEST(LoadK3gTables, EmptySlotsAndNumbersOutsideTheTablesAreUnused) {
  K3gDrawing drawing = EmptyDrawing();
  drawing.pens = {{7, Pen("Stift", 1)}};
  auto tables = std::make_unique<K3gTables>();
  ASSERT_EQ(Load(BuildK3gDrawing(drawing), *tables).fault, K3gTablesFault{});
  // Slots around the one filled slot, slot 0 and numbers outside 1 to 40 all answer unused without
  // a fault, and layer numbers read unused in a drawing with no layers.
  for (int slot : {-1, 0, 6, 8, 41}) EXPECT_FALSE(tables->PenUsed(slot)) << slot;
  EXPECT_TRUE(tables->PenUsed(7));
  for (int slot : {0, 1, 40, 301}) EXPECT_FALSE(tables->LayerUsed(slot)) << slot;
}

// A record whose slot is taken moves to the highest empty slot and keeps its
// own slot number; objects naming that number reach the first.
TEST(LoadK3gTables, SecondRecordOfASlotMovesToTheHighestEmptySlot) {
  K3gDrawing drawing = EmptyDrawing();
  // Slot 3 comes three times: the first record keeps it, the second goes to 39 because 40 is
  // taken, the third to 38, and 37 stays empty.
  drawing.pens = {{3, Pen("Erster", 1)}, {40, Pen("Vierzig", 2)}, {3, Pen("Zweiter", 3)}, {3, Pen("Dritter", 4)}};
  auto tables = std::make_unique<K3gTables>();
  ASSERT_EQ(Load(BuildK3gDrawing(drawing), *tables).fault, K3gTablesFault{});
  EXPECT_EQ(tables->PenReplacement(3).lineColor.red, 1);
  EXPECT_EQ(tables->PenReplacement(40).lineColor.red, 2);
  EXPECT_EQ(tables->PenReplacement(39).lineColor.red, 3);
  EXPECT_EQ(tables->PenReplacement(38).lineColor.red, 4);
  // The moved record still carries 3 in its slot field.
  EXPECT_EQ(GetI16(tables->pens[39], k3g::kSlotOffset), 3);
  EXPECT_FALSE(tables->PenUsed(37));
}

// A record with an empty name leaves its slot empty for the next one.
TEST(LoadK3gTables, NamelessRecordLeavesItsSlotEmpty) {
  K3gDrawing drawing = EmptyDrawing();
  // The nameless record numbered 4 does not take slot 4, so the named record after it gets slot 4
  // and nothing moves up to slot 300.
  drawing.layers = {testkit::NamedLayer("", 4), testkit::NamedLayer("Vier", 4)};
  auto tables = std::make_unique<K3gTables>();
  ASSERT_EQ(Load(BuildK3gDrawing(drawing), *tables).fault, K3gTablesFault{});
  EXPECT_EQ(tables->LayerAt(4).name, "Vier");
  EXPECT_FALSE(tables->LayerUsed(300));
}

struct FaultCase {
  const char* name;
  std::function<ByteString()> file;
  K3gTablesFault fault;
  friend std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.name; }
};

// Builds the empty-table drawing after applying one change to it, for fault cases that alter a
// single field.
ByteString Built(const std::function<void(K3gDrawing&)>& change) {
  K3gDrawing drawing = EmptyDrawing();
  change(drawing);
  return BuildK3gDrawing(drawing);
}

// One record in every table: the ZOOM count stands at 686, its record at
// 688, the SYSTEM count at 754, its record at 756, the PEN count block at
// 872, its record at 894, the LINE count at 970, its record at 972, the
// LAYER count block at 1042, its record at 1046, the body at 1110.
ByteString OneOfEachCutAt(std::size_t length) {
  // Record sizes follow from the offsets above: zoom 66 bytes, system 116, pen count block 22 and
  // pen record 76, line record 70, layer count block 4 and layer record 64; the cut lengths in the
  // fault cases fall inside these parts.
  K3gDrawing drawing = EmptyDrawing();
  drawing.zooms = {{1, {"Ansicht", {}}}};
  drawing.systems = {{1, {"System", {}}}};
  drawing.pens = {{1, Pen("Stift", 1)}};
  drawing.lines = {{1, {"Linie", 1, 1, {}}}};
  drawing.layers = {testkit::NamedLayer("Ebene", 1)};
  ByteString file = BuildK3gDrawing(drawing);
  file.resize(length);
  return file;
}

class LoadK3gTablesFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LoadK3gTablesFault, IsReported) {
  EXPECT_EQ(Load(GetParam().file()).fault, GetParam().fault);
}

using Kind = K3gTablesFaultKind;
using Part = K3gPart;

// 23 and 685 bytes end inside the 686-byte head; identifications must match exactly, case
// included; each cut length ends inside the named count or record; counts range to 20 for zooms
// and systems, 40 for pens and lines, 300 for layers, and never below 0; slots must lie from 1 to
// the table size, checked even for a nameless record.
INSTANTIATE_TEST_SUITE_P(
    Faults, LoadK3gTablesFault,
    ::testing::Values(
        FaultCase{"TwentyThreeBytes", [] { return OneOfEachCutAt(23); }, {Kind::ShortRead, Part::Head}},
        FaultCase{"HeadCutShort", [] { return OneOfEachCutAt(685); }, {Kind::ShortRead, Part::Head}},
        FaultCase{"ReleaseTwoIdentification",
                  [] { return Built([](K3gDrawing& d) { d.identification = "Kestrelwright KVG 2.01"; }); },
                  {Kind::Identification, Part::Head}},
        FaultCase{"LibraryIdentification",
                  [] { return Built([](K3gDrawing& d) { d.identification = "Kestrelwright KVL 3.00"; }); },
                  {Kind::Identification, Part::Head}},
        FaultCase{"IdentificationInOtherCase",
                  [] { return Built([](K3gDrawing& d) { d.identification = "KESTRELWRIGHT KVG 3.00"; }); },
                  {Kind::Identification, Part::Head}},
        FaultCase{"SurplusHeadCutShort",
                  [] {
                    ByteString file = Built([](K3gDrawing& d) { d.headLength = 700; });
                    // 699 lies past the 686 bytes read first but before the declared head length
                    // of 700, so the surplus part is cut short.
                    file.resize(699);
                    return file;
                  },
                  {Kind::ShortRead, Part::SurplusHead}},
        FaultCase{"ZoomCountCut", [] { return OneOfEachCutAt(687); }, {Kind::ShortRead, Part::Zoom}},
        FaultCase{"ZoomRecordCut", [] { return OneOfEachCutAt(720); }, {Kind::ShortRead, Part::Zoom}},
        FaultCase{"SystemCountCut", [] { return OneOfEachCutAt(755); }, {Kind::ShortRead, Part::System}},
        FaultCase{"SystemRecordCut", [] { return OneOfEachCutAt(800); }, {Kind::ShortRead, Part::System}},
        FaultCase{"PenCountBlockCut", [] { return OneOfEachCutAt(880); }, {Kind::ShortRead, Part::Pen}},
        FaultCase{"PenRecordCut", [] { return OneOfEachCutAt(969); }, {Kind::ShortRead, Part::Pen}},
        FaultCase{"LineCountCut", [] { return OneOfEachCutAt(971); }, {Kind::ShortRead, Part::Line}},
        FaultCase{"LineRecordCut", [] { return OneOfEachCutAt(1041); }, {Kind::ShortRead, Part::Line}},
        FaultCase{"LayerCountBlockCut", [] { return OneOfEachCutAt(1045); }, {Kind::ShortRead, Part::Layer}},
        FaultCase{"LayerRecordCut", [] { return OneOfEachCutAt(1109); }, {Kind::ShortRead, Part::Layer}},
        FaultCase{"MoreZoomsThanRecords", [] { return Built([](K3gDrawing& d) { d.zoomCount = 1; }); },
                  {Kind::ShortRead, Part::Zoom}},
        FaultCase{"ZoomCount21", [] { return Built([](K3gDrawing& d) { d.zoomCount = 21; }); },
                  {Kind::CountOutOfRange, Part::Zoom}},
        FaultCase{"ZoomCountNegative", [] { return Built([](K3gDrawing& d) { d.zoomCount = -1; }); },
                  {Kind::CountOutOfRange, Part::Zoom}},
        FaultCase{"SystemCount21", [] { return Built([](K3gDrawing& d) { d.systemCount = 21; }); },
                  {Kind::CountOutOfRange, Part::System}},
        FaultCase{"PenCount41", [] { return Built([](K3gDrawing& d) { d.penCount = 41; }); },
                  {Kind::CountOutOfRange, Part::Pen}},
        FaultCase{"LineCount41", [] { return Built([](K3gDrawing& d) { d.lineCount = 41; }); },
                  {Kind::CountOutOfRange, Part::Line}},
        FaultCase{"LayerCount301", [] { return Built([](K3gDrawing& d) { d.layerCount = 301; }); },
                  {Kind::CountOutOfRange, Part::Layer}},
        FaultCase{"LayerCountNegative", [] { return Built([](K3gDrawing& d) { d.layerCount = -1; }); },
                  {Kind::CountOutOfRange, Part::Layer}},
        FaultCase{"PenSlot0", [] { return Built([](K3gDrawing& d) { d.pens = {{0, Pen("Null", 1)}}; }); },
                  {Kind::SlotOutOfRange, Part::Pen}},
        FaultCase{"PenSlot41", [] { return Built([](K3gDrawing& d) { d.pens = {{41, Pen("Zuviel", 1)}}; }); },
                  {Kind::SlotOutOfRange, Part::Pen}},
        FaultCase{"NamelessLineSlot0",
                  [] { return Built([](K3gDrawing& d) { d.lines = {{0, {"", 0, 0, {}}}}; }); },
                  {Kind::SlotOutOfRange, Part::Line}},
        FaultCase{"LineSlot41", [] { return Built([](K3gDrawing& d) { d.lines = {{41, {"Linie", 1, 1, {}}}}; }); },
                  {Kind::SlotOutOfRange, Part::Line}},
        FaultCase{"LayerSlot0", [] { return Built([](K3gDrawing& d) { d.layers = {testkit::NamedLayer("E", 0)}; }); },
                  {Kind::SlotOutOfRange, Part::Layer}},
        FaultCase{"LayerSlot301",
                  [] { return Built([](K3gDrawing& d) { d.layers = {testkit::NamedLayer("E", 301)}; }); },
                  {Kind::SlotOutOfRange, Part::Layer}}));

}  // namespace
}  // namespace kw
