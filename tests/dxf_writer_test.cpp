// The DXF group writer: groups, attribute groups and entities byte for byte,
// string values made safe, entities with reals that are no number left out
// whole, and a failed write that silences the writer.
#include "CONVERT/K3GDXF/dxf_writer.h"

#include <gtest/gtest.h>
#include <fcntl.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "CONVERT/K3GDXF/dxf_attributes.h"
#include "CONVERT/K3GDXF/dxf_string_value.h"
#include "base/number_text.h"
#include "dxf_lines.h"
#include "testkit/temp_folder.h"

namespace kw::k3gdxf {
namespace {

// NaN and infinity are the reals the entity tests feed in to see whole entities left out.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// With no flags set, black gives colour number 7 and red 1, as NearestColourNumber checks.
constexpr DrawColor kBlack{0, 0, 0, 0};
constexpr DrawColor kRed{255, 0, 0, 0};

using test::Lines;

// Creates or truncates the file with mode 0644 and hands the raw descriptor to BinaryFile.
BinaryFile OpenForWriting(const std::string& path) {
  return BinaryFile::ForWriting(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 0);
}

// A writer into a file of a private folder; Text() flushes and reads it back.
struct WrittenDxf {
  // Members are built in the order they are declared: the folder exists before the file opens in
  // it, and file and error exist before the writer is given them.
  explicit WrittenDxf(double unitScale = 1.0) : file(OpenForWriting(folder / "out.dxf")), writer(file, error, unitScale) {}

  // The writer's buffer is flushed before the file is closed; otherwise the last buffered groups
  // would be missing from what is read back.
  std::string Text() {
    writer.DxfFlush();
    file.Close();
    const std::vector<std::uint8_t> bytes = testkit::ReadFileBytes(folder / "out.dxf");
    return std::string(bytes.begin(), bytes.end());
  }

