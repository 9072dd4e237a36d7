// K3GDXF's parameter dialog PARAM1: its control table, its procedure run
// without a window, and the settings it changes only after "&OK".
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CONVERT/K3GDXF/deliverable.h"
#include "CONVERT/K3GDXF/export_parameters_dialog.h"
#include "CONVERT/K3GDXF/k3gdxf_state.h"
#include "fake_ui.h"
#include "shell/headless_controls.h"
#include "shell/shell.h"

namespace kw::k3gdxf {
namespace {

using test::DialogAnswer;
using test::FakeUi;

// The message for text that does not read as a number; it begins with a line break.
constexpr std::string_view kFaulty = "\nFehlerhafte Eingabe.";

// Each label must lead to its edit field, and every control must lie within the 134 by 98 dialog.
TEST(ExportParametersTemplate, LabelsNameTheirFieldsAndEverythingFits) {
  const DialogTemplate dialog = ExportParametersTemplate();
  EXPECT_EQ(dialog.name, "PARAM1");
  EXPECT_EQ(dialog.caption, "Parameter einstellen");
  EXPECT_EQ(dialog.width, 134);
  EXPECT_EQ(dialog.height, 98);
  ASSERT_NE(LabelledControl(dialog, param1::kPrecisionLabel), nullptr);
  EXPECT_EQ(LabelledControl(dialog, param1::kPrecisionLabel)->id, param1::kPrecision);
  ASSERT_NE(LabelledControl(dialog, param1::kBufferSizeLabel), nullptr);
  EXPECT_EQ(LabelledControl(dialog, param1::kBufferSizeLabel)->id, param1::kBufferSize);
  EXPECT_EQ(LabelledControl(dialog, param1::kPrecision), nullptr);  // an edit field names nothing
  for (int id : {param1::kPrecision, param1::kBufferSize, param1::kOtherUnitSize})
    EXPECT_EQ(dialog.Find(id)->kind, ControlKind::Edit) << id;
  EXPECT_EQ(dialog.Find(param1::kOk)->kind, ControlKind::DefaultPushButton);
  for (const ControlSpec& control : dialog.controls) {
    EXPECT_LE(control.x + control.width, dialog.width) << control.text;
    EXPECT_LE(control.y + control.height, dialog.height) << control.text;
  }
}

struct ProcedureFixture : ::testing::Test {
  FakeUi ui;
  Shell shell{ProgramDeliverable(), ui};
  HeadlessControls controls;

