// The in-memory dialog controls attached to a control table and its
// procedure: what they tell the procedure and how radio groups behave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/headless_controls.h"

namespace kw {
namespace {

constexpr int kEdit = 200;
constexpr int kLabel = 10;
constexpr int kDropDown = 180;

// The last field of the group box is the only difference between the two templates: with
// `secondGroup` true, the radio buttons after the box form a group of their own, and with it false
// all four share one group.
DialogTemplate GroupedTemplate(bool secondGroup) {
  DialogTemplate dialog;
  dialog.controls = {
      {kLabel, ControlKind::Text, "Breite:", 0, 0, 20, 10},
      {kEdit, ControlKind::Edit, "", 20, 0, 40, 12},
      {kDropDown, ControlKind::DropDownList, "", 0, 14, 60, 12},
      {300, ControlKind::RadioButton, "[mm]", 0, 30, 20, 10},
      {301, ControlKind::RadioButton, "[inch]", 20, 30, 20, 10},
      {0, ControlKind::GroupBox, "Zeichenfläche", 0, 40, 60, 20, secondGroup},
      {302, ControlKind::RadioButton, "&Weiß", 4, 48, 20, 10},
      {303, ControlKind::RadioButton, "Schwar&z", 24, 48, 20, 10},
  };
  return dialog;
}

// Writes down what it is told: "focus 200", "text 200 2", "choice 180 1",
// "command 301 checked".
class RecordingProcedure : public DialogProcedure {
 public:
  void Initialise(DialogControls&) override {}
  void Command(DialogControls&, int control) override {
    // The check state comes from `controls_` rather than the parameter, so it must be set before
    // any `Click`; the expected "command 301 checked" shows the button is already checked when the
    // command arrives.
    told.push_back("command " + std::to_string(control) + (controls_->IsChecked(control) ? " checked" : ""));
  }
  void Cancel(DialogControls&) override {}
  void Notify(DialogControls& controls, int control, ListNotification) override {
    told.push_back("choice " + std::to_string(control) + " " + std::to_string(controls.SelectedIndex(control)));
  }
  void EditNotify(DialogControls& controls, int control, EditNotification notification) override {
    told.push_back(notification == EditNotification::FocusReceived
                       ? "focus " + std::to_string(control)
                       : "text " + std::to_string(control) + " " + controls.Text(control));
  }

  // This can only be set after the controls exist, because `HeadlessControls` is built with the
  // procedure.
  HeadlessControls* controls_ = nullptr;
  std::vector<std::string> told;
};

TEST(HeadlessControls, TellTheProcedureWhatAWindowWould) {
  RecordingProcedure procedure;
  HeadlessControls controls(GroupedTemplate(false), procedure);
  procedure.controls_ = &controls;
  controls.SetText(kEdit, "210,0");
  controls.SetText(kEdit, "210,0");  // the same text notifies again
  // A label is no edit field, so setting its text sends nothing.
  controls.SetText(kLabel, "Höhe:");  // no edit field
  controls.SetFocus(kEdit);
  controls.SetFocus(kEdit);  // it has the focus already
  // Filling the list and choosing a row in code both send nothing; only a user's `SelectRow` sends
  // a choice.
  controls.SetListEntries(kDropDown, {"Beliebig", "DIN A4"});
  controls.SetSelectedIndex(kDropDown, 1);  // the procedure's own choice
  EXPECT_EQ(controls.SelectedIndex(kDropDown), 1);
  controls.SetSelectedIndex(kDropDown, 2);  // a row the list lacks
  EXPECT_EQ(controls.SelectedIndex(kDropDown), -1);
  // Expected: the two edit texts and one focus. There is nothing for the label, for the second
  // focus or for the list.
  EXPECT_EQ(procedure.told, (std::vector<std::string>{"text 200 210,0", "text 200 210,0", "focus 200"}));

  procedure.told.clear();
  // After clearing, a single focus notification is expected across the label click and both
  // typings. Each `Type` then reports the whole new text.
  controls.ClickInto(kLabel);
  controls.Type(kEdit, "1 1/2");
  controls.Type(kEdit, "2");
  EXPECT_TRUE(controls.SelectRow(kDropDown, "DIN A4"));
  EXPECT_TRUE(controls.SelectRow(kDropDown, "DIN A4"));  // also the row already chosen
  // A row the list lacks returns false and sends no choice.
  EXPECT_FALSE(controls.SelectRow(kDropDown, "DIN A3"));
  controls.Click(301);
  EXPECT_EQ(procedure.told, (std::vector<std::string>{"focus 200", "text 200 1 1/2", "text 200 2", "choice 180 1",
                                                      "choice 180 1", "command 301 checked"}));
}

TEST(HeadlessControls, CheckingARadioButtonUnchecksTheOthersOfItsGroup) {
  struct Case {
    bool secondGroup;
    std::vector<std::vector<int>> groups;
    std::vector<int> checkedAfterwards;
  };
  // In both cases `Click(301)` unchecks 300. In one group, checking 303 then unchecks 301, which
  // leaves {303}. With the group box starting a second group, 301 survives, which leaves {301,
  // 303}.
  const Case cases[] = {
      {false, {{300, 301, 302, 303}}, {303}},  // no group started: one group
      {true, {{300, 301}, {302, 303}}, {301, 303}},
  };
  for (const Case& c : cases) {
    const DialogTemplate dialog = GroupedTemplate(c.secondGroup);
    EXPECT_EQ(RadioGroups(dialog), c.groups);
    RecordingProcedure procedure;
    HeadlessControls controls(dialog, procedure);
    procedure.controls_ = &controls;
    // `SetChecked` on its own sends no command. Only `Click` reaches the procedure.
    controls.SetChecked(300, true);
    controls.Click(301);
    controls.SetChecked(303, true);
    std::vector<int> checked;
    for (int button = 300; button <= 303; ++button)
      if (controls.IsChecked(button)) checked.push_back(button);
    EXPECT_EQ(checked, c.checkedAfterwards) << c.secondGroup;
  }
}

}  // namespace
}  // namespace kw
