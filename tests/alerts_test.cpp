/*
 * Checks the alert boxes and file messages of the shell against a FakeUi, which records each
 * dialog it is asked to show and replays scripted answers. The dialog name, text, buttons and
 * default button are all checked, and so is the value each call returns. Two standalone tests
 * cover the dialog templates and the status area. The last test builds a shell from the VEKMPG
 * deliverable, whose older messages differ.
 */
#include "shell/alerts.h"

#include <gtest/gtest.h>

#include "CONVERT/deliverables.h"
#include "fake_ui.h"
#include "shell/shell.h"
#include "shell/status_layout.h"

namespace kw {
namespace {

using test::DialogAnswer;
using test::FakeUi;

// A conversion callback that does nothing, so the shell can be built without any conversion
// running.
bool NoConversion(Shell&, const std::string&, const std::string&) { return false; }

// Each test gets a fresh FakeUi with an empty dialog record, and a shell built on the K2GK3G
// profile.
struct AlertFixture : ::testing::Test {
  FakeUi ui;
  Shell shell{test::TestDeliverable(FindProfile("K2GK3G"), &NoConversion), ui};
};

// Escape does not close a yes/no box: the first call returns -2 and still records a dialog. The
// second call returns the label of the pressed button.
TEST_F(AlertFixture, YesNoBoxIgnoresEscapeAndAnswersNo) {
  ui.answers = {DialogAnswer::EscapeKey(), DialogAnswer::Press("&Nein")};
  EXPECT_EQ(shell.AlertBox("Frage", kLabelYes, kLabelNo, 0, 1), -2);  // still open after escape
  EXPECT_EQ(shell.AlertBox("Frage", kLabelYes, kLabelNo, 0, 1), kLabelNo);
  ASSERT_EQ(ui.dialogs.size(), 2u);
  EXPECT_EQ(ui.dialogs[0].name, "ALERTBOX5");
  EXPECT_EQ(ui.dialogs[0].buttons, (std::vector<std::string>{"&Ja", "&Nein"}));
  EXPECT_EQ(ui.dialogs[0].defaultButton, kAlertFirstButton);
}

// The family and the number of nonzero labels pick the box: short boxes with 1, 2 or 3 buttons are
// ALERTBOX4 to ALERTBOX6, tall ones ALERTBOX1 to ALERTBOX3.
TEST_F(AlertFixture, DialogChosenByFamilyAndButtons) {
  struct Case {
    bool tall;
    std::array<int, 3> labels;
    const char* name;
  };
  const Case cases[] = {
      {false, {1, 0, 0}, "ALERTBOX4"}, {false, {3, 4, 0}, "ALERTBOX5"}, {false, {3, 4, 2}, "ALERTBOX6"},
      {true, {2, 0, 0}, "ALERTBOX1"},  {true, {6, 2, 0}, "ALERTBOX2"},  {true, {3, 4, 2}, "ALERTBOX3"},
  };
  for (const Case& c : cases) {
    if (c.tall)
      shell.AlertBoxLarge("x", c.labels[0], c.labels[1], c.labels[2], 1);
    else
      shell.AlertBox("x", c.labels[0], c.labels[1], c.labels[2], 1);
    EXPECT_EQ(ui.dialogs.back().name, c.name);
  }
}

// An empty press answers with the default button, here kLabelContinue, and escape counts as
// cancel. The path is reduced to its upper-case file name ALT.K3G.
TEST_F(AlertFixture, FileMessageExistsOffersContinueAndCancel) {
  ui.answers = {DialogAnswer::Press(""), DialogAnswer::Press("&Abbruch"), DialogAnswer::EscapeKey()};
  EXPECT_EQ(shell.ShowFileMessage("/plan/alt.k3g", kFileExists), kLabelContinue);
  EXPECT_EQ(shell.ShowFileMessage("/plan/alt.k3g", kFileExists), kLabelCancel);
  EXPECT_EQ(shell.ShowFileMessage("/plan/alt.k3g", kFileExists), kLabelCancel);
  EXPECT_EQ(ui.dialogs[0].text, "Die Datei\nALT.K3G\nist bereits vorhanden.");
  EXPECT_EQ(ui.dialogs[0].buttons, (std::vector<std::string>{"&Weiter", "&Abbruch"}));
}

// The default button follows the kind: 552 for kind 5 and 551 for the others. Kinds 6 and 8 need
// the tall ALERTBOX1 for their longer text.
TEST_F(AlertFixture, FileMessagesTextsBoxesAndDefaults) {
  struct Case {
    int kind;
    const char* text;
    const char* dialog;
    int defaultButton;
  };
  const Case cases[] = {
      {0, "Die Datei\nPLAN.K2G\nist nicht vorhanden.", "ALERTBOX4", 551},
      {3, "Die Datei\nPLAN.K2G\nist fehlerhaft.", "ALERTBOX4", 551},
      {4, "Die Datei\nPLAN.K2G\nist nicht erstellbar.", "ALERTBOX4", 551},
      {5, "Die Datei\nPLAN.K2G\nwurde nicht gefunden.", "ALERTBOX5", 552},
      {6, "Die Datei\nPLAN.K2G\nist fehlerhaft\noder\nSpeicher reicht nicht.", "ALERTBOX1", 551},
      {7, "Die Datei\nPLAN.K2G\nhat keine gültige Kennung.", "ALERTBOX4", 551},
      {8, "Schreibfehler in der Datei\nPLAN.K2G\n\nDiskette/Festplatte voll?", "ALERTBOX1", 551},
  };
  for (const Case& c : cases) {
    shell.ShowFileMessage("/daten/plan.k2g", c.kind);
    EXPECT_EQ(ui.dialogs.back().text, c.text);
    EXPECT_EQ(ui.dialogs.back().name, c.dialog) << c.kind;
    EXPECT_EQ(ui.dialogs.back().defaultButton, c.defaultButton) << c.kind;
  }
  // dialogs[3] is kind 5, the only case here that offers a retry.
  EXPECT_EQ(ui.dialogs[3].buttons, (std::vector<std::string>{"&Nochmal", "&Abbruch"}));
}

// A kind outside the table is returned unchanged, and no dialog is shown.
TEST_F(AlertFixture, UnknownKindShowsNothing) {
  EXPECT_EQ(shell.ShowFileMessage("/a/b.k2g", 9), 9);
  EXPECT_EQ(shell.ShowFileMessage("/a/b.k2g", -1), -1);
  EXPECT_TRUE(ui.dialogs.empty());
}

// When the box cannot be created, a one-button out-of-memory box takes its place and the call
// returns 0.
TEST_F(AlertFixture, BoxThatCannotBeCreatedShowsOutOfMemoryOnce) {
  ui.answers = {DialogAnswer::CannotCreate(), DialogAnswer::Press("")};
  EXPECT_EQ(shell.AlertBox("Frage", kLabelYes, kLabelNo, 0, 1), 0);
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].text, "Unzureichender Speicher.\nBitte andere Applikation schließen,\num fortzufahren.");
  EXPECT_EQ(ui.dialogs[0].buttons, (std::vector<std::string>{"&Abbruch"}));

