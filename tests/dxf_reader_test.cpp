/*
 * Exercises the DXF reader on bytes written to a temporary file through test::DxfSourceFile. Each
 * file is read either through test::WalkSections, which finds each section and skips its items up
 * to ENDSEC, or by calling FindSection, SkipItem, ReadPair and the group accessors directly. Each
 * test checks the shared StickyStatus, the reader's UnitCount (the count of lines read) and the
 * keyword or value found. Join builds a file from its lines and one kind of line end, so each case
 * can be read with CR LF, LF and CR alike. The status is shared with the caller: once it is set,
 * by the reader or from outside, reading stops.
 */
#include "CONVERT/DXFK3G/dxf_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CONVERT/DXFK3G/required_groups.h"
#include "tests/dxf_section_walk.h"
#include "tests/dxf_source_file.h"

namespace kw::dxfk3g {
namespace {

using namespace std::string_literals;

// Puts end after every line, and after the last only when lastLineEnded is set: {"0", "EOF"} with
// "\n" gives "0\nEOF\n", or "0\nEOF" without it; no lines give an empty file either way.
std::string Join(const std::vector<std::string>& lines, std::string_view end, bool lastLineEnded = true) {
  std::string bytes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    bytes += lines[i];
    if (i + 1 < lines.size() || lastLineEnded) bytes += end;
  }
  return bytes;
}

// The source file lives only for this call; SectionWalk holds its status, count and names by
// value, so the result outlives it.
test::SectionWalk Walk(std::string_view bytes) {
  test::DxfSourceFile source(bytes);
  return test::WalkSections(source.File());
}

// Faulty files, each read with all three kinds of line end: the status and
// the line reported, which is the last line read.
TEST(DxfReader, FaultyFilesGiveTheirStatusAndLine) {
  // line is the UnitCount expected at the end, the number of lines read until the walk stopped.
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool lastLineEnded;
    DxfStatus status;
    std::int32_t line;
  };
  // 255 bytes is the longest line the reader accepts; one byte more makes a faulty line.
  const std::string longest(255, 'A');
  // A pair's two lines are read before its code is checked, so a code that is no number fails at
  // its value line (4, 6), while a line that is too long fails at itself (5 for the code, 8 for
  // the text value). A file that ends early, or whose EOF is cut by a zero byte, fails at its last
  // line; nothing after 0 / EOF is read, so the 300 bytes there count neither as a line nor as a
  // fault.
  const Case cases[] = {
      {"a text of 255 characters", {"0", "SECTION", "2", "ENTITIES", "0", "TEXT", "1", longest, "0", "ENDSEC", "0", "EOF"},
       true, DxfStatus::None, 12},
      {"a text of 256 characters", {"0", "SECTION", "2", "ENTITIES", "0", "TEXT", "1", longest + "A", "0", "ENDSEC", "0", "EOF"},
       true, DxfStatus::FaultyLine, 8},
      {"a group code of 256 characters", {"0", "SECTION", "2", "ENTITIES", std::string(256, ' ') + "0", "ENDSEC"},
       true, DxfStatus::FaultyLine, 5},
      {"a group code line left out", {"0", "SECTION", "ENTITIES", "0", "ENDSEC", "0", "EOF"}, true, DxfStatus::FaultyLine, 4},
      {"a group code that is no number", {"0", "SECTION", "2", "ENTITIES", "1O", "x", "0", "EOF"}, true, DxfStatus::FaultyLine, 6},
      {"a group code beyond 16 bits", {"0", "SECTION", "2", "ENTITIES", "70000", "x", "0", "EOF"}, true, DxfStatus::FaultyLine, 6},
      {"a file cut after a group code", {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8"}, true, DxfStatus::FaultyLine, 7},
      {"a file cut after a group code without its line end", {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8"}, false, DxfStatus::FaultyLine, 7},
      {"a file without EOF", {"0", "SECTION", "2", "ENTITIES", "0", "ENDSEC"}, true, DxfStatus::FaultyLine, 6},
      {"an empty file", {}, true, DxfStatus::FaultyLine, 0},
      {"a section without ENDSEC", {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "0", "EOF"}, true, DxfStatus::FaultyLine, 8},
      {"EOF without a line end", {"0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "0", "EOF"}, false, DxfStatus::None, 8},
      {"zero bytes in values", {"0", "SECTION", "2", "ENTITIES\0junk"s, "0", "ENDSEC\0"s, "0", "EOF\0\0"s}, true, DxfStatus::None, 8},
      {"a zero byte that cuts EOF", {"0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "0", "EO\0F"s}, true, DxfStatus::FaultyLine, 8},
      {"what follows EOF", {"0", "EOF", "ab\0" + std::string(300, 'x')}, false, DxfStatus::None, 2},
  };
  for (const Case& c : cases)
    for (const std::string_view end : {"\r\n", "\n", "\r"}) {
      // With lastLineEnded false the final line has no line end, and the reader still takes it as
      // a whole line.
      const test::SectionWalk walk = Walk(Join(c.lines, end, c.lastLineEnded));
      EXPECT_EQ(walk.status, c.status) << c.what << ", " << testing::PrintToString(std::string(end));
      EXPECT_EQ(walk.lines, c.line) << c.what << ", " << testing::PrintToString(std::string(end));
    }
}

// Files that are nothing but line ends end with status 6 after the first
// pair or line, however long they are.
TEST(DxfReader, FilesOfLineEndsOnlyEndWithStatus6) {
  struct Case {
    const char* what;
    std::string bytes;
    std::int32_t line;
  };
  const Case cases[] = {
      {"carriage returns", std::string(1 << 20, '\r'), 2},
      {"line feeds", std::string(1 << 20, '\n'), 2},
      {"CR LF pairs", Join(std::vector<std::string>(1 << 19), "\r\n"), 2},
      // Every carriage return after the first line feed belongs to its line end.
      {"a line feed and carriage returns", "\n" + std::string(1 << 20, '\r'), 1},
  };
  for (const Case& c : cases) {
    const test::SectionWalk walk = Walk(c.bytes);
    EXPECT_EQ(walk.status, DxfStatus::FaultyLine) << c.what;
    EXPECT_EQ(walk.lines, c.line) << c.what;
  }
}

// A file of 100 MB without a line break. It is made sparse (written 'X'
// bytes at its start, the rest a hole), so that the test is fast: the
// reader refuses the line at its 256th byte, so it never gets to the hole,
// and it must not have read more than one buffer of the file.
TEST(DxfReader, AHundredMegabyteLineIsRefusedAtItsStart) {
  testkit::TempFolder folder;
  const std::string path = folder / "one-line.dxf";
  {
    std::ofstream out(path, std::ios::binary);
    out << std::string(1 << 20, 'X');
  }
  // resize_file lengthens the file to 100 MB; the part past the first megabyte is a hole that
  // reads as zero bytes.
  std::filesystem::resize_file(path, std::uintmax_t{100} << 20);
  // The file is opened directly rather than through DxfSourceFile, so that the sparse file made
  // here is the one read.
  BinaryFile file = BinaryFile::OpenForReading(path);
  const test::SectionWalk walk = test::WalkSections(file);
  EXPECT_EQ(walk.status, DxfStatus::FaultyLine);
  EXPECT_EQ(walk.lines, 1);
  // The descriptor's offset shows how far the reader got into the file: more than one default
  // buffer would mean it read on past the refused line.
  EXPECT_LE(::lseek(file.Descriptor(), 0, SEEK_CUR), static_cast<off_t>(LineSource::kDefaultCapacity));
}

TEST(DxfReader, CommentPairsArePassedOverAndCounted) {
  const std::string bytes = Join({"999", "written by hand", "0", "SECTION", "999", "", "2", "HEADER", "9",
                                  "$ACADVER", "999", "inside", "1", "AC1009", "0", "ENDSEC", "999",
                                  "between", "0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "999",
                                  "last", "0", "EOF"},
                                 "\r\n");
  const test::SectionWalk walk = Walk(bytes);
  EXPECT_EQ(walk.status, DxfStatus::None);
  // 28 is every line of the file: the five comment pairs count like any other pair.
  EXPECT_EQ(walk.lines, 28);
  EXPECT_EQ(walk.sections, (std::vector<std::string>{"HEADER", "ENTITIES"}));
  // A comment is a pair like any other: a faulty one fails.
  EXPECT_EQ(Walk(Join({"999", std::string(256, 'c'), "0", "EOF"}, "\n")).status, DxfStatus::FaultyLine);
  EXPECT_EQ(Walk(Join({"999", "0", "EOF"}, "\n")).status, DxfStatus::FaultyLine);  // "EOF" as a group code
}

TEST(DxfReader, FindSectionPassesOverAllButSectionNames) {
  const std::string bytes =
      Join({"0", "LINE", "2", "HEADER", "0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1009", "0",
            "ENDSEC", "0", "SECTION", "2", "THUMBNAILIMAGE", "90", "3", "0", "ENDSEC", "0", "SECTION", "70", "1",
            "0", "SECTION", "2", "LINE", "0", "ENDSEC", "0", "SECTION", "2", " BLOCKS", "0", "ENDSEC", "0",
            "SECTION", "2", "Blocks", "0", "SECTION", "2", "ENTITIES", "0", "EOF"},
           "\n");
  test::DxfSourceFile source(bytes);
  StickyStatus status;
  DxfReader reader(source.File(), status);
  // The first 2 / HEADER is passed over because it does not follow 0 / SECTION; FindSection
  // returns the keyword of the name after a SECTION, and the reader keeps that pair's code and
  // value.
  EXPECT_EQ(reader.FindSection(), Keyword::Header);
  EXPECT_EQ(reader.GroupCode(), 2);
  // An unknown name gives Keyword::None, yet the name stays readable through GroupValue, so a
  // caller can pass over that section.
  EXPECT_EQ(reader.FindSection(), Keyword::None);
  EXPECT_EQ(reader.GroupValue(), "THUMBNAILIMAGE");
  // A SECTION not followed by its name is passed over.
  EXPECT_EQ(reader.FindSection(), Keyword::Line);
  EXPECT_EQ(reader.FindSection(), Keyword::None);  // " BLOCKS"
  EXPECT_EQ(reader.FindSection(), Keyword::None);  // "Blocks"
  // After "Blocks" no ENDSEC comes; the search goes straight on to the next 0 / SECTION.
  EXPECT_EQ(reader.FindSection(), Keyword::Entities);
  EXPECT_EQ(reader.FindSection(), Keyword::Eof);
  // 48 is every line of the file, up to and including EOF.
  EXPECT_EQ(reader.UnitCount(), 48);
  EXPECT_FALSE(status.IsSet());
}

TEST(DxfReader, SkipItemStopsAtTheNextGroup0WithItsKeyword) {
  const std::string bytes = Join({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "0", "10", "1.5", "20",
                                  "-2e1", "62", "  7", "0", "3DFACE", "0", "", "0", "ENDSEC", "0", "EOF"},
                                 "\r\n");
  test::DxfSourceFile source(bytes);
  StickyStatus status;
  DxfReader reader(source.File(), status);
  // FindSection leaves the reader at the section's name pair; the first SkipItem reads on to the
  // first group 0, whose value sets CurrentKeyword.
  ASSERT_EQ(reader.FindSection(), Keyword::Entities);
  reader.SkipItem();
  EXPECT_EQ(reader.CurrentKeyword(), Keyword::Line);
  reader.ReadPair();
  EXPECT_EQ(reader.GroupCode(), 8);
  // A value "0" under code 8 is no group 0, so ReadPair does not treat it as the start of an item.
  EXPECT_EQ(reader.GroupValue(), "0");
  reader.ReadPair();
  EXPECT_EQ(reader.GroupReal(), 1.5);
  reader.ReadPair();
  // GroupReal reads exponent form, "-2e1" giving -20, and GroupInt takes the leading blanks of "
  // 7".
  EXPECT_EQ(reader.GroupReal(), -20.0);
  reader.ReadPair();
  EXPECT_EQ(reader.GroupInt(), 7);
  // The keyword stays that of the last look-up.
  EXPECT_EQ(reader.CurrentKeyword(), Keyword::Line);
  reader.SkipItem();
  EXPECT_EQ(reader.CurrentKeyword(), Keyword::Face3d);
  reader.SkipItem();
  // A group 0 with an empty value is Keyword::Empty, not None.
  EXPECT_EQ(reader.CurrentKeyword(), Keyword::Empty);
  reader.SkipItem();
  EXPECT_EQ(reader.CurrentKeyword(), Keyword::Endsec);
  // 20 lines: the walk stops at the ENDSEC pair, and the 0 / EOF pair after it is not read.
  EXPECT_EQ(reader.UnitCount(), 20);
}

TEST(DxfReader, KeywordsMatchExactly) {
  // Each name's index is the int value LookUpKeyword must return for it, so the array follows the
  // enum's order, with the empty name at 33.
  const std::array<const char*, 36> names{
      "SECTION", "ENDSEC", "HEADER", "TABLES",    "TABLE",  "ENDTAB", "VPORT",  "LTYPE",    "LAYER",
      "STYLE",   "VIEW",   "UCS",    "DWGMGR",    "BLOCKS", "BLOCK",  "ENDBLK", "ATTDEF",   "ENTITIES",
      "LINE",    "CIRCLE", "ARC",    "SOLID",     "TEXT",   "SHAPE",  "INSERT", "ATTRIB",   "SEQEND",
      "POLYLINE", "VERTEX", "TRACE", "DIMENSION", "3DFACE", "POINT",  "",       "EOF",      "3DLINE"};
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(static_cast<int>(LookUpKeyword(names[i])), static_cast<int>(i)) << names[i];
  // Matching is byte for byte: case, blanks, a tab, a prefix or a longer name all give None.
  for (const char* other : {"line", "Line", "LINE ", " LINE", "LINES", "LIN", "EOF\t", "LWPOLYLINE", "3DSOLID"})
    EXPECT_EQ(LookUpKeyword(other), Keyword::None) << other;
}

TEST(DxfReader, ProgressEveryThirtyTwoLines) {
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) lines.insert(lines.end(), {"999", "comment"});
  lines.insert(lines.end(), {"0", "EOF"});
  test::DxfSourceFile source(Join(lines, "\n"));
  StickyStatus status;
  std::vector<std::int32_t> pulses;
  DxfReader reader(source.File(), status, [&](std::int32_t count) { pulses.push_back(count); });
  EXPECT_EQ(reader.FindSection(), Keyword::Eof);
  // 40 comment pairs and the 0 / EOF pair make 82 lines; the callback gets the count at 0 and at
  // each multiple of 32 reached, so 96 never comes.
  EXPECT_EQ(reader.UnitCount(), 82);
  EXPECT_EQ(pulses, (std::vector<std::int32_t>{0, 32, 64}));
}

TEST(DxfReader, NothingIsReadOnceTheStatusIsSet) {
  const std::string bytes = Join({"0", "SECTION", "2", "ENTITIES", "1O", "x", "0", "ENDSEC", "0", "EOF"}, "\n");
  test::DxfSourceFile source(bytes);
  StickyStatus status;
  DxfReader reader(source.File(), status);
  EXPECT_EQ(reader.FindSection(), Keyword::Entities);
  reader.SkipItem();
  // The pair "1O" / "x" is bad, so the status is set with the count at 6, its value line.
  EXPECT_EQ(status.Get(), DxfStatus::FaultyLine);
  EXPECT_EQ(reader.UnitCount(), 6);
  // Once the status is set, ReadPair reads nothing and FindSection gives None; the count stays at
  // 6.
  reader.ReadPair();
  EXPECT_EQ(reader.FindSection(), Keyword::None);
  EXPECT_EQ(reader.UnitCount(), 6);

  // A failure set elsewhere (a write to the target) stops the reading too,
  // and keeps its number.
  test::DxfSourceFile second(bytes);
  StickyStatus writeFailed;
  DxfReader stopped(second.File(), writeFailed);
  // The status is set before the first read, so the reader reads no line at all.
  writeFailed.Set(DxfStatus::ShortWrite);
  EXPECT_EQ(stopped.FindSection(), Keyword::None);
  EXPECT_EQ(stopped.UnitCount(), 0);
  // The number stays that of ShortWrite, 4; the reader sets nothing over it.
  EXPECT_EQ(writeFailed.Number(), 4);
}

// An item demands its required groups, which come first in its row of
// flags; the optional ones after them do not count.
TEST(DxfReader, RequireGroupsDemandsTheFirstFlags) {
  const bool lineSeen[] = {true, true, true, true, true, false, false};  // 8 10 20 11 21; 6 62
  // All five required flags are set, so 5 passes; asking for a sixth reaches the unset flag for
  // group 6 and fails.
  EXPECT_TRUE(RequireGroups(lineSeen, 5));
  EXPECT_FALSE(RequireGroups(lineSeen, 6));
  const bool gap[] = {true, false, true};
  // The gap at the second flag fails when two are required, but not when one is; with 0 nothing is
  // demanded.
  EXPECT_FALSE(RequireGroups(gap, 2));
  EXPECT_TRUE(RequireGroups(gap, 1));
  EXPECT_TRUE(RequireGroups(gap, 0));
}

}  // namespace
}  // namespace kw::dxfk3g
