// The settings file of the DXF programs: what is read and what is refused,
// how it is written and where it lives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CONVERT/DXFK3G/settings_layout.h"
#include "fake_ui.h"
#include "shell/settings_file.h"
#include "shell/settings_lifecycle.h"
#include "shell/settings_location.h"
#include "shell/shell.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

using test::FakeUi;
using testkit::ReadFileBytes;
using testkit::TempFolder;
using testkit::WriteFileBytes;

// Serves as the conversion routine of the test deliverable and only returns false.
bool NoConversion(Shell&, const std::string&, const std::string&) { return false; }

// Builds a file image of size bytes set to fill. Its first 24 bytes hold the identification,
// padded with zeros and cut at 24, so size must be at least 24.
std::vector<std::uint8_t> BlockBytes(std::string_view identification, std::size_t size, std::uint8_t fill) {
  std::vector<std::uint8_t> bytes(size, fill);
  for (std::size_t i = 0; i < 24; ++i) bytes[i] = i < identification.size() ? identification[i] : 0;
  return bytes;
}

// Copies the block's bytes so they can be compared with a file's contents.
std::vector<std::uint8_t> BytesOf(const SettingsBlock& block) { return {block.Data().begin(), block.Data().end()}; }

// Each test gets a fake UI that records the dialogs shown, a shell for the DXFK3G profile, a fresh
// temporary folder, and a settings path inside that folder.
struct SettingsFileFixture : ::testing::Test {
  FakeUi ui;
  Shell shell{test::TestDeliverable(FindProfile("DXFK3G"), &NoConversion), ui};
  TempFolder folder;
  std::string path = folder / "DXFK3G.INF";
};

// This has 22 characters, so bytes 22 and 23 of the 24-byte identification field are zero.
constexpr std::string_view kOwn = "KeWr DXF->K3G INF 1.10";

// DXFK3G's block without the checks of its values: these tests are about the
// file, and their blocks are filled with any bytes.
constexpr SettingsFormat kFileFormat{.identification = kOwn, .size = dxfk3g::kSettingsSize};
// This has the same length as kOwn and differs only in the direction of the conversion.
constexpr std::string_view kOther = "KeWr K3G->DXF INF 1.10";

TEST_F(SettingsFileFixture, ReadsItsOwnBlockAndRefusesOthers) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
    bool read;
  };
  // 116 bytes is the block size here, as the save test shows: longer files are read and shorter
  // ones are refused.
  std::vector<std::uint8_t> longer = BlockBytes(kOwn, 120, 7);
  std::vector<std::uint8_t> lastIdentificationByteSet = BlockBytes(kOwn, 116, 7);
  // The 24th byte is not compared, so a character there still matches.
  lastIdentificationByteSet[23] = 'x';  // taken as zero
  std::vector<std::uint8_t> identificationGoesOn = BlockBytes(kOwn, 116, 7);
  // Byte 22 is where kOwn's zero padding starts, so a character there makes the file's
  // identification longer than kOwn and it no longer matches.
  identificationGoesOn[22] = 'x';
  const Case cases[] = {
      {"own block", BlockBytes(kOwn, 116, 7), true},
      {"bytes beyond the block", longer, true},
      {"24th byte not zero", lastIdentificationByteSet, true},
      {"115 bytes", BlockBytes(kOwn, 115, 7), false},
      {"the other program's identification", BlockBytes(kOther, 116, 7), false},
      {"identification longer", identificationGoesOn, false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) {
    ui.dialogs.clear();
    WriteFileBytes(path, c.file);
    SettingsBlock block(kFileFormat);
    // Keeps the fresh block so the test can show that a refused file leaves the block unchanged.
    const SettingsBlock before = block;
    EXPECT_EQ(LoadSettings(shell, path, block), c.read) << c.what;
    if (c.read) {
      EXPECT_TRUE(ui.dialogs.empty()) << c.what;
      // Byte 100 lies past the identification and holds the fill value 7 only if the file's data
      // was taken in.
      EXPECT_EQ(block.Data()[100], 7) << c.what;
    } else {
      ASSERT_EQ(ui.dialogs.size(), 1u) << c.what;
      EXPECT_EQ(ui.dialogs[0].text, "Die Datei\nDXFK3G.INF\nist fehlerhaft.") << c.what;
      EXPECT_EQ(block, before) << c.what;
    }
  }
}

