// The shell's own message boxes ALERTBOX1..ALERTBOX6 with their twelve
// German button labels, and the standard file messages built on them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shell/converter_profile.h"
#include "shell/dialog.h"

namespace kw {

class ShellUi;

// Labels are numbered from 1: 1 "&OK", 2 "&Abbruch", 3 "&Ja", 4 "&Nein",
// 5 "&Zurück", 6 "&Weiter", 7 "&Nochmal", 8 "&Ignorieren", 9 "&Einsetzen",
// 10 "&An", 11 "A&us", 12 "&Einstellen". "" for any other number.
std::string_view ButtonLabel(int number);

inline constexpr int kLabelOk = 1;
inline constexpr int kLabelCancel = 2;
inline constexpr int kLabelYes = 3;
inline constexpr int kLabelNo = 4;
inline constexpr int kLabelContinue = 6;
inline constexpr int kLabelRetry = 7;
inline constexpr int kLabelIgnore = 8;

// Control numbers of the alert dialogs: the message and the first of the
// three buttons. The older shell of VEKMPG numbers them 28 and 7, 8, 9.
struct AlertControls {
  int text;
  int firstButton;
};
inline constexpr AlertControls kShellAlertControls{350, 551};
inline constexpr AlertControls kOlderShellAlertControls{28, 7};
inline constexpr int kAlertText = kShellAlertControls.text;
inline constexpr int kAlertFirstButton = kShellAlertControls.firstButton;

// The short boxes (ALERTBOX4..6) and the tall ones for longer texts (ALERTBOX1..3).
enum class AlertFamily { Short, Tall };

struct AlertRequest {
  std::string text;
  std::array<int, 3> labels{};  // label numbers of buttons 1..3, 0 = not used
  int defaultButton = 1;        // 1..3
  DialogOwner owner = DialogOwner::Active;

  // Buttons shown: 1 when labels 2 and 3 are unused, 2 when only 3 is, else 3.
  int ButtonCount() const;
};

// "ALERTBOX1".."ALERTBOX6" for a family and a button count.
std::string AlertDialogName(AlertFamily family, int buttonCount);
DialogTemplate AlertTemplate(AlertFamily family, int buttonCount, DialogGeneration generation,
                             AlertControls controls = kShellAlertControls);

// ALERTBOXMANAGE: fills the labels and the text, makes the chosen button the
// default; a button press ends the box with its label number; escape or the
// close command end it with 2 only when one of the buttons is labelled 2.
class AlertBoxProcedure : public DialogProcedure {
 public:
  explicit AlertBoxProcedure(const AlertRequest& request, AlertControls controls = kShellAlertControls)
      : request_(request), controls_(controls) {}
  void Initialise(DialogControls& controls) override;
  void Command(DialogControls& controls, int control) override;
  void Cancel(DialogControls& controls) override;

 private:
  const AlertRequest& request_;
  AlertControls controls_;
};

// Shows a box in the program's style; the label number pressed, or 0 when
// the box could not be created (the out-of-memory box is then shown instead,
// once; the older shell shows nothing).
int RunAlert(ShellUi& ui, const ConverterProfile& profile, AlertFamily family, const AlertRequest& request);

inline constexpr std::string_view kOutOfMemoryText =
    "Unzureichender Speicher.\nBitte andere Applikation schließen,\num fortzufahren.";

// The standard file messages, kinds 0..8.
enum FileMessageKind {
  kFileMissing = 0,
  kFileMissingContinue = 1,
  kFileExists = 2,
  kFileFaulty = 3,
  kFileNotCreatable = 4,
  kFileNotFound = 5,
  kFileFaultyOrMemory = 6,
  kFileNoValidIdentification = 7,
  kFileWriteError = 8,
};

// The box a file message kind shows for a path (the name part in upper case
// in place of %s), with its family; nothing for a kind outside 0..8. The
// older shell puts a quotation mark before the name and words kinds 7 and 8
// otherwise.
struct FileMessage {
  AlertFamily family;
  AlertRequest request;
};
enum class MessageStyle { Shell, OlderShell };
std::optional<FileMessage> MakeFileMessage(std::string_view path, int kind, MessageStyle style = MessageStyle::Shell);

}  // namespace kw
