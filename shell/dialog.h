// A dialog is a control table (its look) and a procedure (its rules). The
// procedure reads and writes control state only through DialogControls, so
// every rule runs without a display; one generic front-end dialog renders any
// control table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw {

enum class ControlKind {
  Text,              // static text, left-aligned
  CenteredText,      // static text, centred, several lines
  RightText,         // static text, right-aligned
  // Static text, right-aligned, naming the control that follows it in the
  // table: "&" marks the key that puts the focus there ("&Genauigkeit:").
  RightLabel,
  Icon,              // an icon named by the control's text ("IDI_EXCLAIM")
  PushButton,
  DefaultPushButton,
  // One line of text, scrolling horizontally; notifies when it receives the
  // input focus and when its text changes.
  Edit,
  // Exclusive within its group: checking one unchecks the others (see
  // ControlSpec::startsGroup).
  RadioButton,
  // Rows in the order given; notifies selection changes, double clicks and
  // Enter.
  ListBox,
  // A closed box showing the selected row, which opens a list of its rows to
  // choose one; notifies the user's choice, also of the row already selected.
  DropDownList,
  GroupBox,  // a frame with a title around other controls
};

// From a list box or a drop-down list. Only what the user does notifies; the
// procedure's own filling and selecting does not.
enum class ListNotification {
  // A list box: a row was clicked, also the one already selected. A
  // drop-down list: a row was chosen.
  SelectionChanged,
  // A list box: the keyboard moved the selection (arrow keys, the first
  // letter of a row).
  SelectionMoved,
  DoubleClicked,
  // A list box: Enter was pressed in it. The dialog's default button is
  // then not pressed.
  EnterPressed,
};

// From an edit field: it received the input focus, or its text changed. The
// text changes by the user's typing and by every SetText of the procedure,
// even one that sets the text the field already has; both notify.
enum class EditNotification { FocusReceived, TextChanged };

// Position and size are in dialog units: a quarter of the font's average
// character width horizontally, an eighth of its height vertically.
struct ControlSpec {
  int id = 0;  // 0 for controls the procedure never addresses
  ControlKind kind = ControlKind::Text;
  std::string text;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // Starts a new group of radio buttons with this control: the radio buttons
  // from it up to the next control that starts a group are exclusive among
  // themselves. In a table where no control starts a group, all radio
  // buttons form one group.
  bool startsGroup = false;
};

// The window a dialog stands over.
enum class DialogOwner {
  Active,      // the dialog open at the time, else the main window
  MainWindow,  // the main window, even while another dialog is open
};

enum class DialogFrame {
  Caption,     // a caption bar with the dialog's caption
  ThinBorder,  // no caption bar, only a thin border
};

struct DialogTemplate {
  std::string name;  // "ALERTBOX4", "ABOUTBOX"
  std::string caption;
  DialogFrame frame = DialogFrame::Caption;
  DialogOwner owner = DialogOwner::Active;
  int width = 0;
  int height = 0;
  std::vector<ControlSpec> controls;

  const ControlSpec* Find(int id) const {
    for (const ControlSpec& control : controls)
      if (control.id == id) return &control;
    return nullptr;
  }
};

// The control a RightLabel names: the one after it in the table; null for a
// control that is no label or the last of the table.
inline const ControlSpec* LabelledControl(const DialogTemplate& dialog, int label) {
  for (std::size_t i = 0; i + 1 < dialog.controls.size(); ++i)
    if (dialog.controls[i].id == label && dialog.controls[i].kind == ControlKind::RightLabel)
      return &dialog.controls[i + 1];
  return nullptr;
}

// The radio buttons of a control table by group, each group in table order.
inline std::vector<std::vector<int>> RadioGroups(const DialogTemplate& dialog) {
  std::vector<std::vector<int>> groups(1);
  for (const ControlSpec& control : dialog.controls) {
    if (control.startsGroup && !groups.back().empty()) groups.emplace_back();
    if (control.kind == ControlKind::RadioButton) groups.back().push_back(control.id);
  }
  if (groups.back().empty()) groups.pop_back();
  return groups;
}

// The state of an open dialog's controls, keyed by control number.
class DialogControls {
 public:
  virtual ~DialogControls() = default;
  virtual void SetCaption(std::string_view caption) = 0;
  // An edit field then notifies TextChanged.
  virtual void SetText(int control, std::string_view text) = 0;
  virtual std::string Text(int control) const = 0;
  virtual void SetDefaultButton(int control) = 0;
  // An edit field that did not have the focus notifies FocusReceived, at
  // once in an open dialog, else when the dialog opens.
  virtual void SetFocus(int control) = 0;
  virtual void SetEnabled(int control, bool enabled) = 0;
  // Checking a radio button unchecks the others of its group; a procedure
  // changes a group's choice by checking another button, never by unchecking
  // the checked one.
  virtual void SetChecked(int control, bool checked) = 0;
  // Selects the whole text of an edit field.
  virtual void SelectAllText(int control) = 0;
  // Replaces the rows of a list; no row is selected and the first is on top.
  virtual void SetListEntries(int control, const std::vector<std::string>& rows) = 0;
  // The text of the selected row, "" when none is selected.
  virtual std::string SelectedText(int control) const = 0;
  // The selected row of a list box or drop-down list, counted from 0; -1
  // selects none, and so does a row the list does not have. Notifies nothing.
  virtual void SetSelectedIndex(int control, int row) = 0;
  // The selected row of a list box or drop-down list, -1 when none is selected.
  virtual int SelectedIndex(int control) const = 0;
  // The first visible row of a list, and scrolling a row to the top.
  virtual int TopRow(int control) const = 0;
  virtual void SetTopRow(int control, int row) = 0;
  // Ends the dialog with a result once the procedure returns.
  virtual void Close(int result) = 0;
};

class DialogProcedure {
 public:
  virtual ~DialogProcedure() = default;
  virtual void Initialise(DialogControls& controls) = 0;
  // A push button (or another control) was pressed.
  virtual void Command(DialogControls& controls, int control) = 0;
  // Escape key or the close command of the frame.
  virtual void Cancel(DialogControls& controls) = 0;
  // A list's selection changed or a row was double-clicked; dialogs without
  // lists have nothing to do.
  virtual void Notify(DialogControls& /*controls*/, int /*control*/, ListNotification /*notification*/) {}
  // An edit field received the focus or its text changed. It may arrive
  // while the procedure is inside one of its own calls, for the SetText or
  // SetFocus it made there (Initialise included).
  virtual void EditNotify(DialogControls& /*controls*/, int /*control*/, EditNotification /*notification*/) {}
};

// What a front end returns when it could not create a dialog.
inline constexpr int kDialogNotCreated = -1;

}  // namespace kw