  // Builds the procedure on the fixture's shell and settings, then lets it fill the fixture's
  // controls the way a window would at opening.
  CONV2EDITPARAM1MANAGE Open(const SettingsBlock& settings) {
    CONV2EDITPARAM1MANAGE procedure(shell, "Parameter einstellen", settings);
    procedure.Initialise(controls);
    return procedure;
  }
};

// The default settings show precision "2,0", a buffer of 64, since 65536 bytes are shown in units
// of 1024, and other unit "1,0". Radio 306 is checked, and focus and full selection go to the
// precision field.
TEST_F(ProcedureFixture, OpeningShowsTheValuesAndChecksTheUnit) {
  CONV2EDITPARAM1MANAGE defaults = Open(DefaultSettings());
  EXPECT_EQ(controls.Caption(), "Parameter einstellen");
  EXPECT_EQ(controls.Text(param1::kPrecision), "2,0");
  EXPECT_EQ(controls.Text(param1::kBufferSize), "64");
  EXPECT_EQ(controls.Text(param1::kOtherUnitSize), "1,0");
  EXPECT_TRUE(controls.IsChecked(306));
  EXPECT_FALSE(controls.IsChecked(307));
  EXPECT_FALSE(controls.IsChecked(308));
  EXPECT_EQ(controls.Focus(), param1::kPrecision);
  EXPECT_EQ(controls.AllTextSelected(), param1::kPrecision);

  // A third shows as "0,3333" and 25.4/3 as "8,46666667", and 200 * 1024 bytes shows as "200". The
  // other unit checks radio 308 and unchecks 306.
  SettingsBlock settings = DefaultSettings();
  SetPrecision(settings.Data(), 1.0 / 3.0);
  SetBufferSize(settings.Data(), 200 * 1024);
  SetOtherUnitSize(settings.Data(), 25.4 / 3.0);
  SetUnit(settings.Data(), kOtherUnit);
  // Fresh controls, so nothing from the first opening carries over.
  controls = HeadlessControls();
  CONV2EDITPARAM1MANAGE other = Open(settings);
  EXPECT_EQ(controls.Text(param1::kPrecision), "0,3333");
  EXPECT_EQ(controls.Text(param1::kBufferSize), "200");
  EXPECT_EQ(controls.Text(param1::kOtherUnitSize), "8,46666667");
  EXPECT_FALSE(controls.IsChecked(306));
  EXPECT_TRUE(controls.IsChecked(308));
}

// A unit radio button writes into the working copy at once and leaves the dialog open, with no
// result.
TEST_F(ProcedureFixture, UnitButtonIsTakenAtOnce) {
  CONV2EDITPARAM1MANAGE procedure = Open(DefaultSettings());
  procedure.Command(controls, 308);
  EXPECT_EQ(Unit(procedure.Working().Data()), kOtherUnit);
  EXPECT_FALSE(controls.IsChecked(306));
  EXPECT_TRUE(controls.IsChecked(308));
  procedure.Command(controls, 307);
  EXPECT_EQ(Unit(procedure.Working().Data()), kInches);
  EXPECT_FALSE(controls.IsChecked(308));
  EXPECT_FALSE(controls.Result().has_value());
}

// Texts typed into the three fields before "&OK", the expected message, and what the working copy
// holds afterwards.
struct OkCase {
  const char* precision;
  const char* buffer;
  const char* otherUnit;
  std::string_view message;  // "" when the dialog closes
  double storedPrecision;    // in the working copy afterwards
  std::int32_t storedBuffer;
  double storedOtherUnit;
};

// Precision is taken from 0,001 to 1000, with a decimal comma or point, as a fraction or a mixed
// number. The buffer runs from 64 to 256 and is stored times 1024, and "100 KB" gives 102400.
const OkCase kOkCases[] = {
    {"0,001", "64", "1", "", 0.001, 65536, 1.0},
    {"1000", "256", "1", "", 1000.0, 262144, 1.0},
    {"0,5", "64", "1", "", 0.5, 65536, 1.0},
    {"0.5", "64", "1", "", 0.5, 65536, 1.0},
    {"1/2", "64", "1", "", 0.5, 65536, 1.0},
    {"1 1/2", "100 KB", "25,4", "", 1.5, 102400, 25.4},
    {"2", "64", "-3", "", 2.0, 65536, -3.0},  // 0 or below: millimetres at export
    {"0,0009", "64", "1", kPrecisionMessage, 2.0, 65536, 1.0},
    {"1000,5", "64", "1", kPrecisionMessage, 2.0, 65536, 1.0},
    {"", "64", "1", kFaulty, 2.0, 65536, 1.0},
    {"Genau", "64", "1", kFaulty, 2.0, 65536, 1.0},
    // Each value is kept once it passed its test, even when a later one fails.
    {"0,5", "63", "1", kBufferSizeMessage, 0.5, 65536, 1.0},
    {"0,5", "257", "1", kBufferSizeMessage, 0.5, 65536, 1.0},
    {"0,5", "", "1", kFaulty, 0.5, 65536, 1.0},
    {"0,5", "128", "", kFaulty, 0.5, 131072, 1.0},
    {"0,5", "128", "1e200", kFaulty, 0.5, 131072, 1.0},
};

// Each case starts from cleared dialogs, fresh controls and a newly opened procedure, so earlier
// failures leave nothing behind.
TEST_F(ProcedureFixture, OkTakesTheFieldsInOrderUntilOneFails) {
  for (const OkCase& c : kOkCases) {
    ui.dialogs.clear();
    controls = HeadlessControls();
    CONV2EDITPARAM1MANAGE procedure = Open(DefaultSettings());
    controls.SetText(param1::kPrecision, c.precision);
    controls.SetText(param1::kBufferSize, c.buffer);
    controls.SetText(param1::kOtherUnitSize, c.otherUnit);
    procedure.Command(controls, param1::kOk);
    const std::string what = std::string(c.precision) + " | " + c.buffer + " | " + c.otherUnit;
    if (c.message.empty()) {
      EXPECT_EQ(controls.Result(), std::optional<int>(param1::kOk)) << what;
      EXPECT_TRUE(ui.dialogs.empty()) << what;
    } else {
      EXPECT_FALSE(controls.Result().has_value()) << what;
      ASSERT_EQ(ui.dialogs.size(), 1u) << what;
      EXPECT_EQ(ui.dialogs[0].text, c.message) << what;
      EXPECT_EQ(ui.dialogs[0].name, "ALERTBOX4") << what;
      EXPECT_EQ(ui.dialogs[0].buttons, std::vector<std::string>{"&Abbruch"}) << what;
      // The range messages stand over the main window, the others over the dialog.
      const bool range = c.message == kPrecisionMessage || c.message == kBufferSizeMessage;
      EXPECT_EQ(ui.dialogs[0].owner, range ? DialogOwner::MainWindow : DialogOwner::Active) << what;
    }
    // The working copy is checked whether or not the dialog closed, which shows how far the fields
    // were taken.
    const ConstBytes working = procedure.Working().Data();
    EXPECT_EQ(Precision(working), c.storedPrecision) << what;
    EXPECT_EQ(BufferSize(working), c.storedBuffer) << what;
    EXPECT_EQ(OtherUnitSize(working), c.storedOtherUnit) << what;
  }
}

// "0,5" plus 27 zeros is exactly 30 characters, so the trailing 1 is dropped and 0,5 remains.
// Likewise, 29 spaces and "7" still fit.
TEST_F(ProcedureFixture, FieldsAreReadUpToThirtyCharacters) {
  CONV2EDITPARAM1MANAGE procedure = Open(DefaultSettings());
  // The 31st character is not read: 0,5 with 27 zeros after it, then a 1.
  controls.SetText(param1::kPrecision, "0,5" + std::string(27, '0') + "1");
  controls.SetText(param1::kOtherUnitSize, std::string(29, ' ') + "7");
  procedure.Command(controls, param1::kOk);
  EXPECT_EQ(Precision(procedure.Working().Data()), 0.5);
  EXPECT_EQ(OtherUnitSize(procedure.Working().Data()), 7.0);
  // With 30 spaces, the 7 is the 31st character, so only spaces are read and the field is faulty.
  controls.SetText(param1::kOtherUnitSize, std::string(30, ' ') + "7");
  procedure.Command(controls, param1::kOk);
  EXPECT_EQ(ui.dialogs.back().text, kFaulty);
}

// F4 changes the program's settings only when the dialog ends with "&OK".
TEST(ExportParametersCommand, SettingsChangeOnlyAfterOk) {
  FakeUi ui;
  Shell shell(ProgramDeliverable(), ui);
  // A reference to the shell's live settings, so each check below sees what the command left
  // there.
  const SettingsBlock& live = shell.ProgramStateAs<K3gdxfState>().settings.block;
  const std::vector<std::pair<int, std::string>> typed = {{param1::kPrecision, "0,25"}, {param1::kBufferSize, "128"}};

  ui.answers = {DialogAnswer::TypeAndPress(typed, "&Abbruch")};
  // Cancelling through "&Abbruch" or Escape makes the command return false and leaves the live
  // settings as they were.
  EXPECT_FALSE(EditExportParameters(shell));
  EXPECT_EQ(live, DefaultSettings());

  ui.answers = {DialogAnswer::EscapeKey()};
  EXPECT_FALSE(EditExportParameters(shell));
  EXPECT_EQ(live, DefaultSettings());

  // A precision taken before the buffer size is refused stays in the
  // working copy only.
  ui.answers = {DialogAnswer::TypeAndPress({{param1::kPrecision, "0,25"}, {param1::kBufferSize, "300"}}, "&OK")};
  // The refused buffer keeps the dialog open, and the fake then reports it unclosed; the precision
  // it took never reaches the live settings.
  EXPECT_FALSE(EditExportParameters(shell));
  EXPECT_EQ(live, DefaultSettings());

  // When the dialog cannot be created, an out-of-memory message is shown instead.
  ui.answers = {DialogAnswer::CannotCreate()};
  EXPECT_FALSE(EditExportParameters(shell));
  EXPECT_EQ(ui.dialogs.back().text, "Unzureichender Speicher.\nBitte andere Applikation schließen,\num fortzufahren.");
  EXPECT_EQ(live, DefaultSettings());

  ui.answers = {DialogAnswer::TypeAndPress(typed, "&OK")};
  // Only an "&OK" that passes every field copies the working values into the live settings, and no
  // message follows the PARAM1 dialog.
  shell.RunParameterCommand();
  EXPECT_EQ(Precision(live.Data()), 0.25);
  EXPECT_EQ(BufferSize(live.Data()), 128 * 1024);
  EXPECT_EQ(ui.dialogs.back().name, "PARAM1");
  EXPECT_EQ(ui.dialogs.back().caption, "Parameter einstellen");
}

}  // namespace
}  // namespace kw::k3gdxf
