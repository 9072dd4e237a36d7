/*
 * Builds and runs the shell's German message boxes. MakeFileMessage turns a file message kind and
 * a path into a family and an AlertRequest. RunAlert lays out a template with AlertTemplate, using
 * sizes chosen by family and dialog generation and control numbers taken from the profile's
 * variant. It then runs the template with an AlertBoxProcedure, which fills in labels and text at
 * Initialise and closes with a label number. When the dialog cannot be created, RunAlert may show
 * the out-of-memory box in its place and returns 0.
 */
#include "shell/alerts.h"

#include "base/number_text.h"
#include "shell/display_name.h"
#include "shell/path_routines.h"
#include "shell/shell_ui.h"
#include "shell/shell_variant.h"
#include "shell/text_format.h"

namespace kw {

namespace {

// The order fixes the label numbers, because the index is the number minus one; kLabelCancel,
// which is 2, reads "&Abbruch".
constexpr std::array<std::string_view, 12> kButtonLabels{
    "&OK", "&Abbruch", "&Ja", "&Nein", "&Zurück", "&Weiter",
    "&Nochmal", "&Ignorieren", "&Einsetzen", "&An", "A&us", "&Einstellen",
};

// Sizes of one family in one generation, in dialog units.
struct AlertGeometry {
  int width, height;
  int textX, textY, textWidth, textHeight;
  int iconY, leftIconX, rightIconX;
  int buttonY, buttonWidth, buttonHeight;
  // The row is the button count minus one and the column is the button; in the first generation,
  // two buttons start at 48 and 92, leaving 48 units on each side of the 180-wide box.
  std::array<std::array<int, 3>, 3> buttonX;  // by button count
};

// In each generation, the tall and short boxes differ only vertically: a tall box gets 16 more
// units of text height, icons 8 lower, and buttons 16 lower in the first generation and 14 lower
// in the second.
constexpr AlertGeometry kFirstTall{.width = 180, .height = 70,
                                   .textX = 20, .textY = 4, .textWidth = 140, .textHeight = 46,
                                   .iconY = 20, .leftIconX = 4, .rightIconX = 162,
                                   .buttonY = 54, .buttonWidth = 40, .buttonHeight = 12,
                                   .buttonX = {{{70, 0, 0}, {48, 92, 0}, {26, 70, 114}}}};
constexpr AlertGeometry kFirstShort{.width = 180, .height = 54,
                                    .textX = 20, .textY = 4, .textWidth = 140, .textHeight = 30,
                                    .iconY = 12, .leftIconX = 4, .rightIconX = 162,
                                    .buttonY = 38, .buttonWidth = 40, .buttonHeight = 12,
                                    .buttonX = {{{70, 0, 0}, {48, 92, 0}, {26, 70, 114}}}};
constexpr AlertGeometry kSecondTall{.width = 190, .height = 74,
                                    .textX = 24, .textY = 6, .textWidth = 140, .textHeight = 42,
                                    .iconY = 20, .leftIconX = 6, .rightIconX = 170,
                                    .buttonY = 56, .buttonWidth = 40, .buttonHeight = 14,
                                    .buttonX = {{{74, 0, 0}, {52, 98, 0}, {28, 74, 120}}}};
constexpr AlertGeometry kSecondShort{.width = 190, .height = 60,
                                     .textX = 24, .textY = 6, .textWidth = 140, .textHeight = 26,
                                     .iconY = 12, .leftIconX = 6, .rightIconX = 170,
                                     .buttonY = 42, .buttonWidth = 40, .buttonHeight = 14,
                                     .buttonX = {{{74, 0, 0}, {52, 98, 0}, {28, 74, 120}}}};

// Any generation other than First takes the second-generation sizes.
const AlertGeometry& GeometryOf(AlertFamily family, DialogGeneration generation) {
  if (generation == DialogGeneration::First) return family == AlertFamily::Tall ? kFirstTall : kFirstShort;
  return family == AlertFamily::Tall ? kSecondTall : kSecondShort;
}

// pattern holds %s for the name, or the older shell's suffix; labels and defaultButton are copied
// into the AlertRequest as they stand.
struct FileMessageShape {
  std::string_view pattern;
  AlertFamily family;
  std::array<int, 3> labels;
  int defaultButton;
};

// Indexed by FileMessageKind. Kinds 0 and 1 share a text and differ only in their button, and kind
// 5 defaults to its second button, "&Abbruch".
constexpr std::array<FileMessageShape, 9> kFileMessages{{
    {"Die Datei\n%s\nist nicht vorhanden.", AlertFamily::Short, {kLabelCancel, 0, 0}, 1},
    {"Die Datei\n%s\nist nicht vorhanden.", AlertFamily::Short, {kLabelContinue, 0, 0}, 1},
    {"Die Datei\n%s\nist bereits vorhanden.", AlertFamily::Short, {kLabelContinue, kLabelCancel, 0}, 1},
    {"Die Datei\n%s\nist fehlerhaft.", AlertFamily::Short, {kLabelCancel, 0, 0}, 1},
    {"Die Datei\n%s\nist nicht erstellbar.", AlertFamily::Short, {kLabelCancel, 0, 0}, 1},
    {"Die Datei\n%s\nwurde nicht gefunden.", AlertFamily::Short, {kLabelRetry, kLabelCancel, 0}, 2},
    {"Die Datei\n%s\nist fehlerhaft\noder\nSpeicher reicht nicht.", AlertFamily::Tall, {kLabelCancel, 0, 0}, 1},
    {"Die Datei\n%s\nhat keine gültige Kennung.", AlertFamily::Short, {kLabelCancel, 0, 0}, 1},
    {"Schreibfehler in der Datei\n%s\n\nDiskette/Festplatte voll?", AlertFamily::Tall, {kLabelCancel, 0, 0}, 1},
}};

// The older shell words its messages "Die Datei\n\"NAME" and a suffix.
constexpr std::array<FileMessageShape, 9> kOlderFileMessages{{
    {"\nist nicht vorhanden.", AlertFamily::Short, {kLabelCancel, 0, 0}, 1},
    {"\nist nicht vorhanden.", AlertFamily::Short, {kLabelContinue, 0, 0}, 1},
    {"\nist bereits vorhanden.", AlertFamily::Short, {kLabelContinue, kLabelCancel, 0}, 1},
    {"\nist fehlerhaft.", AlertFamily::Short, {kLabelCancel, 0, 0}, 1},
    {"\nist nicht erstellbar.", AlertFamily::Short, {kLabelCancel, 0, 0}, 1},
    {"\nwurde nicht gefunden.", AlertFamily::Short, {kLabelRetry, kLabelCancel, 0}, 2},
    {"\nist fehlerhaft\noder\nSpeicher reicht nicht.", AlertFamily::Tall, {kLabelCancel, 0, 0}, 1},
    {"\nwurde verändert.\n\nDatei sichern?", AlertFamily::Tall, {kLabelYes, kLabelNo, kLabelCancel}, 2},
    {"\nkann nicht geladen werden.", AlertFamily::Short, {kLabelIgnore, kLabelCancel, 0}, 1},
}};

// The procedure keeps a reference to request, which stays valid for the whole RunDialog call.
// kDialogNotCreated is passed back unchanged.
int RunAlertOnce(ShellUi& ui, const ConverterProfile& profile, AlertFamily family, const AlertRequest& request) {
  const AlertControls controls = profile.Variant().alertControls;
  DialogTemplate dialog = AlertTemplate(family, request.ButtonCount(), profile.dialogGeneration, controls);
  dialog.owner = request.owner;
  AlertBoxProcedure procedure(request, controls);
  return ui.RunDialog(dialog, procedure);
}

}  // namespace

// Label 0, which marks an unused slot, also gives an empty view.
std::string_view ButtonLabel(int number) {
  if (number < 1 || number > static_cast<int>(kButtonLabels.size())) return {};
  return kButtonLabels[static_cast<std::size_t>(number - 1)];
}

// Only the last used slot counts, so labels {2, 0, 3} give three buttons.
int AlertRequest::ButtonCount() const {
  if (labels[2] != 0) return 3;
  if (labels[1] != 0) return 2;
  return 1;
}

// Tall boxes are numbered 1..3 and short ones 4..6; a short box with two buttons is "ALERTBOX5".
std::string AlertDialogName(AlertFamily family, int buttonCount) {
  const int number = (family == AlertFamily::Tall ? 0 : 3) + buttonCount;
  return "ALERTBOX" + number_text::DecimalText(number);
}

DialogTemplate AlertTemplate(AlertFamily family, int buttonCount, DialogGeneration generation,
                             AlertControls controls) {
  const AlertGeometry& g = GeometryOf(family, generation);
  DialogTemplate dialog;
  dialog.name = AlertDialogName(family, buttonCount);
  // The first generation has a captioned frame titled "Meldung"; the second has a thin border and
  // no caption.
  if (generation == DialogGeneration::First) {
    dialog.caption = "Meldung";
    dialog.frame = DialogFrame::Caption;
  } else {
    dialog.frame = DialogFrame::ThinBorder;
  }
  dialog.width = g.width;
  dialog.height = g.height;
  // Both icons are always placed, the exclamation on the right and the question on the left. The
  // text and the buttons start empty until Initialise fills them.
  dialog.controls.push_back({0, ControlKind::Icon, "IDI_EXCLAIM", g.rightIconX, g.iconY, 16, 16});
  dialog.controls.push_back({0, ControlKind::Icon, "IDI_QUEST", g.leftIconX, g.iconY, 16, 16});
  dialog.controls.push_back(
      {controls.text, ControlKind::CenteredText, "", g.textX, g.textY, g.textWidth, g.textHeight});
  for (int i = 0; i < buttonCount; ++i) {
    const int x = g.buttonX[static_cast<std::size_t>(buttonCount - 1)][static_cast<std::size_t>(i)];
    // Button ids run on from firstButton, so with kShellAlertControls they are 551, 552 and 553.
    dialog.controls.push_back(
        {controls.firstButton + i, ControlKind::PushButton, "", x, g.buttonY, g.buttonWidth, g.buttonHeight});
  }
  return dialog;
}

void AlertBoxProcedure::Initialise(DialogControls& controls) {
  for (int i = 0; i < 3; ++i) {
    const int label = request_.labels[static_cast<std::size_t>(i)];
    // Button 1 is always set, even to the empty label 0; buttons 2 and 3 are set only when used.
    if (i == 0 || label != 0) controls.SetText(controls_.firstButton + i, ButtonLabel(label));
  }
  controls.SetText(controls_.text, request_.text);
  const int chosen = request_.defaultButton;
  // A default is set only for button 1, or for button 2 or 3 when that slot has a label; any other
  // value sets none.
  if (chosen == 1 || (chosen >= 2 && chosen <= 3 && request_.labels[static_cast<std::size_t>(chosen - 1)] != 0))
    controls.SetDefaultButton(controls_.firstButton + chosen - 1);
}

void AlertBoxProcedure::Command(DialogControls& controls, int control) {
  // Maps the control back to a slot 0..2 and ignores any other control. Pressing 552 with labels
  // {6, 2, 0} closes the box with 2.
  const int button = control - controls_.firstButton;
  if (button < 0 || button > 2) return;
  controls.Close(request_.labels[static_cast<std::size_t>(button)]);
}

void AlertBoxProcedure::Cancel(DialogControls& controls) {
  // Without a button labelled kLabelCancel, escape leaves the box open.
  for (int label : request_.labels)
    if (label == kLabelCancel) {
      controls.Close(kLabelCancel);
      return;
    }
}

int RunAlert(ShellUi& ui, const ConverterProfile& profile, AlertFamily family, const AlertRequest& request) {
  const int result = RunAlertOnce(ui, profile, family, request);
  if (result != kDialogNotCreated) return result;
  // The replacement is a short box with a single "&Abbruch". Its own result is discarded, and if
  // it also fails, nothing more is shown.
  if (profile.Variant().reportsDialogsNotCreated) {
    const AlertRequest outOfMemory{std::string(kOutOfMemoryText), {kLabelCancel, 0, 0}, 1};
    RunAlertOnce(ui, profile, AlertFamily::Short, outOfMemory);
  }
  return 0;
}

std::optional<FileMessage> MakeFileMessage(std::string_view path, int kind, MessageStyle style) {
  // Both tables hold nine entries, so one bound serves both styles.
  if (kind < 0 || kind >= static_cast<int>(kFileMessages.size())) return std::nullopt;
  // The name part of the path is taken in upper case before DisplayName formats it.
  const std::string name = DisplayName(FileNamePart(path, NameCase::Upper));
  if (style == MessageStyle::OlderShell) {
    const FileMessageShape& shape = kOlderFileMessages[static_cast<std::size_t>(kind)];
    // The quotation mark goes before the name, and the table's suffix follows it directly.
    return FileMessage{shape.family,
                       {"Die Datei\n\"" + name + std::string(shape.pattern), shape.labels, shape.defaultButton}};
  }
  const FileMessageShape& shape = kFileMessages[static_cast<std::size_t>(kind)];
  // FormatText puts the name in place of the pattern's %s.
  return FileMessage{shape.family, {FormatText(shape.pattern, {name}), shape.labels, shape.defaultButton}};
}

}  // namespace kw
