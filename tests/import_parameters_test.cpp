// DXFK3G's parameter dialog PARAM1: its control table, its procedure run
// without a window on controls that notify as a window's do, and the
// settings it changes only after "&OK".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CONVERT/DXFK3G/dxfk3g_state.h"
#include "CONVERT/DXFK3G/import_parameters_dialog.h"
#include "CONVERT/DXFK3G/settings_layout.h"
#include "CONVERT/DXFK3G/sheet_formats.h"
#include "fake_ui.h"
#include "shell/headless_controls.h"
#include "shell/shell.h"

namespace kw::dxfk3g {
namespace {

using namespace param1;
using test::DialogAnswer;
using test::FakeUi;

constexpr std::string_view kFaulty = "\nFehlerhafte Eingabe.";
constexpr std::string_view kInvalidSheet = "\nUngültiges Blattformat.";

// The converter is null because these tests never convert. The state and the parameter command are
// what F4 and the dialog need.
Deliverable ImportDeliverable() {
  Deliverable deliverable = test::TestDeliverable(FindProfile("DXFK3G"), nullptr);
  deliverable.makeState = []() -> std::unique_ptr<ProgramState> { return std::make_unique<Dxfk3gState>(); };
  // `RunParameterCommand` goes through this hook, so F4 in the last test opens the same dialog.
  deliverable.parameterCommand = [](Shell& shell) { EditImportParameters(shell); };
  return deliverable;
}

TEST(ImportParametersTemplate, LabelsNameTheirControlsAndTheRadioButtonsFormFourGroups) {
  const DialogTemplate dialog = ImportParametersTemplate();
  EXPECT_EQ(dialog.name, "PARAM1");
  EXPECT_EQ(dialog.caption, "Parameter einstellen");
  // Each label must be found as the one naming its control, so that a click on the label reaches
  // the field.
  const std::pair<int, int> labelled[] = {{kFormatLabel, kFormat}, {kOrientationLabel, kOrientation},
                                          {kWidthLabel, kWidth},   {kHeightLabel, kHeight},
                                          {kOriginLabel, kOrigin}, {kFontNameLabel, kFontName},
                                          {kFontWidthFactorLabel, kFontWidthFactor}};
  for (const auto& [label, control] : labelled) {
    ASSERT_NE(LabelledControl(dialog, label), nullptr) << label;
    EXPECT_EQ(LabelledControl(dialog, label)->id, control) << label;
  }
  for (int id : {kFormat, kOrientation, kOrigin}) EXPECT_EQ(dialog.Find(id)->kind, ControlKind::DropDownList) << id;
  for (int id : {kWidth, kHeight, kOtherUnitFactor, kFontName, kFontWidthFactor})
    EXPECT_EQ(dialog.Find(id)->kind, ControlKind::Edit) << id;
  EXPECT_EQ(dialog.Find(kOk)->kind, ControlKind::DefaultPushButton);
  EXPECT_EQ(dialog.Find(kCancel)->text, "&Abbruch");
  // Groups come in template order, so the unit group 306–308 sits between the first and the second
  // pair.
  const std::vector<std::vector<int>> groups{{300, 301}, {306, 307, 308}, {302, 303}, {304, 305}};
  EXPECT_EQ(RadioGroups(dialog), groups);
  // Every control must fit inside the dialog's width and height.
  for (const ControlSpec& control : dialog.controls) {
    EXPECT_LE(control.x + control.width, dialog.width) << control.text;
    EXPECT_LE(control.y + control.height, dialog.height) << control.text;
  }
}

// The procedure on controls that notify it as a window's controls do.
struct ImportDialogFixture : ::testing::Test {
  FakeUi ui;
  // The shell is built on the fake UI, so alerts land in `ui.dialogs` instead of on screen.
  Shell shell{ImportDeliverable(), ui};
  std::unique_ptr<CONV2EDITPARAM1MANAGE> procedure;
  HeadlessControls controls;