  // If the memory box cannot be created either, nothing is recorded and the call still returns 0.
  ui.answers = {DialogAnswer::CannotCreate(), DialogAnswer::CannotCreate()};
  EXPECT_EQ(shell.AlertBox("Frage", kLabelYes, kLabelNo, 0, 1), 0);
  EXPECT_EQ(ui.dialogs.size(), 1u);
}

// The first generation has a caption, measures 180 by 70 and puts button 553 at x 114. The second
// has a thin border and is 60 high. Its two-button box lacks control 553.
TEST(AlertTemplates, GenerationsDifferInSizeAndFrame) {
  const DialogTemplate first = AlertTemplate(AlertFamily::Tall, 3, DialogGeneration::First);
  EXPECT_EQ(first.caption, "Meldung");
  EXPECT_EQ(first.frame, DialogFrame::Caption);
  EXPECT_EQ(first.width, 180);
  EXPECT_EQ(first.height, 70);
  EXPECT_EQ(first.Find(553)->x, 114);

  const DialogTemplate second = AlertTemplate(AlertFamily::Short, 2, DialogGeneration::Second);
  EXPECT_EQ(second.frame, DialogFrame::ThinBorder);
  EXPECT_EQ(second.height, 60);
  EXPECT_EQ(second.Find(552)->x, 98);
  EXPECT_EQ(second.Find(552)->y, 42);
  EXPECT_EQ(second.Find(553), nullptr);
}

