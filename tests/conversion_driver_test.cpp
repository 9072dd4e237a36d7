/*
 * Tests the conversion shell's one-file and folder commands against a fake UI and a fake
 * conversion function. Each fixture points the file-scope pointers at its own failing set and
 * conversion list, then starts the shell. FakeConvert records every source-to-target pair, adds
 * 1024 units, draws the counter, and fails only for sources in the set. Each test loads file
 * choices and dialog answers into the fake UI, calls a command, then checks the recorded dialogs,
 * status texts, counters, conversion runs and beeps.
 */
#include "shell/conversion_driver.h"

#include <gtest/gtest.h>

#include <set>

#include "fake_ui.h"
#include "formats/file_access.h"
#include "shell/path_routines.h"
#include "testkit/temp_folder.h"

namespace kw {
namespace {

using test::DialogAnswer;
using test::FakeUi;
using test::FileChoice;

// A conversion that fails for names in `failing` and counts 1024 units otherwise.
std::set<std::string>* failing = nullptr;
// Both pointers are null until a fixture or test sets them, and FakeConvert dereferences them
// unchecked, so they must point at live containers before any conversion runs.
std::vector<std::string>* converted = nullptr;

// The pair is recorded even when the call then reports failure, so the size of `conversions`
// counts started files, not successful ones.
bool FakeConvert(Shell& shell, const std::string& source, const std::string& target) {
  converted->push_back(source + " -> " + target);
  shell.AddUnits(1024);
  shell.DrawCounter();
  return failing->count(source) == 0;
}

struct DriverFixture : ::testing::Test {
  void SetUp() override {
    failing = &failingSources;
    converted = &conversions;
    // The pointers are set before Start so that nothing the shell runs can reach a null pointer.
    shell.Start(start.Path(), "/cwd");
  }
  testkit::TempFolder start;
  testkit::TempFolder out;
  std::set<std::string> failingSources;
  std::vector<std::string> conversions;
  FakeUi ui;
  // Members are built in declaration order, so `ui` already exists when `shell` is constructed
  // with it.
  Shell shell{test::TestDeliverable(FindProfile("DXFK3G"), &FakeConvert), ui};
};

TEST_F(DriverFixture, StartSeedsBothFileDialogs) {
  EXPECT_EQ(shell.State().sourceSelect.chosenPath, start / "*.dxf");
  EXPECT_EQ(shell.State().targetSelect.chosenPath, start / "*.k3g");
  EXPECT_EQ(shell.State().sourceSelect.standardFolder, start.Path());
  EXPECT_EQ(shell.State().currentTargetPath, start.Path());
  EXPECT_EQ(shell.State().statusText, shell.Profile().prompts.idle);
}

TEST_F(DriverFixture, OneFileOffersSourceNameInLastTargetFolder) {
  testkit::WriteFileBytes(start / "Plan.dxf", {1});
  shell.State().targetSelect.chosenPath = out / "alt.k3g";
  ui.fileChoices = {FileChoice{"Plan.dxf"}, FileChoice{"Plan.k3g"}};
  // Making the only file fail shows that the completion text and its unit count are written
  // regardless of the result.
  failingSources = {start / "Plan.dxf"};
  ConvertOneFileCommand(shell);

  ASSERT_EQ(ui.fileDialogs.size(), 2u);
  EXPECT_EQ(ui.fileDialogs[0].title, "Quelldatei wählen - DXF");
  EXPECT_EQ(ui.fileDialogs[0].filter, "*.DXF");
  EXPECT_EQ(ui.fileDialogs[1].title, "Zieldatei wählen - K3G");
  EXPECT_EQ(ui.fileDialogs[1].offeredPath, out / "Plan.k3g");
  EXPECT_EQ(ui.fileDialogs[1].filter, "*.K3G");
  EXPECT_EQ(conversions, (std::vector<std::string>{start / "Plan.dxf" + " -> " + out / "Plan.k3g"}));
  // A failed file still ends with the completion text and its count.
  EXPECT_EQ(ui.statusTexts, (std::vector<std::string>{
                                "Drücken Sie F2 um eine Datei zu konvertieren, F3 um einen ganzen Ordner zu "
                                "konvertieren.",
                                "Wählen Sie die zu konvertierende DXF-Datei.",
                                "Wählen Sie den Namen der zu erzeugenden K3G-Datei.",
                                "Konvertiere \"PLAN.DXF\" in \"PLAN.K3G\"...",
                                "Konvertierung beendet. Es wurden 1024 Zeilen konvertiert.",
                            }));
  // The file dialogs come first; what the port runs as the conversion goes
  // from the converting text to the completion text.
  EXPECT_EQ(ui.conversionRuns, (std::vector<std::vector<std::string>>{{
                                   "Konvertiere \"PLAN.DXF\" in \"PLAN.K3G\"...",
                                   "Konvertierung beendet. Es wurden 1024 Zeilen konvertiert.",
                               }}));
  // The counter is drawn empty first, then once by FakeConvert after 1024 units, which it shows
  // with a dot as the thousands separator.
  EXPECT_EQ(ui.counters, (std::vector<std::string>{"", "1.024"}));
  // The unit count is back at 0 once the command ends, although FakeConvert added 1024.
  EXPECT_EQ(shell.State().unitCount, 0);
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(ui.busy, 0);
}

// This test covers three cancel paths: the source dialog in the one-file command, the target
// dialog after a chosen source, and the folder command's second dialog.
TEST_F(DriverFixture, CancelledDialogsEndWithTheIdlePrompt) {
  testkit::WriteFileBytes(start / "plan.dxf", {1});
  ui.fileChoices = {FileChoice{}};
  ConvertOneFileCommand(shell);
  ui.fileChoices = {FileChoice{"plan.dxf"}, FileChoice{}};
  ConvertOneFileCommand(shell);
  ui.fileChoices = {FileChoice{""}, FileChoice{}};
  ConvertFolderCommand(shell);
  EXPECT_TRUE(conversions.empty());
  EXPECT_TRUE(ui.conversionRuns.empty());
  EXPECT_EQ(ui.statusTexts.back(), shell.Profile().prompts.idle);
  // The source chosen in the second run stays current even though its target dialog was cancelled.
  EXPECT_EQ(shell.State().currentSourcePath, start / "plan.dxf");
  EXPECT_EQ(ui.beeps, 0);
}

struct FolderFixture : DriverFixture {
  void SetUp() override {
    DriverFixture::SetUp();
    // Of the seven files, five are converted, so `b.DXF` matches regardless of case while
    // `skip.k3g` and `.hidden.dxf` are left out.
    for (const char* name : {"a.dxf", "b.DXF", "c.dxf", "d.dxf", "e.dxf", "skip.k3g", ".hidden.dxf"})
      testkit::WriteFileBytes(source / name, {1, 2, 3});
  }
  std::string Third() {
    const std::vector<std::string> names = ListMatchingFiles(source.Path(), "*.dxf");
    return source.Path() + names.at(2);
  }
  testkit::TempFolder source;
};

TEST_F(FolderFixture, FailedFileAnsweredYesGoesOn) {
  failingSources = {Third()};
  shell.State().sourceSelect.chosenPath = source / "*.dxf";
  shell.State().targetSelect.chosenPath = out / "*.k3g";
  ui.fileChoices = {FileChoice{""}, FileChoice{""}};
  // A single answer is supplied because only the third file fails.
  ui.answers = {DialogAnswer::Press("&Ja")};
  ConvertFolderCommand(shell);
  ASSERT_EQ(conversions.size(), 5u);
  EXPECT_EQ(conversions[2], Third() + " -> " + out.Path() + ReplaceExtension(SplitPath(Third()).name, "k3g"));
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].text, "\nKonvertierung mit der nächsten\nDatei fortsetzen ?");
  EXPECT_EQ(ui.dialogs[0].name, "ALERTBOX5");
  EXPECT_EQ(ui.statusTexts.back(), "Konvertierung beendet. Es wurden 5 Dateien konvertiert.");
  // The whole run is one conversion part: five converting texts and the
  // completion text, the folder dialogs' prompts outside it.
  ASSERT_EQ(ui.conversionRuns.size(), 1u);
  EXPECT_EQ(ui.conversionRuns[0].size(), 6u);
  EXPECT_EQ(ui.conversionRuns[0].back(), ui.statusTexts.back());
  // The counters drawn at indexes 1 and 3 both show 1.024, so the unit count starts afresh for
  // each file while the file number goes up.
  EXPECT_EQ(ui.counters[1], "1 / 1.024");
  EXPECT_EQ(ui.counters[3], "2 / 1.024");
}

