// K3GDXF's settings: the 46-byte block and its defaults, the values a file
// may hold, and the settings a program start and kwconv's --settings load.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "CONVERT/K3GDXF/deliverable.h"
#include "CONVERT/K3GDXF/k3gdxf_state.h"
#include "CONVERT/K3GDXF/settings_layout.h"
#include "cli/terminal_ui.h"
#include "fake_ui.h"
#include "shell/shell.h"
#include "testkit/temp_folder.h"

namespace kw::k3gdxf {
namespace {

using testkit::ReadFileBytes;
using testkit::TempFolder;
using testkit::WriteFileBytes;

std::vector<std::uint8_t> BytesOf(const SettingsBlock& block) { return {block.Data().begin(), block.Data().end()}; }

TEST(K3gdxfSettings, DefaultBlockByteForByte) {
  const std::vector<std::uint8_t> expected = {
      'K', 'e', 'W', 'r', ' ', 'K', '3', 'G', '-', '>', 'D', 'X', 'F', ' ', 'I', 'N', 'F', ' ', '1', '.', '1', '0',
      0, 0,                                     // identification, zero-padded
      0x00, 0x00, 0x01, 0x00,                   // 65 536 bytes of point buffer
      0x00, 0x00,                               // millimetres
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,  // other unit 1.0 mm
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40,  // precision 2.0 mm
  };
  EXPECT_EQ(BytesOf(DefaultSettings()), expected);
}

// Values a file may hold: a file with one it cannot is faulty like a
// foreign one, and the defaults are used.
TEST(K3gdxfSettings, FileValuesOutsideTheDialogsRangesAreFaulty) {
  struct Case {
    const char* what;
    void (*change)(Bytes settings);
    bool usable;
  };
  const Case cases[] = {
      {"defaults", [](Bytes) {}, true},
      {"precision 0.001", [](Bytes s) { SetPrecision(s, 0.001); }, true},
      {"precision 1000", [](Bytes s) { SetPrecision(s, 1000.0); }, true},
      {"precision 0.0009", [](Bytes s) { SetPrecision(s, 0.0009); }, false},
      {"precision 1000.5", [](Bytes s) { SetPrecision(s, 1000.5); }, false},
      {"precision nan", [](Bytes s) { SetPrecision(s, std::numeric_limits<double>::quiet_NaN()); }, false},
      {"buffer 256 KB", [](Bytes s) { SetBufferSize(s, 256 * 1024); }, true},
      {"buffer 63 KB", [](Bytes s) { SetBufferSize(s, 63 * 1024); }, false},
      {"buffer 257 KB", [](Bytes s) { SetBufferSize(s, 257 * 1024); }, false},
      {"buffer not in whole KB", [](Bytes s) { SetBufferSize(s, 65537); }, false},
      {"buffer negative", [](Bytes s) { SetBufferSize(s, -65536); }, false},
      {"unit inch", [](Bytes s) { SetUnit(s, kInches); }, true},
      {"unit other", [](Bytes s) { SetUnit(s, kOtherUnit); }, true},
      {"unit 3", [](Bytes s) { SetUnit(s, 3); }, false},
      {"unit -1", [](Bytes s) { SetUnit(s, -1); }, false},
      {"other unit 0 (millimetres)", [](Bytes s) { SetOtherUnitSize(s, 0.0); }, true},
      {"other unit -5 (millimetres)", [](Bytes s) { SetOtherUnitSize(s, -5.0); }, true},
      {"other unit infinite", [](Bytes s) { SetOtherUnitSize(s, std::numeric_limits<double>::infinity()); }, false},
      {"other unit nan", [](Bytes s) { SetOtherUnitSize(s, std::numeric_limits<double>::quiet_NaN()); }, false},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    test::FakeUi ui;
    Shell shell(ProgramDeliverable(), ui);
    SettingsBlock file = DefaultSettings();
    SetPrecision(file.Data(), 1.5);  // so that a file read differs from the defaults
    c.change(file.Data());
    WriteFileBytes(folder / "K3GDXF.INF", BytesOf(file));
    ProgramSettings& settings = shell.ProgramStateAs<K3gdxfState>().settings;
    settings.chosenFile = folder / "K3GDXF.INF";
    shell.StartProgram();
    EXPECT_EQ(settings.block, c.usable ? file : DefaultSettings()) << c.what;
    EXPECT_EQ(ui.dialogs.size(), c.usable ? 0u : 1u) << c.what;
  }
}

// kwconv takes --settings before the program starts; a faulty file is told
// on standard error and the defaults are used, as at a window start.
TEST(K3gdxfSettings, SettingsOptionNamesTheFileTheStartReads) {
  TempFolder folder;
  const Deliverable& deliverable = ProgramDeliverable();
  ASSERT_EQ(deliverable.options.size(), 1u);
  const ProgramOption& option = deliverable.options[0];
  EXPECT_EQ(option.flag, "--settings");
  EXPECT_FALSE(option.take(*deliverable.makeState(), ""));

  SettingsBlock good = DefaultSettings();
  SetUnit(good.Data(), kInches);
  WriteFileBytes(folder / "gut.inf", BytesOf(good));
  WriteFileBytes(folder / "kurz.inf", std::vector<std::uint8_t>(45, 0));
  struct Case {
    std::string file;
    std::string errors;
    bool good;
  };
  const Case cases[] = {
      {folder / "gut.inf", "", true},
      {folder / "kurz.inf", "Die Datei\nKURZ.INF\nist fehlerhaft.\n", false},
      {folder / "fehlt.inf", "", false},
  };
  for (const Case& c : cases) {
    std::ostringstream errors;
    TerminalUi ui(errors, false);
    Shell shell(deliverable, ui);
    ASSERT_TRUE(option.take(shell.ProgramStateAs<ProgramState>(), c.file));
    shell.StartProgram();
    EXPECT_EQ(errors.str(), c.errors) << c.file;
    EXPECT_EQ(shell.ProgramStateAs<K3gdxfState>().settings.block, c.good ? good : DefaultSettings()) << c.file;
  }
  EXPECT_EQ(ReadFileBytes(folder / "kurz.inf"), std::vector<std::uint8_t>(45, 0));
}

// Closing saves to the user's file while "&Einstellungen merken" is checked.
TEST(K3gdxfSettings, CloseSavesOnlyWhenRemembered) {
  TempFolder folder;
  test::FakeUi ui;
  Shell shell(ProgramDeliverable(), ui);
  ProgramSettings& settings = shell.ProgramStateAs<K3gdxfState>().settings;
  settings.location = LocateSettings("K3GDXF.INF", folder.Path(), "");
  SetPrecision(settings.block.Data(), 0.5);
  shell.CloseProgram(false);
  EXPECT_FALSE(std::filesystem::exists(settings.location.userPath));
  shell.CloseProgram(true);
  EXPECT_EQ(ReadFileBytes(settings.location.userPath), BytesOf(settings.block));
  EXPECT_TRUE(ui.dialogs.empty());
}

}  // namespace
}  // namespace kw::k3gdxf
