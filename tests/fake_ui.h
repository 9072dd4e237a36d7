// A ShellUi for tests: records what the shell shows and answers dialogs from
// a script.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/deliverable.h"
#include "shell/headless_controls.h"
#include "shell/shell_ui.h"

namespace kw::test {

struct ShownDialog {
  std::string name;     // "ALERTBOX5"
  std::string caption;  // template caption, or the one the procedure set
  std::string text;     // the message (control 350)
  std::vector<std::string> buttons;  // labels in button order
  int defaultButton = 0;             // control number
  int result = 0;
  DialogOwner owner = DialogOwner::Active;
};

// What the user does in the next dialog.
struct DialogAnswer {
  enum Kind { PressLabel, Escape, NotCreated } kind = PressLabel;
  std::string label;  // for PressLabel: "&Nein"
  // Texts typed into edit fields before the button is pressed.
  std::vector<std::pair<int, std::string>> typed;
  // What else the user does in the open dialog, after typing.
  std::function<void(HeadlessControls&)> act;
  static DialogAnswer Press(std::string label) { return {PressLabel, std::move(label), {}, {}}; }
  static DialogAnswer EscapeKey() { return {Escape, {}, {}, {}}; }
  static DialogAnswer CannotCreate() { return {NotCreated, {}, {}, {}}; }
  static DialogAnswer TypeAndPress(std::vector<std::pair<int, std::string>> texts, std::string label) {
    return {PressLabel, std::move(label), std::move(texts), {}};
  }
  static DialogAnswer ActAndPress(std::function<void(HeadlessControls&)> act, std::string label) {
    return {PressLabel, std::move(label), {}, std::move(act)};
  }
};

// What the user does in the next file dialog: types the name, or clicks a
// row of the file list by its shown text, or takes the name offered, and
// presses OK; with none of these he cancels.
struct FileChoice {
  FileChoice() = default;
  explicit FileChoice(std::string typed) : name(std::move(typed)) {}
  static FileChoice Row(std::string shown) {
    FileChoice choice;
    choice.row = std::move(shown);
    return choice;
  }
  static FileChoice AsOffered() {
    FileChoice choice;
    choice.asOffered = true;
    return choice;
  }

  std::optional<std::string> name;
  std::optional<std::string> row;
  bool asOffered = false;
};

class FakeUi : public ShellUi {
 public:
  void SetStatusText(std::string_view text) override {
    statusTexts.emplace_back(text);
    if (inConversion) conversionRuns.back().emplace_back(text);
  }
  void DrawCounter(std::string_view counterText) override { counters.emplace_back(counterText); }
  void BeginBusy() override { ++busy; }
  void EndBusy() override { --busy; }
  void Beep() override { ++beeps; }
  bool TimerTickDue() override { return tickAlwaysDue; }
  void RunConversion(const std::function<void()>& conversion) override {
    conversionRuns.emplace_back();
    inConversion = true;
    conversion();
    inConversion = false;
  }

  int RunDialog(const DialogTemplate& dialog, DialogProcedure& procedure) override {
    if (dialog.name == "FILESELECT") return RunFileSelect(dialog, procedure);
    DialogAnswer answer = answers.empty() ? DialogAnswer::Press("") : answers.front();
    if (!answers.empty()) answers.pop_front();
    if (answer.kind == DialogAnswer::NotCreated) return kDialogNotCreated;

    HeadlessControls controls(dialog, procedure);
    controls.SetCaption(dialog.caption);
    procedure.Initialise(controls);
    std::string text = controls.Text(350);
    for (const ControlSpec& control : dialog.controls)
      if (control.kind == ControlKind::CenteredText) text = controls.Text(control.id);
    ShownDialog shown{dialog.name, controls.Caption(), text, {}, controls.DefaultButton(), 0, dialog.owner};
    for (const ControlSpec& control : dialog.controls)
      if (control.kind == ControlKind::PushButton || control.kind == ControlKind::DefaultPushButton)
        shown.buttons.push_back(controls.Text(control.id).empty() ? control.text : controls.Text(control.id));

    for (const auto& [control, typed] : answer.typed) controls.Type(control, typed);
    if (answer.act) answer.act(controls);
    if (answer.kind == DialogAnswer::Escape) {
      procedure.Cancel(controls);
    } else {
      // An empty label presses the default button. A button is found by the
      // label the procedure gave it, else by the one of the table.
      int pressed = controls.DefaultButton();
      for (const ControlSpec& control : dialog.controls)
        if (pressed == 0 && control.kind == ControlKind::DefaultPushButton) pressed = control.id;
      for (const ControlSpec& control : dialog.controls) {
        const std::string shownLabel = controls.Text(control.id).empty() ? control.text : controls.Text(control.id);
        if (control.id != 0 && !answer.label.empty() && shownLabel == answer.label) pressed = control.id;
      }
      procedure.Command(controls, pressed);
    }
    // A box that did not close stays open: the test sees result -2.
    shown.result = controls.Result().value_or(-2);
    dialogs.push_back(shown);
    return controls.Result().value_or(-2);
  }

  struct FileDialogCall {
    std::string title;
    std::string offeredPath;  // browse folder and name at opening
    std::string filter;
  };

  // Both shells' file dialogs: the first numbered text shows the folder, the
  // edit field takes the name, the first radio button shows the filter.
  static int FirstOfKind(const DialogTemplate& dialog, ControlKind kind) {
    for (const ControlSpec& control : dialog.controls)
      if (control.kind == kind && control.id != 0) return control.id;
    return 0;
  }

  int RunFileSelect(const DialogTemplate& dialog, DialogProcedure& procedure) {
    const int nameField = FirstOfKind(dialog, ControlKind::Edit);
    HeadlessControls controls(dialog, procedure);
    procedure.Initialise(controls);
    fileDialogs.push_back({controls.Caption(),
                           controls.Text(FirstOfKind(dialog, ControlKind::Text)) + controls.Text(nameField),
                           controls.Text(FirstOfKind(dialog, ControlKind::RadioButton))});
    FileChoice choice = fileChoices.empty() ? FileChoice{} : fileChoices.front();
    if (!fileChoices.empty()) fileChoices.pop_front();
    // A row the list lacks cannot be clicked: the dialog is cancelled.
    const bool clicked = !choice.row || controls.SelectRow(FirstOfKind(dialog, ControlKind::ListBox), *choice.row);
    if (choice.name) controls.Type(nameField, *choice.name);
    if (clicked && (choice.name || choice.row || choice.asOffered)) procedure.Command(controls, 1);
    // A choice the dialog refused ends as a cancel.
    if (!controls.Result()) procedure.Cancel(controls);
    return *controls.Result();
  }

  std::vector<std::string> statusTexts;
  // The status texts shown inside each RunConversion, one list per call.
  std::vector<std::vector<std::string>> conversionRuns;
  std::vector<std::string> counters;
  std::vector<ShownDialog> dialogs;
  std::vector<FileDialogCall> fileDialogs;
  std::deque<DialogAnswer> answers;
  std::deque<FileChoice> fileChoices;
  int busy = 0;
  int beeps = 0;
  bool tickAlwaysDue = false;
  bool inConversion = false;
};

// The deliverable of a profile with a conversion of the test's own.
inline Deliverable TestDeliverable(const ConverterProfile* profile, ConvertFileFunction convert) {
  Deliverable deliverable;
  deliverable.profile = profile;
  deliverable.convertFile = convert;
  return deliverable;
}

}  // namespace kw::test
