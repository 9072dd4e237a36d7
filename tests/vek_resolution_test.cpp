// The resolution dialog of VEKMPG: its control table, its procedure run
// without a window, and the choice kept until the program ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CONVERT/VEKMPG/resolution_dialog.h"
#include "CONVERT/VEKMPG/vek_to_mpg.h"
#include "CONVERT/VEKMPG/vekmpg_state.h"
#include "CONVERT/deliverables.h"
#include "fake_ui.h"
#include "formats/byte_fields.h"
#include "shell/headless_controls.h"
#include "testkit/temp_folder.h"
#include "testkit/vek_builder.h"

namespace kw {
namespace {

using vekmpg::MAINRESOLUTIONMANAGE;
namespace resolution = vekmpg::resolution;

// Labels in the order of the radio buttons 2400 to 2406, so kLabels[i] belongs to control 2400 +
// i. Index 3, "300 dpi", is the one the tests below expect to be checked at start.
const std::vector<std::string> kLabels{"150 dpi", "180 dpi", "200 dpi", "300 dpi", "360 dpi", "400 dpi", "600 dpi"};

TEST(VekResolutionTemplate, HoldsItsControls) {
  const DialogTemplate dialog = vekmpg::ResolutionTemplate();
  EXPECT_EQ(dialog.name, "RESOLUTION");
  EXPECT_EQ(dialog.caption, "Auflösung wählen");
  EXPECT_EQ(dialog.frame, DialogFrame::Caption);

  // Only the icon and the group box carry id 0, and in that order. Every other control is reached
  // through its own id.
  std::vector<std::pair<ControlKind, std::string>> unnumbered;
  for (const ControlSpec& control : dialog.controls)
    if (control.id == 0) unnumbered.emplace_back(control.kind, control.text);
  EXPECT_EQ(unnumbered, (std::vector<std::pair<ControlKind, std::string>>{
                            {ControlKind::Icon, "IDI_CONVERT"}, {ControlKind::GroupBox, "Auflösung der VEK-Grafik"}}));

  // Takes the last group box in the list; each radio button must then lie strictly inside it.
  const ControlSpec* group = nullptr;
  for (const ControlSpec& control : dialog.controls)
    if (control.kind == ControlKind::GroupBox) group = &control;
  ASSERT_NE(group, nullptr);
  for (int index = 0; index < 7; ++index) {
    const ControlSpec* radio = dialog.Find(2400 + index);
    ASSERT_NE(radio, nullptr) << index;
    EXPECT_EQ(radio->kind, ControlKind::RadioButton);
    EXPECT_EQ(radio->text, kLabels[static_cast<std::size_t>(index)]);
    // Inside the group box, one below the other.
    EXPECT_GT(radio->x, group->x);
    EXPECT_GT(radio->y, group->y);
    EXPECT_LT(radio->x + radio->width, group->x + group->width);
    EXPECT_LT(radio->y + radio->height, group->y + group->height);
    // From the second button on, each one starts no higher than the bottom edge of the one above,
    // so the seven never overlap.
    if (index > 0) {
      const ControlSpec* above = dialog.Find(2399 + index);
      EXPECT_GE(radio->y, above->y + above->height);
    }
  }
  ASSERT_NE(dialog.Find(1), nullptr);
  EXPECT_EQ(dialog.Find(1)->kind, ControlKind::DefaultPushButton);
  EXPECT_EQ(dialog.Find(1)->text, "&OK");
  ASSERT_NE(dialog.Find(2), nullptr);
  EXPECT_EQ(dialog.Find(2)->kind, ControlKind::PushButton);
  EXPECT_EQ(dialog.Find(2)->text, "&Abbruch");
  // Eleven controls: the two unnumbered ones, the seven radio buttons, OK and Abbruch.
  EXPECT_EQ(dialog.controls.size(), 11u);
  // Every control, numbered or not, must fit within the dialog's own width and height.
  for (const ControlSpec& control : dialog.controls) {
    EXPECT_GE(control.x, 0) << control.text;
    EXPECT_GE(control.y, 0) << control.text;
    EXPECT_LE(control.x + control.width, dialog.width) << control.text;
    EXPECT_LE(control.y + control.height, dialog.height) << control.text;
  }
}

// Lists the checked ids among 2400 to 2406 in ascending order. A one-element result means exactly
// one button is checked.
std::vector<int> Checked(const HeadlessControls& controls) {
  std::vector<int> checked;
  for (int id = 2400; id <= 2406; ++id)
    if (controls.IsChecked(id)) checked.push_back(id);
  return checked;
}

// The constructor's index is the button Initialise checks (index 2 checks 2402). Opening sets no
// result, so the dialog stays up.
TEST(VekResolutionProcedure, ChecksTheWorkingIndexAtOpening) {
  for (int index = 0; index < 7; ++index) {
    HeadlessControls controls;
    MAINRESOLUTIONMANAGE procedure(index);
    procedure.Initialise(controls);
    EXPECT_EQ(Checked(controls), std::vector<int>{2400 + index});
    EXPECT_FALSE(controls.Result());
  }
}

// A radio id sets WorkingIndex to the id minus 2400 and leaves only that button checked. Choosing
// a button does not end the dialog.
TEST(VekResolutionProcedure, RadioButtonChoosesAndStaysOpen) {
  HeadlessControls controls;
  MAINRESOLUTIONMANAGE procedure(3);
  procedure.Initialise(controls);
  procedure.Command(controls, 2400);
  EXPECT_EQ(procedure.WorkingIndex(), 0);
  EXPECT_EQ(Checked(controls), std::vector<int>{2400});
  procedure.Command(controls, 2406);
  EXPECT_EQ(procedure.WorkingIndex(), 6);
  EXPECT_EQ(Checked(controls), std::vector<int>{2406});
  EXPECT_FALSE(controls.Result());
  // Numbers around the seven buttons are not among them.
  for (int control : {2399, 2407, 0}) {
    procedure.Command(controls, control);
    EXPECT_EQ(procedure.WorkingIndex(), 6);
    EXPECT_FALSE(controls.Result());
  }
}

// OK (1) ends with result 1. Abbruch (2) and the escape key both end with 2.
TEST(VekResolutionProcedure, ButtonsAndEscapeEndIt) {
  struct Ending {
    std::optional<int> pressed;  // nothing: the escape key
    int result;
  };
  for (const Ending& ending : {Ending{1, 1}, Ending{2, 2}, Ending{std::nullopt, 2}}) {
    HeadlessControls controls;
    MAINRESOLUTIONMANAGE procedure(3);
    procedure.Initialise(controls);
    if (ending.pressed)
      procedure.Command(controls, *ending.pressed);
    else
      procedure.Cancel(controls);
    EXPECT_EQ(controls.Result(), ending.result);
  }
}

// A user in the resolution dialog: clicks radio buttons, then presses a
// button (or escape); what was checked at opening is kept.
class ResolutionUser : public test::FakeUi {
 public:
  // One opening of the dialog as the fake user plays it: clicks in order, then a button or escape.
  // cannotCreate makes the dialog fail before the procedure is called.
  struct Visit {
    std::vector<int> clicks;
    std::optional<int> press;  // nothing: the escape key
    bool cannotCreate = false;
  };