  testkit::TempFolder folder;
  BinaryFile file;
  ConvError error = ConvError::None;
  DxfWriter writer;
};

TEST(DxfGroups, CodeAndValueLines) {
  WrittenDxf dxf;
  dxf.writer.DxfPutReal(40, 0.5);
  // Reals are written with six decimals: -0.0 keeps its sign, -0.0000004 rounds to "-0.000000",
  // and 1e20 is written out in full.
  dxf.writer.DxfPutReal(10, -0.0);
  dxf.writer.DxfPutReal(20, -0.0000004);
  dxf.writer.DxfPutReal(21, 1e20);
  dxf.writer.DxfPutReal(50, -1234.5);
  dxf.writer.DxfPutInt(62, -3);
  dxf.writer.DxfPutString(999, "frei");
  // The hidden flag makes the colour number negative: blue is 5, written as -5.
  dxf.writer.DxfPutColor({0, 0, 255, DrawColor::kHidden});
  // Layer 0 and line type 0 are written as "0"; other numbers get a prefix and padded digits, as
  // LayerAndLineTypeNames shows.
  dxf.writer.DxfPutLayer(0);
  dxf.writer.DxfPutLayer(7);
  dxf.writer.DxfPutLineType(0);
  dxf.writer.DxfPutLineType(12);
  EXPECT_EQ(dxf.Text(), Lines({"40", "0.500000", "10", "-0.000000", "20", "-0.000000", "21",
                               "100000000000000000000.000000", "50", "-1234.500000", "62", "-3", "999", "frei", "62",
                               "-5", "8", "0", "8", "E007", "6", "0", "6", "L12"}));
  EXPECT_EQ(dxf.error, ConvError::None);
}

TEST(DxfAttributes, NearestColourNumber) {
  struct Case {
    DrawColor color;
    std::int16_t number;
  };
  // The case comments give distances as sums of the absolute differences of red, green and blue:
  // (128, 128, 128) is 127 × 3 = 381 from white, so 7 wins. Black and white both give 7, and flag
  // bit 0x80 negates the number, so hidden white gives -7.
  const Case cases[] = {
      {{0, 0, 0, 0}, 7},          {{255, 0, 0, 0}, 1},       {{200, 200, 200, 0}, 7},
      {{255, 0, 0, 0x80}, -1},    {{255, 255, 0, 0}, 2},     {{0, 250, 10, 0}, 3},
      {{0, 255, 255, 0}, 4},      {{0, 0, 255, 0}, 5},       {{250, 5, 250, 0}, 6},
      {{128, 0, 0, 0}, 1},        // red 127 away, black 128
      {{127, 0, 0, 0}, 7},        // red 128 away, black 127
      {{128, 128, 128, 0}, 7},    // red 383 and yellow 382 beat black's 384; white's 381 beats them
      {{255, 255, 255, 0x80}, -7}, {{0, 0, 0, 0x7f}, 7},   // only bit 7 hides
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DxfColorNumber(c.color), c.number)
        << int{c.color.red} << ", " << int{c.color.green} << ", " << int{c.color.blue} << ", " << int{c.color.flags};
  }
}

TEST(DxfAttributes, LayerAndLineTypeNames) {
  EXPECT_EQ(LayerName(0), "0");
  EXPECT_EQ(LayerName(7), "E007");
  EXPECT_EQ(LayerName(300), "E300");
  EXPECT_EQ(LayerName(-5), "E-05");  // "%03d": the sign takes one of the three places
  EXPECT_EQ(LineTypeName(0), "0");
  EXPECT_EQ(LineTypeName(3), "L03");
  EXPECT_EQ(LineTypeName(40), "L40");
  // Line type names pad to two places, so -1 gets no padding: "L-1".
  EXPECT_EQ(LineTypeName(-1), "L-1");
}

TEST(DxfEntities, ArcAsPolylineWithBulge) {
  WrittenDxf dxf;
  // Width 0.5 goes into both 40 and 41; false leaves out the closing group 70.
  dxf.writer.DxfBeginPolyline(7, kRed, 12, 0.5, false);
  dxf.writer.DxfVertex({10, 0});
  // A bulge is written on the vertex where its arc starts, so the earlier vertex (10, 0) gets 42;
  // a quarter circle's bulge is tan(90° / 4) = 0.414214, and the last vertex has none.
  dxf.writer.DxfBulgeVertex({0, 10}, 0.5, true);  // the quarter circle about (0, 0)
  dxf.writer.DxfSeqEnd();
  EXPECT_EQ(dxf.Text(), Lines({"0",  "POLYLINE", "8",  "E007",      "62", "1",         "6",  "L12",      "66",
                               "1",  "40",       "0.500000", "41", "0.500000",  "0",  "VERTEX",   "8",  "E007",
                               "62", "1",        "10", "10.000000", "20", "0.000000",  "42", "0.414214", "0",
                               "VERTEX", "8",    "E007", "62",      "1",  "10",        "0.000000", "20", "10.000000",
                               "0",  "SEQEND"}));
}

TEST(DxfEntities, CircleAsClosedPolylineInInches) {
  // With unit scale 1 / 25.4 every length is multiplied by it: 25.4 becomes 1.0 and the width 2.54
  // becomes 0.1.
  WrittenDxf dxf(1.0 / 25.4);
  dxf.writer.DxfBeginPolyline(0, kBlack, 0, 2.54, true);
  dxf.writer.DxfVertex({25.4, 0});
  // Each half circle has bulge tan(180° / 4) = 1, again on its starting vertex; the third vertex
  // closes the circle back at (1, 0), and the closed flag adds 70 / 1.
  dxf.writer.DxfBulgeVertex({-25.4, 0}, 0.0, true);
  dxf.writer.DxfBulgeVertex({25.4, 0}, 0.0, true);
  dxf.writer.DxfSeqEnd();
  EXPECT_EQ(dxf.Text(),
            Lines({"0",  "POLYLINE", "8",  "0",        "62", "7",         "6",  "0",        "66", "1",
                   "40", "0.100000", "41", "0.100000", "70", "1",         "0",  "VERTEX",   "8",  "0",
                   "62", "7",        "10", "1.000000", "20", "0.000000",  "42", "1.000000", "0",  "VERTEX",
                   "8",  "0",        "62", "7",        "10", "-1.000000", "20", "0.000000", "42", "1.000000",
                   "0",  "VERTEX",   "8",  "0",        "62", "7",         "10", "1.000000", "20", "0.000000",
                   "0",  "SEQEND"}));
}

TEST(DxfEntities, Text) {
  WrittenDxf dxf;
  DxfText text;
  text.layer = 300;
  text.color = {255, 0, 0, DrawColor::kHidden};
  text.lineStyle = 3;
  text.height = 5.0;
  text.widthFactor = 0.6666666666666666;
  text.text = "20%%d%%p0,1";
  // The rotation is given in radians and written in degrees: π / 2 is 90.000000.
  text.rotation = 1.5707963267948966;
  text.obliqueAngle = -0.0;
  text.justification = 1;
  // The point goes out twice, as 10 / 20 and as 11 / 21, both with six decimals and the sign of
  // -0.0 kept.
  text.at = {-0.0, 1e20};
  dxf.writer.DxfTextEntity(text);
  EXPECT_EQ(dxf.Text(), Lines({"0",  "TEXT",     "8",  "E300",     "62", "-1",       "6",  "L03",
                               "10", "-0.000000", "20", "100000000000000000000.000000", "11", "-0.000000",
                               "21", "100000000000000000000.000000", "40", "5.000000", "41", "0.666667",
                               "1",  "20%%d%%p0,1", "50", "90.000000", "51", "-0.000000", "71", "0",
                               "72", "1"}));
}

TEST(DxfEntities, InsertWithAndWithoutAttributes) {
  // Unit scale 0.5 halves the insertion point, (10, 20) to (5, 10), while the scales 41 and 42
  // stay as given and π becomes 180 degrees.
  WrittenDxf dxf(0.5);
  dxf.writer.DxfBeginInsert(true, {10, 20}, 1.0, 2.0, 3.141592653589793, "B00001");
  // Attributes are written 0.15 apart at height 0.1, the same here with unit scale 0.5 as in the
  // block test with 1.
  dxf.writer.DxfAttrib("NR", "4711");
  dxf.writer.DxfAttrib("NAME", "Ventil");
  dxf.writer.DxfEndInsert();
  // Without attributes there is no 66 / 1, and DxfEndInsert writes no SEQEND.
  dxf.writer.DxfBeginInsert(false, {1, 2}, 1.0, 1.0, 0.0, "B00002");
  dxf.writer.DxfEndInsert();
  EXPECT_EQ(dxf.Text(),
            Lines({"0",  "INSERT",   "8",  "0",          "66", "1",        "10", "5.000000", "20", "10.000000",
                   "41", "1.000000", "42", "2.000000",   "50", "180.000000", "2",  "B00001",
                   "0",  "ATTRIB",   "10", "0.000000",   "20", "0.000000", "40", "0.100000", "2",  "NR",
                   "1",  "4711",     "72", "0",
                   "0",  "ATTRIB",   "10", "0.000000",   "20", "0.150000", "40", "0.100000", "2",  "NAME",
                   "1",  "Ventil",   "72", "0",
                   "0",  "SEQEND",
                   "0",  "INSERT",   "8",  "0",          "10", "0.500000", "20", "1.000000", "41", "1.000000",
                   "42", "1.000000", "50", "0.000000",   "2",  "B00002"}));
}

TEST(DxfEntities, BlockWithAttributeDefinitions) {
  WrittenDxf dxf;
  // Group 70 is 66 for a block with attribute definitions and 64 for one without.
  dxf.writer.DxfBeginBlock("B00001", true);
  // Each ATTDEF writes its tag again as group 3, with its default as group 1, even when empty.
  dxf.writer.DxfAttdef("NR", "0");
  dxf.writer.DxfAttdef("NAME", "");
  dxf.writer.DxfEndBlock();
  dxf.writer.DxfBeginBlock("B00002", false);
  dxf.writer.DxfEndBlock();
  EXPECT_EQ(dxf.Text(),
            Lines({"0",  "BLOCK",    "2",  "B00001",   "8",  "0",        "70", "66",       "10", "0.000000",
                   "20", "0.000000",
                   "0",  "ATTDEF",   "8",  "0",        "10", "0.000000", "20", "0.000000", "40", "0.100000",
                   "2",  "NR",       "1",  "0",        "3",  "NR",       "70", "0",        "72", "0",
                   "0",  "ATTDEF",   "8",  "0",        "10", "0.000000", "20", "0.150000", "40", "0.100000",
                   "2",  "NAME",     "1",  "",         "3",  "NAME",     "70", "0",        "72", "0",
                   "0",  "ENDBLK",
                   "0",  "BLOCK",    "2",  "B00002",   "8",  "0",        "70", "64",       "10", "0.000000",
                   "20", "0.000000", "0",  "ENDBLK"}));
}

TEST(DxfStringValue, ControlCharactersDroppedAndCutAtAWholeCode) {
  struct Case {
    std::string text;
    std::string value;
  };
  // Strings at the 255-byte limit and just under it, where a %% code may or may not fit whole.
  const std::string x252(252, 'x'), x253(253, 'x'), x254(254, 'x'), x255(255, 'x');
  const Case cases[] = {
      {"a\r\nb\tc\x1f" "d\x7f\xe1", "abcd\x7f\xe1"},  // 127 and the upper half stay
      {std::string("a\0b", 3), "ab"},
      {std::string(300, 'x'), x255},
      {x252 + "%%d" + "yy", x252 + "%%d"},  // the code ends at byte 255
      {x253 + "%%d" + "yy", x253},          // the code would end at 256: it goes whole
      {x254 + "%%%", x254},
      {x253 + "%%", x253 + "%%"},           // two percent signs at the end are no code
      {x252 + "%\n%d" + "yy", x252 + "%%d"}, // the line break goes first, then the code counts
      {"\n\n" + x255 + "y", x255},          // dropped characters take no room
      {"%%%%%%", "%%%%%%"},
  };
  for (const Case& c : cases) {
    // PutStringValue writes into a buffer of kMaxStringValue bytes and returns where the value
    // ends; the view is built from that end, so no terminator is needed.
    char line[kMaxStringValue];
    const char* const end = PutStringValue(line, c.text);
    EXPECT_EQ(std::string_view(line, static_cast<std::size_t>(end - line)), c.value) << c.text.size();
  }

  // Every string group goes through it: a line break in a name cannot split
  // the group.
  WrittenDxf dxf;
  // The name "A\r\nB" loses its line break; the value is cut before %%c because that code would
  // end at byte 256.
  dxf.writer.DxfAttrib("A\r\nB", std::string(x253) + "%%c");
  EXPECT_EQ(dxf.Text(), Lines({"0", "ATTRIB", "10", "0.000000", "20", "0.000000", "40", "0.100000", "2", "AB", "1",
                               x253, "72", "0"}));
}

// An entity whose DXF would hold NaN or an infinity is left out whole; with
// the head of a POLYLINE or of an INSERT with attributes its sequence goes
// too. What comes before and after is written as usual.
TEST(DxfEntities, RealsThatAreNoNumberLeaveTheirEntityOut) {
  // Pieces of the expected text: the block around each case, the head of a POLYLINE with default
  // attributes, its vertex (1, 2) and the SEQEND.
  const std::string firstVertex = Lines({"0", "VERTEX", "8", "0", "62", "7", "10", "1.000000", "20", "2.000000"});
  const std::string block = Lines({"0", "BLOCK", "2", "B1", "8", "0", "70", "64", "10", "0.000000", "20", "0.000000"});
  const std::string polylineHead =
      Lines({"0", "POLYLINE", "8", "0", "62", "7", "6", "0", "66", "1", "40", "0.000000", "41", "0.000000"});
  const std::string seqEnd = Lines({"0", "SEQEND"});

  struct Case {
    const char* name;
    void (*write)(DxfWriter&);
    std::string expected;
    double unitScale = 1.0;
  };
  const Case cases[] = {
      {"a text with a height that is no number",
       [](DxfWriter& w) {
         DxfText text;
         text.text = "Maß";
         text.height = kNaN;
         w.DxfTextEntity(text);
       },
       ""},
      {"a polyline with an infinite width, and its vertices",
       [](DxfWriter& w) {
         w.DxfBeginPolyline(0, kBlack, 0, kInfinity, true);
         w.DxfVertex({1, 2});
         w.DxfBulgeVertex({3, 4}, 0.0, true);
         w.DxfSeqEnd();
       },
       ""},
      {"one vertex of a polyline",
       [](DxfWriter& w) {
         w.DxfBeginPolyline(0, kBlack, 0, 0.0, false);
         w.DxfVertex({1, 2});
         // Only the vertex with a NaN coordinate is dropped; the head, the first vertex and SEQEND
         // stay.
         w.DxfVertex({kNaN, 3});
         w.DxfSeqEnd();
       },
       polylineHead + firstVertex + seqEnd},
      {"a bulge that is no number: the vertex it belongs to",
       [](DxfWriter& w) {
         w.DxfBeginPolyline(0, kBlack, 0, 0.0, false);
         w.DxfVertex({5, 5});
         // The bulge belongs to the earlier vertex (5, 5), which is dropped; (1, 2) is kept
         // without a 42.
         w.DxfBulgeVertex({1, 2}, kNaN, true);
         w.DxfSeqEnd();
       },
       polylineHead + firstVertex + seqEnd},
      {"an insert with attributes, and its attributes",
       [](DxfWriter& w) {
         // A NaN x scale drops the INSERT and with it its ATTRIB and SEQEND.
         w.DxfBeginInsert(true, {0, 0}, kNaN, 1.0, 0.0, "B1");
         w.DxfAttrib("T", "V");
         w.DxfEndInsert();
       },
       ""},
      {"a coordinate that overflows with the unit scale",
       [](DxfWriter& w) { w.DxfBeginInsert(false, {1e308, 0}, 1.0, 1.0, 0.0, "B1"); }, "", 10.0},
  };
  for (const Case& c : cases) {
    WrittenDxf dxf(c.unitScale);
    // Each case is written inside a block, so the test also shows that the groups before and after
    // a dropped entity come out whole.
    dxf.writer.DxfBeginBlock("B1", false);
    c.write(dxf.writer);
    dxf.writer.DxfEndBlock();
    EXPECT_EQ(dxf.Text(), block + c.expected + Lines({"0", "ENDBLK"})) << c.name;
    // Leaving an entity out is no write failure: the error stays None.
    EXPECT_EQ(dxf.error, ConvError::None) << c.name;
  }
}

// Records stay open at the end of the output buffer: kept and dropped ones
// across its every refill, and a record longer than the whole buffer.
TEST(DxfOutput, LongOutputKeepsEveryByteInOrder) {
  WrittenDxf dxf;
  std::string expected;
  const std::string header(100000, 'h');  // longer than the output buffer
  dxf.writer.DxfPutString(0, "SECTION");
  expected += Lines({"0", "SECTION"});
  // DxfAppend writes raw bytes, here a record longer than the whole buffer.
  dxf.writer.DxfAppend(header);
  expected += header;
  dxf.writer.DxfBeginPolyline(1, kRed, 0, 0.0, false);
  expected += Lines({"0", "POLYLINE", "8", "E001", "62", "1", "6", "0", "66", "1", "40", "0.000000", "41", "0.000000"});
  for (int k = 0; k < 5000; ++k) {
    // Every seventh vertex is left out by its bulge.
    dxf.writer.DxfVertex({k * 0.25, -k * 0.5});
    // k % 7 == 3 picks every seventh vertex (3, 10, 17 and so on); a NaN bulge added to the open
    // vertex drops it.
    if (k % 7 == 3) {
      dxf.writer.DxfPutReal(42, kNaN);
      continue;
    }
    // FixedSix gives the same six-decimal text the writer uses for reals.
    const auto x = number_text::NumberChars::FixedSix(k * 0.25);
    const auto y = number_text::NumberChars::FixedSix(-k * 0.5);
    expected += Lines({"0", "VERTEX", "8", "E001", "62", "1", "10", x.View(), "20", y.View()});
  }
  dxf.writer.DxfSeqEnd();
  expected += Lines({"0", "SEQEND"});
  const std::string name(255, 'n');
  dxf.writer.DxfPutString(0, "BLOCK");
  expected += Lines({"0", "BLOCK"});
  // 400 name groups of 260 bytes each, 104000 bytes in all, cross refills again after the
  // polyline.
  for (int k = 0; k < 400; ++k) {
    dxf.writer.DxfPutString(3, name);
    expected += Lines({"3", name});
  }
  dxf.writer.DxfEndBlock();
  expected += Lines({"0", "ENDBLK"});
  EXPECT_EQ(dxf.Text(), expected);
}

TEST(DxfOutput, AFailedWriteSilencesTheWriter) {
  ConvError error = ConvError::None;
  // /dev/full can be opened for writing but fails every write, so the first flush fails.
  BinaryFile full = BinaryFile::ForWriting(::open("/dev/full", O_WRONLY), 0);
  ASSERT_TRUE(full.IsOpen());
  DxfWriter writer(full, error, 1.0);
  // The 12 bytes stay in the buffer, so nothing is written yet and the call succeeds.
  EXPECT_TRUE(writer.DxfAppend("0\r\nSECTION\r\n"));  // still in the buffer
  // 200000 bytes cannot stay in the buffer; the write fails and sets error to Write.
  EXPECT_FALSE(writer.DxfAppend(std::string(200000, 'x')));
  EXPECT_EQ(error, ConvError::Write);
  // After the failure, later calls return false and error stays Write.
  EXPECT_FALSE(writer.DxfAppend("0\r\nEOF\r\n"));
  EXPECT_FALSE(writer.DxfFlush());
  EXPECT_EQ(error, ConvError::Write);
}

TEST(DxfOutput, NothingIsWrittenOnceTheReaderFailed) {
  WrittenDxf dxf;
  dxf.writer.DxfPutString(0, "SECTION");
  dxf.writer.DxfFlush();
  // The error is shared: setting it to Read from outside stops the writer as its own failure
  // would.
  dxf.error = ConvError::Read;
  EXPECT_FALSE(dxf.writer.DxfAppend("x"));
  dxf.writer.DxfBeginPolyline(0, kBlack, 0, 0.0, false);
  dxf.writer.DxfVertex({1, 1});
  dxf.writer.DxfSeqEnd();
  EXPECT_FALSE(dxf.writer.DxfFlush());
  // Only the SECTION pair flushed before the error reaches the file; the polyline is never
  // written, and error keeps Read rather than Write.
  EXPECT_EQ(dxf.Text(), Lines({"0", "SECTION"}));
  EXPECT_EQ(dxf.error, ConvError::Read);
}

}  // namespace
}  // namespace kw::k3gdxf
