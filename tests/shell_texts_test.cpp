// The texts the shell builds: counter, message templates, profiles.
#include <gtest/gtest.h>

#include "shell/converter_profile.h"
#include "shell/counter_text.h"
#include "shell/shell.h"
#include "shell/shell_variant.h"
#include "shell/text_format.h"

namespace kw {
namespace {

TEST(CounterText, GroupsThousandsWithFullStops) {
  struct Case {
    std::int32_t units;
    std::int16_t files;
    const char* text;
  };
  // Units of zero or less give empty text even when there is a file count. A positive file count
  // is put in front with " / ". Only the last two groups of three digits are split off, so the
  // highest int32 shows as 2147.483.647.
  const Case cases[] = {
      {999, 0, "999"},           {1000, 0, "1.000"},      {1234567, 0, "1.234.567"}, {1000001, 0, "1.000.001"},
      {0, 0, ""},                {-5, 3, ""},             {45, 2, "2 / 45"},         {1024, 2, "2 / 1.024"},
      {12345, 3, "3 / 12.345"}, {2147483647, 0, "2147.483.647"},
  };
  for (const Case& c : cases) EXPECT_EQ(CounterText(c.units, c.files), c.text) << c.units;
}

TEST(TextFormat, FillsPlaceholdersInOrder) {
  EXPECT_EQ(FormatText("Konvertiere \"%s\" in \"%s\".", {"A.K2G", "A.K3G"}), "Konvertiere \"A.K2G\" in \"A.K3G\".");
  // Both %ld and %d take 64-bit arguments, and %% gives a single percent sign.
  EXPECT_EQ(FormatText("Es wurden %ld Objekte, %d Dateien, 100%%", {std::int64_t{-12}, std::int64_t{5}}),
            "Es wurden -12 Objekte, 5 Dateien, 100%");
  // An argument with no placeholder to fill is ignored.
  EXPECT_EQ(FormatText("Konvertierung beendet.", {std::int64_t{7}}), "Konvertierung beendet.");
}

TEST(ConverterProfile, TitlesPatternsAndWordings) {
  // Profiles are found by name whatever its case: dxfk3g finds the same profile the settings tests
  // look up as DXFK3G.
  const ConverterProfile* dxfk3g = FindProfile("dxfk3g");
  ASSERT_NE(dxfk3g, nullptr);
  EXPECT_EQ(dxfk3g->AboutTitle(), "Kestrelwright® DXF-->K3G · Version 1.13");
  EXPECT_EQ(dxfk3g->SourcePatternLower(), "*.dxf");
  EXPECT_EQ(dxfk3g->TargetPatternUpper(), "*.K3G");
  EXPECT_EQ(dxfk3g->TargetExtension(), "k3g");
  EXPECT_EQ(dxfk3g->prompts.fileDoneFormat, "Konvertierung beendet. Es wurden %ld Zeilen konvertiert.");
  EXPECT_EQ(dxfk3g->prompts.continueQuestion, "\nKonvertierung mit der nächsten\nDatei fortsetzen ?");
  EXPECT_EQ(dxfk3g->settingsFileName, "DXFK3G.INF");

  const ConverterProfile* kvgk2g = FindProfile("KVGK2G");
  EXPECT_EQ(kvgk2g->prompts.fileDoneFormat, "Konvertierung beendet. Es wurden %ld Objekte konvertiert.");
  EXPECT_EQ(kvgk2g->prompts.sourceFolder, "Wählen Sie den Ordner, der die zu konvertierenden KVG-Dateien enthält.");
  EXPECT_TRUE(kvgk2g->folderListFollowsSelection);
  EXPECT_EQ(FindProfile("K3GDXF")->prompts.fileDoneFormat,
            "Konvertierung beendet. Es wurden %ld Einheiten konvertiert.");

  const ConverterProfile* k2lk3l = FindProfile("K2LK3L");
  EXPECT_EQ(k2lk3l->prompts.idle,
            "Mit F2 können Sie eine einzelne K2L-Datei konvertieren, mit F3 den Inhalt eines Ordners.");
  EXPECT_EQ(k2lk3l->prompts.targetFolder, "Wählen Sie den Zielordner (K3L-Dateien).");
  // Unlike DXFK3G's question, the K2LK3L question has no leading newline.
  EXPECT_EQ(k2lk3l->prompts.continueQuestion, "Konvertierung mit der nächsten\nDatei fortsetzen ?");

  const ConverterProfile* lister = FindProfile("K3LTXT");
  EXPECT_EQ(lister->windowTitle, "Kestrelwright® K3L Lister");
  EXPECT_EQ(lister->prompts.folderDoneFormat, "Auflistung beendet. Es wurden %d Dateien bearbeitet.");

  const ConverterProfile* vek = FindProfile("VEKMPG");
  EXPECT_EQ(vek->prompts.fileDoneFormat, "Konvertierung beendet.");
  EXPECT_EQ(vek->prompts.targetFile, "Wählen Sie den Namen der zu erzeugenden MPG-Datei.");
  // VEKMPG's profile points at the older shell variant, which is compared by address.
  EXPECT_EQ(vek->shellVariant, &kOlderShell);

  EXPECT_EQ(FindProfile("K2GK3G")->dialogGeneration, DialogGeneration::Second);
  EXPECT_EQ(FindProfile("MPGK2G")->dialogGeneration, DialogGeneration::First);
  // An unknown name gives null, and nine profiles are known in all.
  EXPECT_EQ(FindProfile("K4GK5G"), nullptr);
  EXPECT_EQ(AllProfiles().size(), 9u);
}

TEST(ConverterProfile, MenuLayoutsAndTheirCommands) {
  // The menu layouts give the same command ids different meanings.
  const MenuLayout& c = MenuLayoutOf(MenuLayoutKind::C);
  EXPECT_EQ(c.acceleratorTableName, "SHORTMENU");
  ASSERT_EQ(c.items.size(), 6u);
  EXPECT_EQ(c.items[3].text, "Infos übe&r Konverter...");
  // In layout C, About is 104 and Exit is 105, and 102 has no meaning, while in layout B 102 is
  // About and 103 is Exit.
  EXPECT_EQ(CommandMeaning(MenuLayoutKind::C, 104), ShellCommand::About);
  EXPECT_EQ(CommandMeaning(MenuLayoutKind::C, 105), ShellCommand::Exit);
  EXPECT_EQ(CommandMeaning(MenuLayoutKind::C, 102), ShellCommand::None);
  EXPECT_EQ(CommandMeaning(MenuLayoutKind::B, 102), ShellCommand::About);
  EXPECT_EQ(CommandMeaning(MenuLayoutKind::B, 103), ShellCommand::Exit);
  // Layout A's checkable fourth item is bound to the command that toggles remembering the
  // settings.
  EXPECT_EQ(CommandMeaning(MenuLayoutKind::A, 103), ShellCommand::ToggleRememberSettings);
  EXPECT_TRUE(MenuLayoutOf(MenuLayoutKind::A).items[3].checkable);
  EXPECT_EQ(MenuLayoutOf(MenuLayoutKind::A).accelerators.size(), 3u);
  // A \b character separates the item's text from the shortcut shown beside it.
  EXPECT_EQ(MenuLayoutOf(MenuLayoutKind::Vek).items.back().text, "&Beenden\bAlt+F4");
}

TEST(StartFolder, CommandLineOrCurrentFolder) {
  // Each result is absolute and ends in one slash, and an empty command line gives the current
  // folder.
  EXPECT_EQ(StartFolderFromCommandLine("/data", "/home/u"), "/data/");
  EXPECT_EQ(StartFolderFromCommandLine("/data/", "/home/u"), "/data/");
  EXPECT_EQ(StartFolderFromCommandLine("", "/home/u"), "/home/u/");
  // A folder given relative to the current one is made absolute.
  EXPECT_EQ(StartFolderFromCommandLine("k2g", "/home/u"), "/home/u/k2g/");
  EXPECT_EQ(StartFolderFromCommandLine("./k2g/", "/home/u/"), "/home/u/k2g/");
  // Dot segments are resolved against the current folder, so ../alt from /home/u/k2g gives
  // /home/u/alt/.
  EXPECT_EQ(StartFolderFromCommandLine("../alt", "/home/u/k2g"), "/home/u/alt/");
  EXPECT_EQ(StartFolderFromCommandLine(".", "/"), "/");
  // A byte above 0x7F in the folder name is kept as it is.
  EXPECT_EQ(StartFolderFromCommandLine("Pl\xE4ne", "/home/u"), "/home/u/Pl\xE4ne/");
}

}  // namespace
}  // namespace kw