// Three lines of height 16 take the bottom 48 pixels, from 552 to 600, with the separator one
// pixel above at 551. Both text origins sit at y 568, 16 below the top. The counter starts at x
// 670, 130 from the right edge.
TEST(StatusLayout, ThreeLineHeightsAtTheBottom) {
  const StatusLayout layout = ComputeStatusLayout({0, 0, 800, 600}, 16, 110);
  EXPECT_EQ(layout.status, (Rect{0, 552, 800, 600}));
  EXPECT_EQ(layout.separatorY, 551);
  EXPECT_EQ(layout.messageOrigin, (PixelPoint{20, 568}));
  EXPECT_EQ(layout.counterOrigin, (PixelPoint{670, 568}));
  EXPECT_EQ(layout.counter, (Rect{670, 552, 800, 600}));
}

}  // namespace
}  // namespace kw

namespace kw {
namespace {

// VEKMPG's shell puts an opening quote before the name and uses its own defaults, 7 or 8. When its
// box cannot be created it returns 0 and shows no memory box.
TEST(OlderShellMessages, OpeningQuoteOwnControlsAndNoMemoryBox) {
  test::FakeUi ui;
  Shell shell(*FindDeliverable("VEKMPG"), ui);
  struct Case {
    int kind;
    const char* text;
    const char* dialog;
    std::vector<std::string> buttons;
    int defaultButton;
  };
  const Case cases[] = {
      {0, "Die Datei\n\"PLAN.VEK\nist nicht vorhanden.", "ALERTBOX4", {"&Abbruch"}, 7},
      {2, "Die Datei\n\"PLAN.VEK\nist bereits vorhanden.", "ALERTBOX5", {"&Weiter", "&Abbruch"}, 7},
      {3, "Die Datei\n\"PLAN.VEK\nist fehlerhaft.", "ALERTBOX4", {"&Abbruch"}, 7},
      {4, "Die Datei\n\"PLAN.VEK\nist nicht erstellbar.", "ALERTBOX4", {"&Abbruch"}, 7},
      {7, "Die Datei\n\"PLAN.VEK\nwurde verändert.\n\nDatei sichern?", "ALERTBOX3", {"&Ja", "&Nein", "&Abbruch"}, 8},
      {8, "Die Datei\n\"PLAN.VEK\nkann nicht geladen werden.", "ALERTBOX5", {"&Ignorieren", "&Abbruch"}, 7},
  };
  for (const Case& c : cases) {
    shell.ShowFileMessage("/data/plan.vek", c.kind);
    EXPECT_EQ(ui.dialogs.back().text, c.text);
    EXPECT_EQ(ui.dialogs.back().name, c.dialog) << c.kind;
    EXPECT_EQ(ui.dialogs.back().buttons, c.buttons) << c.kind;
    EXPECT_EQ(ui.dialogs.back().defaultButton, c.defaultButton) << c.kind;
  }
  EXPECT_EQ(shell.ShowFileMessage("/data/plan.vek", 9), 9);

  ui.answers = {DialogAnswer::CannotCreate()};
  const std::size_t shown = ui.dialogs.size();
  EXPECT_EQ(shell.ShowFileMessage("/data/plan.vek", 3), 0);
  EXPECT_EQ(ui.dialogs.size(), shown);
}

}  // namespace
}  // namespace kw