  // Each call replaces procedure and controls, so every case starts from freshly opened settings.
  // `Initialise` has to run after the controls exist, because it fills them from the settings.
  void Open(const SettingsBlock& settings = DefaultSettings()) {
    procedure = std::make_unique<CONV2EDITPARAM1MANAGE>(shell, kParameterCaption, settings);
    controls = HeadlessControls(ImportParametersTemplate(), *procedure);
    procedure->Initialise(controls);
  }
  // This is the procedure's working copy of the settings. Radio groups and "&OK" write here; the
  // live settings are untouched.
  ConstBytes Working() const { return procedure->Working().Data(); }
  std::pair<int, int> Lists() const {
    return {controls.SelectedIndex(kFormat), controls.SelectedIndex(kOrientation)};
  }
  std::pair<std::string, std::string> Sizes() const { return {controls.Text(kWidth), controls.Text(kHeight)}; }
};

// A listed sheet whose stored free size differs from it: "Beliebig" shows
// the free size.
SettingsBlock A4WithFreeSize100By50() {
  // The default settings show DIN A4 portrait with 210 by 297. Only the stored free size is
  // changed here, so the two can be told apart.
  SettingsBlock settings = DefaultSettings();
  SetSheetWidth(settings.Data(), 100.0);
  SetSheetHeight(settings.Data(), 50.0);
  return settings;
}

TEST_F(ImportDialogFixture, OpeningShowsTheSettings) {
  Open(A4WithFreeSize100By50());
  EXPECT_EQ(controls.Caption(), "Parameter einstellen");
  const std::vector<std::string> formats = controls.Rows(kFormat);
  // The 39 rows start with "Beliebig", which is row 0 in every list.
  ASSERT_EQ(formats.size(), 39u);
  EXPECT_EQ(formats[0], "Beliebig");
  EXPECT_EQ(formats[13], "ISO A4×3");
  EXPECT_EQ(formats[38], "US Legal");
  EXPECT_EQ(controls.Rows(kOrientation), (std::vector<std::string>{"Beliebig", "Hochformat", "Querformat"}));
  EXPECT_EQ(controls.Rows(kOrigin).size(), 9u);
  // Row 1 of the format list is DIN A4 and row 1 of the orientation list is "Hochformat".
  EXPECT_EQ(Lists(), std::make_pair(1, 1));
  EXPECT_EQ(controls.SelectedText(kOrigin), "Linke, untere Blattecke");
  EXPECT_EQ(Sizes(), std::make_pair(std::string("210,0"), std::string("297,0")));  // the list's, not the free size
  EXPECT_EQ(controls.Text(kOtherUnitFactor), "1,0");
  EXPECT_EQ(controls.Text(kFontName), "DERARUVU");
  EXPECT_EQ(controls.Text(kFontWidthFactor), "1,33");
  for (int checked : {300, 302, 304, 306}) EXPECT_TRUE(controls.IsChecked(checked)) << checked;
  for (int unchecked : {301, 303, 305, 307, 308}) EXPECT_FALSE(controls.IsChecked(unchecked)) << unchecked;
  // The dialog opens with the focus on the other-unit factor and its whole text selected, ready to
  // type over.
  EXPECT_EQ(controls.Focus(), kOtherUnitFactor);
  EXPECT_EQ(controls.AllTextSelected(), kOtherUnitFactor);

  // With both lists set to "Beliebig", the free width 123.25 is shown. The free height stays at
  // the default, 297.
  SettingsBlock other = DefaultSettings();
  SetSheetFormat(other.Data(), kAnySheet);
  SetSheetOrientation(other.Data(), kAnyOrientation);
  SetSheetWidth(other.Data(), 123.25);
  SetWhiteSurface(other.Data(), 0);
  SetBlockInheritance(other.Data(), kThroughBlocks);
  SetDxfUnit(other.Data(), kOtherUnit);
  SetOtherUnitFactor(other.Data(), 25.4 / 3.0);
  SetStandardFontName(other.Data(), "Gr\xFC\xDF" "e");  // Windows-1252
  Open(other);
  EXPECT_EQ(Lists(), std::make_pair(0, 0));
  EXPECT_EQ(Sizes(), std::make_pair(std::string("123,25"), std::string("297,0")));
  // 25.4 / 3 = 8.4666… is shown rounded to eight decimals, with a decimal comma.
  EXPECT_EQ(controls.Text(kOtherUnitFactor), "8,46666667");
  EXPECT_EQ(controls.Text(kFontName), "Grüße");
  for (int checked : {300, 303, 305, 308}) EXPECT_TRUE(controls.IsChecked(checked)) << checked;
  for (int unchecked : {301, 302, 304, 306, 307}) EXPECT_FALSE(controls.IsChecked(unchecked)) << unchecked;
  // Unchanged, the name goes back as it came.
  procedure->Command(controls, kOk);
  EXPECT_EQ(StandardFontName(Working()), "Gr\xFC\xDF" "e");
}

TEST_F(ImportDialogFixture, FormatAndOrientationAreLinked) {
  struct Case {
    int format;
    int orientation;
    int list;
    const char* chosen;
    std::pair<int, int> lists;
    std::pair<std::string, std::string> sizes;
  };
  // Each row gives the starting format and orientation, the list changed, the row chosen, and the
  // expected list rows and sizes. "Beliebig" in either list frees both and shows 100 by 50. A
  // format chosen while the orientation is free takes "Hochformat". An orientation chosen while
  // the format is free takes row 1, DIN A4. A set orientation is kept, as with US Legal at 2.
  const Case cases[] = {
      {1, 1, kFormat, "Beliebig", {0, 0}, {"100,0", "50,0"}},
      {1, 1, kFormat, "DIN A3", {2, 1}, {"297,0", "420,0"}},
      {1, 1, kOrientation, "Querformat", {1, 2}, {"297,0", "210,0"}},
      {1, 1, kOrientation, "Beliebig", {0, 0}, {"100,0", "50,0"}},
      {0, 0, kFormat, "DIN A3", {2, 1}, {"297,0", "420,0"}},
      {0, 0, kOrientation, "Querformat", {1, 2}, {"297,0", "210,0"}},
      {0, 0, kFormat, "Beliebig", {0, 0}, {"100,0", "50,0"}},
      {2, 2, kFormat, "US Legal", {38, 2}, {"355,593", "215,89575"}},
  };
  for (const Case& c : cases) {
    SettingsBlock settings = A4WithFreeSize100By50();
    SetSheetFormat(settings.Data(), static_cast<std::int16_t>(c.format));
    SetSheetOrientation(settings.Data(), static_cast<std::int16_t>(c.orientation));
    Open(settings);
    const std::string what = std::to_string(c.format) + "/" + std::to_string(c.orientation) + " " + c.chosen;
    // `SelectRow` fails the case at once when the row is missing, since the rest of the row would
    // check nothing.
    ASSERT_TRUE(controls.SelectRow(c.list, c.chosen)) << what;
    EXPECT_EQ(Lists(), c.lists) << what;
    EXPECT_EQ(Sizes(), c.sizes) << what;
  }
}

// Going into the width or height field frees format and orientation, the
// first time after opening too, and keeps the shown sizes to type over.
TEST_F(ImportDialogFixture, FocusOnASizeFieldFreesTheSheet) {
  struct Case {
    const char* what;
    std::function<void(HeadlessControls&)> before;
    int field;
    std::pair<int, int> lists;
    std::pair<std::string, std::string> sizes;
  };
  // In every case both lists end at "Beliebig" while the sizes shown stay as they were. This
  // includes sizes shown in inches.
  const Case cases[] = {
      {"first focus after opening", [](HeadlessControls&) {}, kWidth, {0, 0}, {"210,0", "297,0"}},
      {"second focus",
       [](HeadlessControls& c) {
         c.ClickInto(kHeight);
         c.ClickInto(kOtherUnitFactor);
       },
       kWidth, {0, 0}, {"210,0", "297,0"}},
      {"after choosing the format shown", [](HeadlessControls& c) { c.SelectRow(kFormat, "DIN A4"); }, kWidth,
       {0, 0}, {"210,0", "297,0"}},
      {"after choosing Querformat", [](HeadlessControls& c) { c.SelectRow(kOrientation, "Querformat"); }, kHeight,
       {0, 0}, {"297,0", "210,0"}},
      {"after switching to inches", [](HeadlessControls& c) { c.Click(kSizeInInches); }, kHeight, {0, 0},
       {"8,26788", "11,69314"}},
      {"free sheet", [](HeadlessControls& c) { c.SelectRow(kFormat, "Beliebig"); }, kWidth, {0, 0},
       {"100,0", "50,0"}},
  };
  for (const Case& c : cases) {
    Open(A4WithFreeSize100By50());
    c.before(controls);
    controls.ClickInto(c.field);
    EXPECT_EQ(Lists(), c.lists) << c.what;
    EXPECT_EQ(Sizes(), c.sizes) << c.what;
  }
}

TEST_F(ImportDialogFixture, UnitOfTheSizeFieldsSwitchesTheShownSizes) {
  Open();
  // Switching the unit converts the shown numbers. 210 mm is shown as 8,26788 and 297 mm as
  // 11,69314.
  controls.Click(kSizeInInches);
  EXPECT_EQ(Sizes(), std::make_pair(std::string("8,26788"), std::string("11,69314")));
  EXPECT_TRUE(controls.IsChecked(kSizeInInches));
  EXPECT_FALSE(controls.IsChecked(kSizeInMillimetres));
  // An orientation chosen while in inches is shown in inches too, with the two sizes swapped.
  controls.SelectRow(kOrientation, "Querformat");
  EXPECT_EQ(Sizes(), std::make_pair(std::string("11,69314"), std::string("8,26788")));
  controls.Click(kSizeInMillimetres);
  EXPECT_EQ(Sizes(), std::make_pair(std::string("297,0"), std::string("210,0")));
  // Neither the unit nor the display conversion reaches the settings; the working copy still
  // equals the defaults.
  EXPECT_EQ(procedure->Working(), DefaultSettings());  // not part of the settings
}

TEST_F(ImportDialogFixture, SurfaceInheritanceAndDxfUnitAreTakenAtOnceEachInItsGroup) {
  Open();
  // Each radio click writes its value into the working copy at once, without "&OK".
  controls.Click(kBlackSurface);
  controls.Click(kInheritFromBlocks);
  controls.Click(kFirstDxfUnit + kOtherUnit);
  EXPECT_EQ(WhiteSurface(Working()), 0);
  EXPECT_EQ(BlockInheritance(Working()), kThroughBlocks);
  EXPECT_EQ(DxfUnit(Working()), kOtherUnit);
  for (int checked : {300, 303, 305, 308}) EXPECT_TRUE(controls.IsChecked(checked)) << checked;
  for (int unchecked : {301, 302, 304, 306, 307}) EXPECT_FALSE(controls.IsChecked(unchecked)) << unchecked;
  controls.Click(kWhiteSurface);
  controls.Click(kInheritFromLayers);
  controls.Click(kFirstDxfUnit + kInches);
  EXPECT_EQ(WhiteSurface(Working()), 1);
  EXPECT_EQ(BlockInheritance(Working()), kThroughLayers);
  EXPECT_EQ(DxfUnit(Working()), kInches);
  // No result means the dialog is still open; radio clicks never close it.
  EXPECT_FALSE(controls.Result().has_value());
}

struct OkCase {
  const char* what;
  std::function<void(HeadlessControls&)> act;
  // The alert's text when a field fails. It is empty when the dialog closes.
  std::string_view message;  // "" when the dialog closes
  // These four values are checked whether or not the dialog closed. They show which steps were
  // kept before a failure.
  double width;              // in the working copy afterwards
  double height;
  double offsetX;
  double offsetY;
};

void FreeSheet(HeadlessControls& c) { c.SelectRow(kFormat, "Beliebig"); }

// The expected offsets follow the origin. The default lower left corner gives minus half the width
// and height, for example -210 and -148.5 for A3 landscape. The centre gives 0 and 0, and the
// upper right corner gives plus half.
const OkCase kOkCases[] = {
    {"A3 landscape, centre",
     [](HeadlessControls& c) {
       c.SelectRow(kFormat, "DIN A3");
       c.SelectRow(kOrientation, "Querformat");
       c.SelectRow(kOrigin, "Blattmitte");
     },
     "", 420, 297, 0, 0},
    {"A3 landscape, lower left corner",
     [](HeadlessControls& c) {
       c.SelectRow(kFormat, "DIN A3");
       c.SelectRow(kOrientation, "Querformat");
     },
     "", 420, 297, -210, -148.5},
    {"A4 chosen in inches",
     [](HeadlessControls& c) {
       // The sizes come from the list, so 210 by 297 mm are stored even though the display was in
       // inches.
       c.Click(kSizeInInches);
       c.SelectRow(kFormat, "DIN A4");
     },
     "", 210, 297, -105, -148.5},
    // A width typed right after opening frees the sheet; the height shown stays.
    {"a width typed right after opening", [](HeadlessControls& c) { c.Type(kWidth, "100"); }, "", 100, 297, -50,
     -148.5},
    {"free sheet in inches, upper right corner",
     [](HeadlessControls& c) {
       // 1 1/2 and 2,5 inches are expected as 38.09925 and 63.49875 mm. Both are 25.3995 times the
       // typed value, and the upper right offsets are half of each.
       FreeSheet(c);
       c.Click(kSizeInInches);
       c.Type(kWidth, "1 1/2");
       c.Type(kHeight, "2,5");
       c.SelectRow(kOrigin, "Rechte, obere Blattecke");
     },
     "", 38.09925, 63.49875, 19.049625, 31.749375},
    {"free height 4000",
     [](HeadlessControls& c) {
       // 4000 is accepted for both sizes, while 4000,5 in the next case is refused.
       FreeSheet(c);
       c.Type(kWidth, "4000");
       c.Type(kHeight, "4000");
     },
     "", 4000, 4000, -2000, -2000},
    {"free height 4000.5",
     [](HeadlessControls& c) {
       // The width 300 passed and is kept. The height fails, so it stays at the stored 50. The
       // origin is never reached, so the offsets stay at the opened A4's -105 and -148.5.
       FreeSheet(c);
       c.Type(kWidth, "300");
       c.Type(kHeight, "4000,5");
     },
     kInvalidSheet, 300, 50, -105, -148.5},
    {"free width 0",
     [](HeadlessControls& c) {
       // Zero is refused as a sheet size, so the width keeps the stored 100.
       FreeSheet(c);
       c.Type(kWidth, "0");
     },
     kInvalidSheet, 100, 50, -105, -148.5},
    {"free width 158 inches",
     [](HeadlessControls& c) {
       // 158 inches is about 4013 mm, which is over the 4000 limit.
       FreeSheet(c);
       c.Click(kSizeInInches);
       c.Type(kWidth, "158");
     },
     kInvalidSheet, 100, 50, -105, -148.5},
    {"free width no number",
     [](HeadlessControls& c) {
       // Text that is no number gives the input error, not the sheet error.
       FreeSheet(c);
       c.Type(kWidth, "Breite");
     },
     kFaulty, 100, 50, -105, -148.5},
    {"free height empty",
     [](HeadlessControls& c) {
       // An empty field counts as faulty input too.
       FreeSheet(c);
       c.Type(kHeight, "");
     },
     kFaulty, 100, 50, -105, -148.5},
    {"other unit empty", [](HeadlessControls& c) { c.Type(kOtherUnitFactor, ""); }, kFaulty, 210, 297, -105, -148.5},
    {"font width factor no number", [](HeadlessControls& c) { c.Type(kFontWidthFactor, "x"); }, kFaulty, 210, 297,
     -105, -148.5},
};

// "&OK" takes format, orientation, the sizes, the origin, the other unit,
// the font name and its width factor in this order; each value is kept once
// it passed its test, and the first that fails keeps the dialog open.
TEST_F(ImportDialogFixture, OkTakesTheSheetAndTheFieldsInOrderUntilOneFails) {
  for (const OkCase& c : kOkCases) {
    // The alerts are cleared before each case, so only the ones raised by this case are counted.
    ui.dialogs.clear();
    Open(A4WithFreeSize100By50());
    c.act(controls);
    procedure->Command(controls, kOk);
    if (c.message.empty()) {
      EXPECT_EQ(controls.Result(), std::optional<int>(kOk)) << c.what;
      EXPECT_TRUE(ui.dialogs.empty()) << c.what;
    } else {
      EXPECT_FALSE(controls.Result().has_value()) << c.what;
      ASSERT_EQ(ui.dialogs.size(), 1u) << c.what;
      EXPECT_EQ(ui.dialogs[0].text, c.message) << c.what;
      EXPECT_EQ(ui.dialogs[0].name, "ALERTBOX4") << c.what;
      EXPECT_EQ(ui.dialogs[0].buttons, std::vector<std::string>{"&Abbruch"}) << c.what;
      // The alert has a single "&Abbruch" button and belongs to the active window.
      EXPECT_EQ(ui.dialogs[0].owner, DialogOwner::Active) << c.what;
    }
    const ConstBytes working = Working();
    EXPECT_DOUBLE_EQ(SheetWidth(working), c.width) << c.what;
    EXPECT_DOUBLE_EQ(SheetHeight(working), c.height) << c.what;
    EXPECT_DOUBLE_EQ(OriginOffsetX(working), c.offsetX) << c.what;
    EXPECT_DOUBLE_EQ(OriginOffsetY(working), c.offsetY) << c.what;
  }
}

TEST_F(ImportDialogFixture, OkStoresTheChoicesAndTheFontAsTyped) {
  Open();
  controls.SelectRow(kFormat, "DIN B5");
  controls.SelectRow(kOrientation, "Querformat");
  controls.SelectRow(kOrigin, "Mitte der oberen Blattkante");
  controls.Type(kOtherUnitFactor, "-2");
  controls.Type(kFontName, "");
  controls.Type(kFontWidthFactor, "0,75");
  procedure->Command(controls, kOk);
  ASSERT_EQ(controls.Result(), std::optional<int>(kOk));
  const ConstBytes working = Working();
  // The stored format is the list row of "DIN B5". The origin "Mitte der oberen Blattkante" is
  // position 1.
  EXPECT_EQ(SheetFormat(working), 20);
  EXPECT_EQ(SheetOrientation(working), kLandscape);
  EXPECT_EQ(OriginPosition(working), 1);
  EXPECT_EQ(OriginOffsetX(working), 0.0);
  // A centre on the top edge has no sideways offset and is moved up by half the landscape height.
  EXPECT_EQ(OriginOffsetY(working), 88.0);
  EXPECT_EQ(OtherUnitFactor(working), -2.0);  // taken; an import then counts in millimetres
  // An empty font name is stored as it is; it is not refused.
  EXPECT_EQ(StandardFontName(working), "");
  EXPECT_EQ(FontWidthFactor(working), 0.75);

  Open();
  // 28 'S' plus "chrift" is 34 characters, and only the first 30 are kept, which ends in "ch".
  controls.Type(kFontName, std::string(28, 'S') + "chrift");
  procedure->Command(controls, kOk);
  EXPECT_EQ(StandardFontName(Working()), std::string(28, 'S') + "ch");
}

// F4 changes the program's settings only when the dialog ends with "&OK",
// and the sizes are shown in millimetres each time it opens.
TEST(ImportParametersCommand, SettingsChangeOnlyAfterOkAndTheSizesOpenInMillimetres) {
  FakeUi ui;
  Shell shell(ImportDeliverable(), ui);
  // This is a reference to the live settings. Each check below sees what the dialog left behind.
  const SettingsBlock& live = shell.ProgramStateAs<Dxfk3gState>().settings.block;
  const auto choose = [](HeadlessControls& c) {
    c.Click(kSizeInInches);
    c.SelectRow(kFormat, "DIN A3");
    c.Type(kFontName, "ISOCP");
  };

  // Each way out without "&OK" leaves the settings unchanged: "&Abbruch", Escape after the same
  // changes, and a dialog that cannot be created.
  ui.answers = {DialogAnswer::ActAndPress(choose, "&Abbruch")};
  EXPECT_FALSE(EditImportParameters(shell));
  EXPECT_EQ(live, DefaultSettings());
  DialogAnswer escape = DialogAnswer::EscapeKey();
  escape.act = choose;
  ui.answers = {escape};
  EXPECT_FALSE(EditImportParameters(shell));
  EXPECT_EQ(live, DefaultSettings());
  ui.answers = {DialogAnswer::CannotCreate()};
  EXPECT_FALSE(EditImportParameters(shell));
  // A dialog that cannot be created shows the out-of-memory alert instead of the parameter dialog.
  EXPECT_EQ(ui.dialogs.back().text, "Unzureichender Speicher.\nBitte andere Applikation schließen,\num fortzufahren.");
  EXPECT_EQ(live, DefaultSettings());

  ui.answers = {DialogAnswer::ActAndPress(choose, "&OK")};
  // This goes through the deliverable's parameter command, the same path as F4.
  shell.RunParameterCommand();
  EXPECT_EQ(ui.dialogs.back().name, "PARAM1");
  EXPECT_EQ(ui.dialogs.back().caption, "Parameter einstellen");
  // Format 2 is DIN A3. Its height of 420 is stored in millimetres even though the inch display
  // was chosen.
  EXPECT_EQ(SheetFormat(live.Data()), 2);
  EXPECT_EQ(SheetHeight(live.Data()), 420.0);
  EXPECT_EQ(StandardFontName(live.Data()), "ISOCP");

  std::pair<std::string, std::string> shown;
  bool millimetresChecked = false;
  // This reopens after an "&OK" given in inches. The sizes must be shown in millimetres again,
  // with the millimetre button checked.
  ui.answers = {DialogAnswer::ActAndPress(
      [&](HeadlessControls& c) {
        shown = {c.Text(kWidth), c.Text(kHeight)};
        millimetresChecked = c.IsChecked(kSizeInMillimetres) && !c.IsChecked(kSizeInInches);
      },
      "&Abbruch")};
  EXPECT_FALSE(EditImportParameters(shell));
  EXPECT_EQ(shown, std::make_pair(std::string("297,0"), std::string("420,0")));
  EXPECT_TRUE(millimetresChecked);
}

}  // namespace
}  // namespace kw::dxfk3g
