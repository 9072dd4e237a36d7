// DXFK3G's settings: the 116-byte block and its defaults, the values a file
// may hold, and the sheet-format list.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "CONVERT/DXFK3G/settings_layout.h"
#include "CONVERT/DXFK3G/sheet_formats.h"
#include "fake_ui.h"
#include "shell/settings_file.h"
#include "shell/shell.h"
#include "testkit/temp_folder.h"

namespace kw::dxfk3g {
namespace {

// Copies the block's bytes into a vector so whole blocks can be compared with EXPECT_EQ.
std::vector<std::uint8_t> BytesOf(const SettingsBlock& block) { return {block.Data().begin(), block.Data().end()}; }

// The 116 bytes are laid out as a 24-byte identification, four 16-bit values, six doubles and a
// 32-byte font name from offset 80, then four closing bytes.
TEST(Dxfk3gSettings, DefaultBlockByteForByte) {
  std::vector<std::uint8_t> expected = {
      'K', 'e', 'W', 'r', ' ', 'D', 'X', 'F', '-', '>', 'K', '3', 'G', ' ', 'I', 'N', 'F', ' ', '1', '.', '1', '0',
      0, 0,                                            // identification, zero-padded
      0x01, 0x00, 0x01, 0x00, 0x06, 0x00, 0x00, 0x00,  // "DIN A4", upright, lower left corner, mm
      0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x6A, 0x40,  // width 210.0
      0x00, 0x00, 0x00, 0x00, 0x00, 0x90, 0x72, 0x40,  // height 297.0
      0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x5A, 0xC0,  // origin offset x -105.0
      0x00, 0x00, 0x00, 0x00, 0x00, 0x90, 0x62, 0xC0,  // origin offset y -148.5
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,  // other unit 1.0 mm
      0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xF5, 0x3F,  // font width factor 4/3
      'D', 'E', 'R', 'A', 'R', 'U', 'V', 'U',
  };
  // The name "DERARUVU" ends at byte 88, and zeros pad it out to byte 112, where the font name's
  // 32 bytes end.
  expected.resize(112, 0);  // the rest of the font name's 32 bytes
  // These four bytes bring the block to its full 116 bytes.
  expected.insert(expected.end(), {0x01, 0x00, 0x00, 0x00});  // white surface, through layers
  EXPECT_EQ(BytesOf(DefaultSettings()), expected);
}

// The font name field holds 32 bytes, but only 30 characters are kept, so the last two bytes stay
// zero.
TEST(Dxfk3gSettings, FontNameKeepsThirtyCharacters) {
  SettingsBlock settings = DefaultSettings();
  // The name has 32 characters: 29 'A's followed by "BCD".
  SetStandardFontName(settings.Data(), std::string(29, 'A') + "BCD");
  // Only the first 30 characters survive, so everything after the first 'B' is lost.
  EXPECT_EQ(StandardFontName(settings.Data()), std::string(29, 'A') + "B");
  EXPECT_EQ(settings.Data()[kStandardFontNameOffset + 30], 0);
  EXPECT_EQ(settings.Data()[kStandardFontNameOffset + 31], 0);
}

// A block from a file with a value DXFK3G cannot work with is faulty like a
// foreign one.
TEST(Dxfk3gSettings, FileValuesTheProgramCannotWorkWithAreFaulty) {
  // NaN and infinity stand for doubles a file may hold even though no setter range allows them.
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    // The lambdas capture nothing, so each one converts to this plain function pointer.
    void (*change)(Bytes settings);
    bool usable;
  };
  // Each setting is tried just inside and just outside the values accepted: the largest format and
  // origin, a width of 4000 against 4000.5, and finite against NaN or infinite numbers. Some odd
  // values are still accepted, such as a negative other-unit factor, a font width factor of 0 and
  // an empty font name.
  const Case cases[] = {
      {"defaults", [](Bytes) {}, true},
      {"format US Legal", [](Bytes s) { SetSheetFormat(s, 38); }, true},
      {"format 39", [](Bytes s) { SetSheetFormat(s, 39); }, false},
      {"format -1", [](Bytes s) { SetSheetFormat(s, -1); }, false},
      {"orientation free", [](Bytes s) { SetSheetOrientation(s, 0); }, true},
      {"orientation 3", [](Bytes s) { SetSheetOrientation(s, 3); }, false},
      {"origin 8", [](Bytes s) { SetOriginPosition(s, 8); }, true},
      {"origin 9", [](Bytes s) { SetOriginPosition(s, 9); }, false},
      {"unit other", [](Bytes s) { SetDxfUnit(s, kOtherUnit); }, true},
      {"unit 3", [](Bytes s) { SetDxfUnit(s, 3); }, false},
      {"unit -1", [](Bytes s) { SetDxfUnit(s, -1); }, false},
      {"width 4000", [](Bytes s) { SetSheetWidth(s, 4000.0); }, true},
      {"width 4000.5", [](Bytes s) { SetSheetWidth(s, 4000.5); }, false},
      {"width 0", [](Bytes s) { SetSheetWidth(s, 0.0); }, false},
      {"height 4000.5", [](Bytes s) { SetSheetHeight(s, 4000.5); }, false},
      {"height nan", [](Bytes s) { SetSheetHeight(s, kNan); }, false},
      {"offset infinite", [](Bytes s) { SetOriginOffset(s, kInfinity, 0.0); }, false},
      {"offset y nan", [](Bytes s) { SetOriginOffset(s, 0.0, kNan); }, false},
      {"other unit -5", [](Bytes s) { SetOtherUnitFactor(s, -5.0); }, true},
      {"other unit nan", [](Bytes s) { SetOtherUnitFactor(s, kNan); }, false},
      {"font width factor 0", [](Bytes s) { SetFontWidthFactor(s, 0.0); }, true},
      {"font width factor infinite", [](Bytes s) { SetFontWidthFactor(s, -kInfinity); }, false},
      {"font name empty", [](Bytes s) { SetStandardFontName(s, ""); }, true},
      {"font name of 31 characters", [](Bytes s) { SetText(s, kStandardFontNameOffset, 32, std::string(31, 'A')); },
       false},
      {"black surface", [](Bytes s) { SetWhiteSurface(s, 0); }, true},
      {"surface 2", [](Bytes s) { SetWhiteSurface(s, 2); }, false},
      {"through blocks", [](Bytes s) { SetBlockInheritance(s, kThroughBlocks); }, true},
      {"inheritance -1", [](Bytes s) { SetBlockInheritance(s, -1); }, false},
  };
  // Each case starts from fresh defaults, so a case fails only for the one value it changes.
  for (const Case& c : cases) {
    SettingsBlock settings = DefaultSettings();
    c.change(settings.Data());
    EXPECT_EQ(SettingsValuesUsable(settings.Data()), c.usable) << c.what;
  }
}

// Format 39 passes through the settings file and not the setters alone: LoadSettings returns false
// and shows exactly one dialog naming the file.
TEST(Dxfk3gSettings, FileWithAnUnusableValueIsReportedAsFaulty) {
  test::FakeUi ui;
  Shell shell(test::TestDeliverable(FindProfile("DXFK3G"), nullptr), ui);
  testkit::TempFolder folder;
  SettingsBlock file = DefaultSettings();
  SetSheetFormat(file.Data(), 39);
  testkit::WriteFileBytes(folder / "DXFK3G.INF", BytesOf(file));
  SettingsBlock block = DefaultSettings();
  EXPECT_FALSE(LoadSettings(shell, folder / "DXFK3G.INF", block));
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].text, "Die Datei\nDXFK3G.INF\nist fehlerhaft.");
}