TEST_F(SettingsFileFixture, MissingFileIsSilent) {
  SettingsBlock block(kFileFormat);
  EXPECT_FALSE(LoadSettings(shell, path, block));
  // A path that names a folder counts as missing rather than faulty, so no dialog is shown.
  EXPECT_FALSE(LoadSettings(shell, folder.Path(), block));  // a folder of that name
  EXPECT_TRUE(ui.dialogs.empty());
}

// A faulty file gives the defaults at start; the next clean close writes a
// correct file, made with the folder it lives in.
TEST_F(SettingsFileFixture, FaultyFileIsReplacedByTheDefaultsAndRewrittenAtClose) {
  SettingsBlock defaults(kFileFormat);
  // Byte 30 marks the defaults so they can be told apart from a fresh block.
  defaults.Data()[30] = 5;
  ProgramSettings settings(defaults, "DXFK3G.INF");
  // With the config root given and no folder beside the program, the user path is
  // config/kestrelwright/DXFK3G.INF.
  settings.location = LocateSettings("DXFK3G.INF", folder / "config", "");
  std::filesystem::create_directories(folder / "config/kestrelwright");
  // This file is one byte short, so the load at start reports it as faulty.
  WriteFileBytes(settings.location.userPath, BlockBytes(kOwn, 115, 9));

  settings.LoadAtStart(shell);
  EXPECT_EQ(settings.block, defaults);
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].text, "Die Datei\nDXFK3G.INF\nist fehlerhaft.");

  // Removing the whole config tree checks that the save at close makes the missing folders.
  std::filesystem::remove_all(folder / "config");
  settings.SaveAtClose(shell, true);
  EXPECT_EQ(ReadFileBytes(folder / "config/kestrelwright/DXFK3G.INF"), BytesOf(defaults));
  // After a reset, a second load must bring the defaults back from the rewritten file with no new
  // dialog.
  settings.block = SettingsBlock(kFileFormat);
  settings.LoadAtStart(shell);
  EXPECT_EQ(settings.block, defaults);
  EXPECT_EQ(ui.dialogs.size(), 1u);
}

TEST_F(SettingsFileFixture, SaveWritesTheIdentificationAndTheWholeBlock) {
  SettingsBlock block(kFileFormat);
  // On save, byte 0 gives way to the identification, while byte 115, the last byte, is written as
  // it is.
  block.Data()[0] = 'X';
  block.Data()[115] = 0xAB;
  ASSERT_TRUE(SaveSettings(shell, path, block));
  std::vector<std::uint8_t> expected = BlockBytes(kOwn, 116, 0);
  expected[115] = 0xAB;
  EXPECT_EQ(ReadFileBytes(path), expected);
  EXPECT_TRUE(ui.dialogs.empty());
}

