// K3GDXF block definitions and insertions end to end: BLOCKs with their
// ATTDEFs, INSERTs with their scales, rotation, mirror and ATTRIBs, and the
// insertions that are left out.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "k3gdxf_export_run.h"
#include "testkit/body_builder.h"

namespace kw {
namespace {

using test::Groups;
using testkit::AttributeBlock;
using testkit::BlockDefinition;
using testkit::InsertionDescription;
using testkit::TempFolder;

// Exports a drawing with empty tables and the given body, expects a clean exit and returns the DXF
// text.
std::string Exported(const testkit::DrawingBody& body) {
  TempFolder folder;
  const test::Export result = test::ExportDrawing(folder, test::DrawingOf({}, body));
  EXPECT_EQ(result.run.exitCode, 0) << result.run.errors;
  return result.dxf;
}

// Everything from the start of the ENTITIES section on, or an empty string when the DXF has none,
// so searches in it then fail.
std::string EntitiesOf(const std::string& dxf) {
  const std::size_t start = dxf.find("ENTITIES\r\n");
  return start == std::string::npos ? std::string() : dxf.substr(start);
}

// The six placement values are the two matrix columns followed by the offset: {1, 0, 0, 1, 10, 20}
// places the block unscaled at 10, 20, which appear as groups 10 and 20.
InsertionDescription InsertionOf(const std::string& block, std::array<double, 6> placement = {1, 0, 0, 1, 0, 0}) {
  InsertionDescription insertion;
  insertion.block = block;
  insertion.placement = placement;
  return insertion;
}

testkit::ByteString Insertion(const std::string& block, std::array<double, 6> placement = {1, 0, 0, 1, 0, 0}) {
  return testkit::InsertionUnit(InsertionOf(block, placement));
}

TEST(K3gDxfBlocks, AttributeDefinitionsAndValues) {
  BlockDefinition door{.name = "Tür",
                       .attributes = {AttributeBlock(400, "NR", "1"), AttributeBlock(401, "BREITE", "0,885")}};
  InsertionDescription withValues = InsertionOf("Tür", {1, 0, 0, 1, 10, 20});
  withValues.values = {AttributeBlock(400, "NR", "7"), AttributeBlock(401, "BREITE", "1,01")};
  // "Tür" is written under the generated name B00001; the first insertion carries attribute values
  // and the second carries none.
  const std::string dxf =
      Exported({.blocks = {door}, .objects = {testkit::InsertionUnit(withValues), Insertion("Tür")}});
  EXPECT_NE(dxf.find(Groups({{0, "BLOCK"},     {2, "B00001"},   {8, "0"},         {70, "66"}, {10, "0.000000"},
                             {20, "0.000000"}, {0, "ATTDEF"},   {8, "0"},         {10, "0.000000"},
                             {20, "0.000000"}, {40, "0.100000"}, {2, "NR"},       {1, "1"},   {3, "NR"},
                             {70, "0"},        {72, "0"},        {0, "ATTDEF"},   {8, "0"},   {10, "0.000000"},
                             {20, "0.150000"}, {40, "0.100000"}, {2, "BREITE"},   {1, "0,885"}})),
            std::string::npos);
  const std::string entities = EntitiesOf(dxf);
  EXPECT_NE(entities.find(Groups({{0, "INSERT"},    {8, "0"},          {66, "1"},       {10, "10.000000"},
                                  {20, "20.000000"}, {41, "1.000000"},  {42, "1.000000"}, {50, "0.000000"},
                                  {2, "B00001"},    {0, "ATTRIB"},     {10, "0.000000"}, {20, "0.000000"},
                                  {40, "0.100000"}, {2, "NR"},         {1, "7"},         {72, "0"},
                                  {0, "ATTRIB"},    {10, "0.000000"},  {20, "0.150000"}, {40, "0.100000"},
                                  {2, "BREITE"},    {1, "1,01"},       {72, "0"},        {0, "SEQEND"},
                                  {0, "INSERT"},    {8, "0"},          {10, "0.000000"}})),
            std::string::npos);
  // The insertion without values announces none and has no SEQEND.
  EXPECT_EQ(entities.find("SEQEND", entities.find("SEQEND") + 1), std::string::npos);
}

// Scales and rotation come from the placement matrix; the y scale keeps the
// sign of the determinant.
TEST(K3gDxfBlocks, InsertionScalesRotationAndMirror) {
  // For the 30-degree case the x column (2c, 2s) has length 2 and the y column (-3s, 3c) length 3;
  // in the mirrored case the determinant 2 * -3 = -6 is negative, so the y scale comes out -3;
  // with an all-zero x column both scales print as 0.
  const double c = std::cos(M_PI / 6.0);
  const double s = std::sin(M_PI / 6.0);
  struct Case {
    std::array<double, 6> placement;
    std::string xScale, yScale, rotation;
  };
  const std::vector<Case> cases{
      {{2, 0, 0, 3, 5, 6}, "2.000000", "3.000000", "0.000000"},
      {{2 * c, 2 * s, -3 * s, 3 * c, 5, 6}, "2.000000", "3.000000", "30.000000"},
      {{2, 0, 0, -3, 5, 6}, "2.000000", "-3.000000", "0.000000"},
      {{0, 0, 0, 3, 5, 6}, "0.000000", "0.000000", "0.000000"},
  };
  for (const Case& test : cases) {
    const std::string entities =
        EntitiesOf(Exported({.blocks = {{.name = "A"}}, .objects = {Insertion("A", test.placement)}}));
    EXPECT_NE(entities.find(Groups({{0, "INSERT"},
                                    {8, "0"},
                                    {10, "5.000000"},
                                    {20, "6.000000"},
                                    {41, test.xScale},
                                    {42, test.yScale},
                                    {50, test.rotation},
                                    {2, "B00001"}})),
              std::string::npos)
        << test.xScale << " " << test.yScale << " " << test.rotation;
  }
}

// Names are matched case-sensitively with the first definition read so
// far; a block that would insert itself, a later or unknown block and one
// from outside the drawing are left out.
TEST(K3gDxfBlocks, WhichInsertionsAreExported) {
  InsertionDescription outside = InsertionOf("A");
  // An insertion whose source is another library is not exported even though block A exists in the
  // drawing.
  outside.source = "NORMTEILE";
  // The first A inserts itself and the later B, B inserts A, the second A inserts A, and the
  // drawing inserts "a", the outside A, the unknown "C" and "A".
  const std::string dxf = Exported({
      .blocks = {{.name = "A", .members = {Insertion("A"), Insertion("B")}},
                 {.name = "B", .members = {Insertion("A")}},
                 {.name = "A", .members = {Insertion("A")}}},
      .objects = {Insertion("a"), testkit::InsertionUnit(outside), Insertion("C"), Insertion("A")},
  });
  const std::size_t firstEnd = dxf.find("ENDBLK");
  const std::size_t secondEnd = dxf.find("ENDBLK", firstEnd + 1);
  const std::size_t thirdEnd = dxf.find("ENDBLK", secondEnd + 1);
  ASSERT_NE(thirdEnd, std::string::npos);
  const auto insertsBetween = [&](std::size_t from, std::size_t to) {
    std::vector<std::string> names;
    // Each INSERT's block name is the six characters after its next group code 2 line, which skips
    // the five characters of "\r\n2\r\n".
    for (std::size_t at = dxf.find("INSERT\r\n", from); at < to; at = dxf.find("INSERT\r\n", at + 1))
      names.push_back(dxf.substr(dxf.find("\r\n2\r\n", at) + 5, 6));
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(insertsBetween(0, firstEnd), Names{});                    // itself, and B defined later
  EXPECT_EQ(insertsBetween(firstEnd, secondEnd), Names{"B00001"});    // A inside B
  EXPECT_EQ(insertsBetween(secondEnd, thirdEnd), Names{"B00001"});    // the second A inserts the first
  EXPECT_EQ(insertsBetween(thirdEnd, dxf.size()), Names{"B00001"});  // only "A" of the drawing's four
}

// Every name is kept, however many blocks there are.
TEST(K3gDxfBlocks, ManyBlocksKeepTheirNames) {
  testkit::DrawingBody body;
  // Blocks get numbers in definition order, zero-padded to five digits, so the 2999th definition
  // is written as B02999.
  for (int i = 1; i <= 3000; ++i) body.blocks.push_back({.name = "T" + std::to_string(i)});
  body.objects = {Insertion("T2999")};
  EXPECT_NE(EntitiesOf(Exported(body)).find(Groups({{2, "B02999"}})), std::string::npos);
}

}  // namespace
}  // namespace kw