// The US sizes are written out in the list; they are the inch sizes times
// 25.3995.
TEST(SheetFormats, UsSizesAreTheInchSizesInSheetMillimetres) {
  // Each entry gives an index into kSheetFormats and the sheet's sides in inches.
  struct UsSize {
    int entry;
    double shortInches;
    double longInches;
  };
  // The entries 32 to 38 are the US sizes; the last one, 8.5 by 14, is the US Legal that the
  // usable-value test accepts as format 38.
  const UsSize sizes[] = {{32, 5.5, 8.5}, {33, 8.5, 11}, {34, 11, 17}, {35, 17, 22},
                          {36, 22, 34},   {37, 34, 44},  {38, 8.5, 14}};
  for (const UsSize& size : sizes) {
    const SheetFormatEntry& entry = kSheetFormats[static_cast<std::size_t>(size.entry)];
    // A factor of 25.3995 is used here, not 25.4, so for example 8.5 inches gives 215.89575 mm.
    EXPECT_DOUBLE_EQ(entry.shortSide, size.shortInches * 25.3995) << entry.name;
    EXPECT_DOUBLE_EQ(entry.longSide, size.longInches * 25.3995) << entry.name;
  }
  // Every entry, US or not, must list its short side first and fit within the limits for a free
  // width and height.
  for (const SheetFormatEntry& entry : kSheetFormats) {
    EXPECT_LE(entry.shortSide, entry.longSide) << entry.name;
    EXPECT_TRUE(FreeWidthAllowed(entry.shortSide) && FreeHeightAllowed(entry.longSide)) << entry.name;
  }
}

}  // namespace
}  // namespace kw::dxfk3g
