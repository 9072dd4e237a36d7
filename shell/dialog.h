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
  Icon,              // an icon named by the control's text ("IDI_EXCLAIM")
  PushButton,
  DefaultPushButton,
};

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
};

enum class DialogFrame {
  Caption,     // a caption bar with the dialog's caption
  ThinBorder,  // no caption bar, only a thin border
};

struct DialogTemplate {
  std::string name;  // "ALERTBOX4", "ABOUTBOX"
  std::string caption;
  DialogFrame frame = DialogFrame::Caption;
  int width = 0;
  int height = 0;
  std::vector<ControlSpec> controls;

  const ControlSpec* Find(int id) const {
    for (const ControlSpec& control : controls)
      if (control.id == id) return &control;
    return nullptr;
  }
};

// The state of an open dialog's controls, keyed by control number.
class DialogControls {
 public:
  virtual ~DialogControls() = default;
  virtual void SetCaption(std::string_view caption) = 0;
  virtual void SetText(int control, std::string_view text) = 0;
  virtual std::string Text(int control) const = 0;
  virtual void SetDefaultButton(int control) = 0;
  virtual void SetFocus(int control) = 0;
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
};

// What a front end returns when it could not create a dialog.
inline constexpr int kDialogNotCreated = -1;

}  // namespace kw