  // Takes visits from the front. Once they run out, a default visit (no clicks, then escape) is
  // played. Dialogs other than RESOLUTION are passed to FakeUi.
  int RunDialog(const DialogTemplate& dialog, DialogProcedure& procedure) override {
    if (dialog.name != "RESOLUTION") return FakeUi::RunDialog(dialog, procedure);
    const Visit visit = visits.empty() ? Visit{} : visits.front();
    if (!visits.empty()) visits.erase(visits.begin());
    if (visit.cannotCreate) return kDialogNotCreated;
    HeadlessControls controls;
    procedure.Initialise(controls);
    // Recorded right after Initialise and before any click, so it shows the index the program
    // opened the dialog with.
    checkedAtOpening.push_back(Checked(controls));
    for (int click : visit.clicks) procedure.Command(controls, click);
    if (visit.press)
      procedure.Command(controls, *visit.press);
    else
      procedure.Cancel(controls);
    // Gives -2 when the procedure set no result.
    return controls.Result().value_or(-2);
  }

  std::vector<Visit> visits;
  std::vector<std::vector<int>> checkedAtOpening;
};

// After a click on 150 dpi, both Abbruch and escape make ChooseResolution return false and keep
// index 3. The second opening still checks 2403, so the cancelled click left nothing behind.
TEST(VekChooseResolution, CancelLeaves300DpiInForce) {
  for (const std::optional<int> ending : {std::optional<int>{2}, std::optional<int>{}}) {
    ResolutionUser ui;
    ui.visits = {{{2400}, ending}, {{}, 2}};
    Shell shell(*FindDeliverable("VEKMPG"), ui);
    EXPECT_FALSE(vekmpg::ChooseResolution(shell));
    EXPECT_EQ(shell.ProgramStateAs<vekmpg::VekmpgState>().resolutionIndex, 3);
    EXPECT_FALSE(vekmpg::ChooseResolution(shell));
    EXPECT_EQ(ui.checkedAtOpening, (std::vector<std::vector<int>>{{2403}, {2403}}));
  }
}

TEST(VekChooseResolution, DialogNotShownChangesNothing) {
  ResolutionUser ui;
  // With cannotCreate, RunDialog returns kDialogNotCreated and never initialises the procedure, so
  // checkedAtOpening stays empty.
  ui.visits = {{{}, std::nullopt, true}};
  Shell shell(*FindDeliverable("VEKMPG"), ui);
  EXPECT_FALSE(vekmpg::ChooseResolution(shell));
  EXPECT_EQ(shell.ProgramStateAs<vekmpg::VekmpgState>().resolutionIndex, 3);
  EXPECT_TRUE(ui.dialogs.empty());  // nothing else is shown either
}

// "600 dpi" with "&OK" converts every following file with 236 dots per
// centimetre; a new start of the program is back at 300 dpi.
TEST(VekChooseResolution, SixHundredDpiHoldsUntilTheProgramEnds) {
  testkit::TempFolder folder;
  testkit::VekFile file;
  // One function-51 line from dot (0, 0) to 236 dots along x.
  file.records = {testkit::VekRecordBytes({51, {}, {0, 0, testkit::Dots(236), 0}})};
  testkit::WriteFileBytes(folder / "a.vek", BuildVekFile(file));
  const Deliverable* vekmpg = FindDeliverable("VEKMPG");
  ASSERT_NE(vekmpg, nullptr);
  ASSERT_NE(vekmpg->parameterCommand, nullptr);

  auto endOfLine = [&](Shell& shell, const std::string& name) {
    EXPECT_TRUE(shell.Convert(folder / "a.vek", folder / name));
    // Reads x of the second slot. It sits behind the 796-byte drawing head, the 90-byte object
    // head, the 18-byte first slot and that slot's 2 flag bytes.
    return GetF64(testkit::ReadFileBytes(folder / name), 796 + 90 + 18 + 2);
  };
  ResolutionUser ui;
  // First visit: 400 dpi, then 600 dpi, then OK, giving index 6. The second visit clicks 150 dpi
  // and presses Abbruch, which keeps 600 dpi.
  ui.visits = {{{2405, 2406}, 1}, {{2400}, 2}};
  Shell shell(*vekmpg, ui);
  shell.RunParameterCommand();
  EXPECT_EQ(shell.ProgramStateAs<vekmpg::VekmpgState>().resolutionIndex, 6);
  EXPECT_DOUBLE_EQ(endOfLine(shell, "b.mpg"), -95.0);  // 236 dots: one centimetre
  shell.RunParameterCommand();
  // The second opening checks 2406, the choice confirmed with OK in the first.
  EXPECT_EQ(ui.checkedAtOpening, (std::vector<std::vector<int>>{{2403}, {2406}}));
  EXPECT_DOUBLE_EQ(endOfLine(shell, "c.mpg"), -95.0);

  // A new Shell with its own UI starts again at index 3, so the choice lives only in that shell's
  // program state.
  test::FakeUi restartedUi;
  Shell restarted(*vekmpg, restartedUi);
  EXPECT_EQ(restarted.ProgramStateAs<vekmpg::VekmpgState>().resolutionIndex, 3);
  EXPECT_DOUBLE_EQ(endOfLine(restarted, "d.mpg"), -85.0);  // 236 dots at 118 per centimetre
}

}  // namespace
}  // namespace kw
