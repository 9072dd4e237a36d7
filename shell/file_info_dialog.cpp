/*
 * Builds the control tables of the file information dialog and runs them with one procedure that
 * fills the value fields from a FileInformation. ReadFileInformation decides the form, and
 * ShowFileInfo picks the file-system table or the document table to match it. The procedure writes
 * name and length into the controls its FileInfoControls names, then either date and time or the
 * six texts and the comment. The older shell's path reuses the file-system layout under its own
 * control numbers and reports no failure.
 */
#include "shell/file_info_dialog.h"

#include "shell/display_name.h"
#include "shell/shell.h"

namespace kw {

using namespace file_info;

namespace {

// The file-system form: four labelled rows and "&OK".
DialogTemplate FileSystemInfoTemplate(int height, int buttonHeight, FileInfoControls ids) {
  DialogTemplate dialog;
  dialog.name = "FILEINFO";
  dialog.caption = "Datei-Info";
  dialog.width = 180;
  dialog.height = height;
  const char* labels[] = {"Name:", "Länge:", "Datum:", "Uhrzeit:"};
  const int values[] = {ids.name, ids.length, ids.date, ids.time};
  for (int row = 0; row < 4; ++row) {
    // Labels have id 0 because the procedure never addresses them. Rows are 11 units apart, so row
    // 0 sits at y 6 and row 3 at y 39, and the button at y 54 stays below the last row.
    dialog.controls.push_back({0, ControlKind::Text, labels[row], 8, 6 + 11 * row, 36, 10});
    // The value ids come from `ids`, so one layout serves both the shell's and the older shell's
    // control numbers.
    dialog.controls.push_back({values[row], ControlKind::Text, "", 48, 6 + 11 * row, 124, 10});
  }
  dialog.controls.push_back({kOk, ControlKind::DefaultPushButton, "&OK", 70, 54, 40, buttonHeight});
  return dialog;
}

}  // namespace

DialogTemplate FileInfoTemplate(DialogGeneration generation) {
  const bool second = generation == DialogGeneration::Second;
  // The second generation is two units taller (72) and has a 14-unit button; the first has 70 and
  // 12.
  return FileSystemInfoTemplate(second ? 72 : 70, second ? 14 : 12, kShellFileInfo);
}

DialogTemplate FileInfoExtraTemplate(DialogGeneration generation) {
  const bool second = generation == DialogGeneration::Second;
  DialogTemplate dialog;
  dialog.name = "FILEINFOEXTRA";
  dialog.caption = "Datei-Info";
  dialog.width = 272;
  dialog.height = second ? 154 : 148;
  dialog.controls.push_back({0, ControlKind::Text, "Name:", 8, 6, 30, 10});
  dialog.controls.push_back({kName, ControlKind::Text, "", 40, 6, 120, 10});
  dialog.controls.push_back({0, ControlKind::Text, "Länge:", 166, 6, 28, 10});
  dialog.controls.push_back({kLength, ControlKind::Text, "", 196, 6, 70, 10});
  const struct {
    int label;
    const char* text;
  } rows[] = {{0, "Titel :"},        {0, "Thema :"},           {0, "Autor :"},
              {0, "Erstellzeit :"}, {kLastAuthorLabel, "Änderungsautor :"}, {kLastChangeLabel, "Letzte Änderung :"}};
  for (int row = 0; row < 6; ++row) {
    // Rows are 12 units apart from y 22, so the sixth sits at y 82, above the comment at y 94.
    const int y = 22 + 12 * row;
    // Only the last two labels carry ids, so Initialise can grey them in the short form.
    dialog.controls.push_back({rows[row].label, ControlKind::RightText, rows[row].text, 4, y, 72, 10});
    dialog.controls.push_back({kFirstText + row, ControlKind::Text, "", 80, y, 186, 10});
  }
  dialog.controls.push_back({0, ControlKind::RightText, "Kommentar :", 4, 94, 72, 10});
  dialog.controls.push_back({kComment, ControlKind::Text, "", 80, 94, 186, 34});
  dialog.controls.push_back({kOk, ControlKind::DefaultPushButton, "&OK", 116, second ? 134 : 130, 40, second ? 14 : 12});
  return dialog;
}

DialogTemplate OlderShellFileInfoTemplate() { return FileSystemInfoTemplate(70, 12, kOlderShellFileInfo); }

void FileInfoProcedure::Initialise(DialogControls& controls) {
  // ReadableName shows bytes that are not UTF-8 as Windows-1252.
  controls.SetText(controls_.name, ReadableName(info_.name));
  controls.SetText(controls_.length, info_.lengthText);
  // Date and time go to the numbers in controls_; the document texts use the fixed file_info
  // numbers, which only FILEINFOEXTRA has.
  if (info_.form == InfoForm::FileSystem) {
    controls.SetText(controls_.date, info_.dateText);
    controls.SetText(controls_.time, info_.timeText);
  } else {
    for (int i = 0; i < 6; ++i) controls.SetText(kFirstText + i, info_.texts[static_cast<std::size_t>(i)]);
    controls.SetText(kComment, info_.comment);
    // The short form leaves the last two texts empty, and their labels are disabled to match.
    if (info_.form == InfoForm::ShortDocument) {
      controls.SetEnabled(kLastAuthorLabel, false);
      controls.SetEnabled(kLastChangeLabel, false);
    }
  }
  controls.SetFocus(kOk);
}

void FileInfoProcedure::Command(DialogControls& controls, int control) {
  // Escape closes with kOk as well, so the dialog has no other result.
  if (control == kOk) controls.Close(kOk);
}

void FileInfoProcedure::Cancel(DialogControls& controls) { controls.Close(kOk); }

void ShowFileInfo(Shell& shell, const std::string& path, const std::string& name) {
  const std::variant<FileInformation, int> read = ReadFileInformation(path, name, shell.Profile());
  // The int alternative is the file message kind, shown instead of the dialog.
  if (const int* kind = std::get_if<int>(&read)) {
    shell.ShowFileMessage(path, *kind);
    return;
  }
  const FileInformation& info = std::get<FileInformation>(read);
  const DialogGeneration generation = shell.Profile().dialogGeneration;
  // The procedure keeps a reference to `info`, which lives in `read` until this function returns,
  // after RunDialog.
  FileInfoProcedure procedure(info);
  const DialogTemplate dialog =
      info.form == InfoForm::FileSystem ? FileInfoTemplate(generation) : FileInfoExtraTemplate(generation);
  if (shell.Ui().RunDialog(dialog, procedure) == kDialogNotCreated) shell.ShowOutOfMemory();
}

}  // namespace kw

namespace kw {

void ShowPlainFileInfo(Shell& shell, const std::string& path, const std::string& name) {
  // The older shell's program knows no file kinds, so this is the file-system form.
  const std::variant<FileInformation, int> read = ReadFileInformation(path, name, shell.Profile());
  const FileInformation* info = std::get_if<FileInformation>(&read);
  // An unreadable file shows nothing, and a dialog that was not created is not reported.
  if (info == nullptr) return;
  FileInfoProcedure procedure(*info, kOlderShellFileInfo);
  shell.Ui().RunDialog(OlderShellFileInfoTemplate(), procedure);
}

}  // namespace kw