TEST_F(FolderFixture, FailedFileAnsweredNoStops) {
  failingSources = {Third()};
  ui.answers = {DialogAnswer::Press("&Nein")};
  const FolderRunResult stopped = ConvertChosenFolder(shell, source.Path(), "/out/");
  // Answering "&Nein" after the third file stops the run at three started files, and the
  // completion text counts all three, the failed one included.
  EXPECT_EQ(stopped.filesStarted, 3);
  EXPECT_EQ(stopped.filesFailed, 1);
  EXPECT_EQ(conversions.size(), 3u);
  EXPECT_EQ(ui.statusTexts.back(), "Konvertierung beendet. Es wurden 3 Dateien konvertiert.");
}

TEST_F(DriverFixture, EmptyFolderConvertsNothing) {
  testkit::TempFolder empty;
  // An empty folder starts nothing, but the completion text is still written with a count of 0.
  const FolderRunResult result = ConvertChosenFolder(shell, empty.Path(), "/out/");
  EXPECT_EQ(result.filesStarted, 0);
  EXPECT_EQ(ui.statusTexts.back(), "Konvertierung beendet. Es wurden 0 Dateien konvertiert.");
}

}  // namespace
}  // namespace kw

namespace kw {
namespace {

TEST(OlderShellDriver, TargetNamesFullPathsAndNoCounter) {
  const ConverterProfile& vek = *FindProfile("VEKMPG");
  EXPECT_EQ(TargetNameFor(vek, "plan.vek"), "plan.mpg");
  EXPECT_EQ(TargetNameFor(vek, "TEIL1.VEK"), "TEIL1.mpg");
  EXPECT_EQ(TargetNameFor(vek, "plan"), "plan.mpg");
  // A source extension the profile does not expect is kept, and the target extension is appended
  // after it.
  EXPECT_EQ(TargetNameFor(vek, "plan.text"), "plan.text.mpg");
  EXPECT_EQ(TargetNameFor(*FindProfile("K2GK3G"), "plan.k2g"), "plan.k3g");

  std::vector<std::string> conversions;
  // This test uses no fixture, so it sets both pointers itself before any conversion.
  converted = &conversions;
  std::set<std::string> none;
  failing = &none;
  testkit::TempFolder source;
  testkit::TempFolder out;
  testkit::WriteFileBytes(source / "plan.vek", {1});
  test::FakeUi ui;
  Shell shell(test::TestDeliverable(&vek, &FakeConvert), ui);
  shell.Start(source.Path(), "/");
  shell.State().targetSelect.chosenPath = out / "*.mpg";
  ui.fileChoices = {FileChoice{"plan.vek"}, FileChoice::AsOffered()};
  ConvertOneFileCommand(shell);

  EXPECT_EQ(ui.fileDialogs.at(1).offeredPath, out / "plan.mpg");
  EXPECT_EQ(conversions, (std::vector<std::string>{source / "plan.vek" + " -> " + out / "plan.mpg"}));
  // Unlike the fixture's profile, this one shows full paths as given, not upper-cased file names.
  EXPECT_EQ(ui.statusTexts.at(3), "Konvertiere \"" + source / "plan.vek" + "\" in \"" + out / "plan.mpg" + "\"...");
  EXPECT_EQ(ui.statusTexts.back(), "Konvertierung beendet.");
  // The older shell has no counter, not even when a conversion asks for it.
  EXPECT_TRUE(ui.counters.empty());

  // A folder run names the target as the file dialog did.
  ConvertChosenFolder(shell, source.Path(), out.Path());
  EXPECT_EQ(conversions.back(), source / "plan.vek" + " -> " + out / "plan.mpg");
}

}  // namespace
}  // namespace kw