TEST_F(SettingsFileFixture, SaveFailuresAreToldAndKeepAnOlderFile) {
  SettingsBlock block(kFileFormat);
  WriteFileBytes(folder / "datei", {1, 2, 3});
  // Its folder would have to be made inside a file.
  EXPECT_FALSE(SaveSettings(shell, folder / "datei/kestrelwright/DXFK3G.INF", block));
  // Every write to /dev/full fails, which gives the write-error dialog naming the file's name part
  // in upper case.
  EXPECT_FALSE(SaveSettings(shell, "/dev/full", block));
  ASSERT_EQ(ui.dialogs.size(), 2u);
  EXPECT_EQ(ui.dialogs[0].name, "ALERTBOX4");
  EXPECT_EQ(ui.dialogs[0].text, "Die Datei\nDXFK3G.INF\nist nicht erstellbar.");
  EXPECT_EQ(ui.dialogs[1].name, "ALERTBOX1");
  EXPECT_EQ(ui.dialogs[1].text, "Schreibfehler in der Datei\nFULL\n\nDiskette/Festplatte voll?");
  EXPECT_EQ(ui.dialogs[1].buttons, std::vector<std::string>{"&Abbruch"});
  // The file that stood in the way keeps its bytes.
  EXPECT_EQ(ReadFileBytes(folder / "datei"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(SettingsLocation, UserConfigFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* folder;
  };
  // XDG_CONFIG_HOME is used only when it is set, non-empty and absolute; otherwise HOME plus
  // .config is used. Each result ends in exactly one slash.
  const Case cases[] = {
      {"/x/conf", "/home/u", "/x/conf/"},
      {"/x/conf/", "/home/u", "/x/conf/"},
      {nullptr, "/home/u", "/home/u/.config/"},
      {"", "/home/u/", "/home/u/.config/"},
      {"relativ", "/home/u", "/home/u/.config/"},  // not valid, so ignored
  };
  for (const Case& c : cases) EXPECT_EQ(UserConfigFolder(c.xdg, c.home), c.folder) << (c.xdg ? c.xdg : "unset");
}

TEST(SettingsLocation, ThisProgramFollowsTheEnvironment) {
  const char* const previousXdg = std::getenv("XDG_CONFIG_HOME");
  // The variable is set back at the end if it was set before the test.
  const std::string savedXdg = previousXdg != nullptr ? previousXdg : "";
  setenv("XDG_CONFIG_HOME", "/x/conf", 1);
  EXPECT_EQ(LocateSettingsOfThisProgram("K3GDXF.INF").userPath, "/x/conf/kestrelwright/K3GDXF.INF");
  unsetenv("XDG_CONFIG_HOME");
  const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  // Without HOME there is no fallback to check, so that check is skipped.
  if (!home.empty()) {
    EXPECT_EQ(LocateSettingsOfThisProgram("K3GDXF.INF").userPath, home + "/.config/kestrelwright/K3GDXF.INF");
  }
  // Beside the program is the folder of the running executable.
  const std::string beside = LocateSettingsOfThisProgram("K3GDXF.INF").besideProgramPath;
  // On Linux, /proc/self/exe links to the running executable.
  EXPECT_EQ(beside, std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/K3GDXF.INF");
  if (previousXdg != nullptr) setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
}

// A copy beside the program is read while the user has none, and never
// written: the program's close writes the user's file.
TEST_F(SettingsFileFixture, PortableCopyIsReadButNeverWritten) {
  std::filesystem::create_directories(folder / "programm");
  const SettingsLocation location = LocateSettings("DXFK3G.INF", folder / "config", folder / "programm");
  EXPECT_EQ(location.userPath, folder / "config/kestrelwright/DXFK3G.INF");
  EXPECT_EQ(location.besideProgramPath, folder / "programm/DXFK3G.INF");
  // With neither file present, the user path is read, and it is also the path saves go to.
  EXPECT_EQ(location.PathToRead(), location.userPath);  // neither exists

  const std::vector<std::uint8_t> portable = BlockBytes(kOwn, 116, 3);
  WriteFileBytes(location.besideProgramPath, portable);
  EXPECT_EQ(location.PathToRead(), location.besideProgramPath);

  ProgramSettings settings(SettingsBlock(kFileFormat), "DXFK3G.INF");
  settings.location = location;
  settings.LoadAtStart(shell);
  EXPECT_EQ(BytesOf(settings.block), portable);
  settings.block.Data()[50] = 4;
  // A close with false writes nothing, so no user file appears.
  settings.SaveAtClose(shell, false);
  EXPECT_FALSE(std::filesystem::exists(location.userPath));
  settings.SaveAtClose(shell, true);
  // The copy beside the program keeps its bytes, and the changed block goes only to the user's
  // file.
  EXPECT_EQ(ReadFileBytes(location.besideProgramPath), portable);
  EXPECT_EQ(ReadFileBytes(location.userPath), BytesOf(settings.block));
  EXPECT_EQ(location.PathToRead(), location.userPath);  // the user's file now comes first
  EXPECT_TRUE(ui.dialogs.empty());
}

}  // namespace
}  // namespace kw
