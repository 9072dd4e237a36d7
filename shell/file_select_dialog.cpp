/*
 * Builds the file selection dialog and runs its procedure, which browses folders, filters files
 * and completes the typed name into a path. The procedure works on its own FileSelectState:
 * Initialise seeds the current folder, the standard folder and the name from it; Refresh and
 * ChangeFolder refill the lists from browseFolder_; and Confirm writes the chosen path and the
 * list positions back into it. RunFileSelect hands that state to the caller only when the dialog
 * ends with OK. The lists show names through ReadableName, while fileRows_, folderRows_ and
 * placeRows_ keep the raw bytes at the same indices, so a selected row is used by its bytes.
 * Control numbers and variant behaviour come from the profile's FileSelectStyle.
 */
#include "shell/file_select_dialog.h"

#include "formats/file_access.h"
#include "shell/display_name.h"
#include "shell/file_info_dialog.h"
#include "shell/folder_listing.h"
#include "shell/name_completion.h"
#include "shell/path_routines.h"
#include "shell/shell.h"
#include "shell/shell_variant.h"

namespace kw {

using namespace file_select;

namespace {

// When a folder cannot be listed the dialog starts over at the root.
constexpr const char* kFallbackFolder = "/";

// Only the measures that differ between the two generations; the rest of the table is fixed.
struct FileSelectGeometry {
  int width, height;
  int displayWidth;
  int givenFilterX, allFilterX;
  int iconX, iconY;
  int buttonY0, buttonStep, buttonHeight;
};

// In kFirst the buttons start at y 66 and step 16, so the fifth, "&Abbruch", sits at 66 + 4 × 16 =
// 130 and ends at 142, inside the height of 146.
constexpr FileSelectGeometry kFirst{232, 146, 200, 118, 158, 202, 32, 66, 16, 12};
constexpr FileSelectGeometry kSecond{234, 148, 198, 116, 156, 200, 24, 56, 18, 14};

// Scrolls a list so that row `top` is the first visible one, but only when
// the list has more rows than it shows and the row still fits.
void RestoreTopRow(DialogControls& controls, int list, std::size_t rows, int visibleRows, int top) {
  const auto visible = static_cast<std::size_t>(visibleRows);
  // With 20 rows and 10 visible, a top from 0 to 10 is applied and 11 is ignored. With 10 rows or
  // fewer nothing scrolls. The subtraction is only reached when rows exceeds visible, so it cannot
  // wrap.
  if (rows > visible && top >= 0 && static_cast<std::size_t>(top) <= rows - visible) controls.SetTopRow(list, top);
}

// Fills a list with names shown readable; `rows` keeps them by their bytes.
void ShowRows(DialogControls& controls, int list, std::vector<std::string>& rows, std::vector<std::string> names) {
  // `rows` takes the raw names, and `shown` keeps the same order, so a list index maps straight
  // back to its bytes.
  rows = std::move(names);
  std::vector<std::string> shown;
  shown.reserve(rows.size());
  for (const std::string& row : rows) shown.push_back(ReadableName(row));
  controls.SetListEntries(list, shown);
}

}  // namespace

DialogTemplate FileSelectTemplate(DialogGeneration generation) {
  // Any generation other than First uses kSecond.
  const FileSelectGeometry& g = generation == DialogGeneration::First ? kFirst : kSecond;
  DialogTemplate dialog;
  dialog.name = "FILESELECT";
  dialog.caption = "Dateiauswahlfenster";
  dialog.width = g.width;
  dialog.height = g.height;
  // No control starts a group, so both filter radio buttons form one exclusive group.
  dialog.controls = {
      {0, ControlKind::RightText, "Pfad :", 2, 6, 24, 10},
      {kFolderDisplay, ControlKind::Text, "", 30, 6, g.displayWidth, 10},
      {kNameField, ControlKind::Edit, "", 6, 22, 74, 12},
      {0, ControlKind::RightText, "Endung:", 82, 24, 30, 10},
      {kGivenFilter, ControlKind::RadioButton, "", g.givenFilterX, 22, 38, 12},
      {kAllFilter, ControlKind::RadioButton, "*.*", g.allFilterX, 22, 22, 12},
      {kFileList, ControlKind::ListBox, "", 6, 38, 74, 105},
      {kFolderList, ControlKind::ListBox, "", 86, 38, 64, 105},
      {kPlaceList, ControlKind::ListBox, "", 156, 38, 26, 105},
      {0, ControlKind::Icon, "IDI_DISKETTE", g.iconX, g.iconY, 16, 16},
      {kOk, ControlKind::DefaultPushButton, "&OK", 188, g.buttonY0, 40, g.buttonHeight},
      {kInfo, ControlKind::PushButton, "&Info...", 188, g.buttonY0 + g.buttonStep, 40, g.buttonHeight},
      {kStandard, ControlKind::PushButton, "&Standard", 188, g.buttonY0 + 2 * g.buttonStep, 40, g.buttonHeight},
      {kCurrent, ControlKind::PushButton, "A&ktuell", 188, g.buttonY0 + 3 * g.buttonStep, 40, g.buttonHeight},
      {kCancel, ControlKind::PushButton, "&Abbruch", 188, g.buttonY0 + 4 * g.buttonStep, 40, g.buttonHeight},
  };
  return dialog;
}

DialogTemplate OlderShellFileSelectTemplate() {
  // This table takes its numbers from kOlderShellFileSelect itself, not from the profile, and sets
  // no caption; Initialise sets the caption anyway.
  const FileSelectStyle& ids = kOlderShellFileSelect;
  DialogTemplate dialog;
  dialog.name = "FILESELECT";
  dialog.width = 188;
  dialog.height = 134;
  dialog.controls = {
      {0, ControlKind::Text, "Pfad:", 6, 6, 22, 10},
      {ids.folderDisplay, ControlKind::Text, "", 30, 6, 152, 10},
      {ids.nameField, ControlKind::Edit, "", 6, 20, 84, 12},
      {ids.fileList, ControlKind::ListBox, "", 6, 36, 84, 92},
      {ids.folderList, ControlKind::ListBox, "", 96, 36, 44, 76},
      {0, ControlKind::GroupBox, "Endung", 146, 18, 38, 36},
      {ids.givenFilter, ControlKind::RadioButton, "", 150, 28, 32, 10},
      {ids.allFilter, ControlKind::RadioButton, "*.*", 150, 40, 32, 10},
      {0, ControlKind::Icon, "IDI_DISKETTE", 100, 116, 16, 16},
      {ids.ok, ControlKind::DefaultPushButton, "&OK", 146, 58, 38, 12},
      {ids.info, ControlKind::PushButton, "&Info...", 146, 86, 38, 12},
      {ids.standard, ControlKind::PushButton, "S&tandard", 146, 100, 38, 12},
      {ids.current, ControlKind::PushButton, "A&ktuell", 146, 114, 38, 12},
      {ids.cancel, ControlKind::PushButton, "&Abbruch", 146, 72, 38, 12},
  };
  return dialog;
}

std::string OkLabel(FileDialogMode mode) {
  switch (mode) {
    case FileDialogMode::ExistingFile: return "&Laden";
    case FileDialogMode::NewFile: return "&Sichern";
    case FileDialogMode::Folder: break;
  }
  // Folder mode keeps the plain "&OK".
  return "&OK";
}

FileSelectProcedure::FileSelectProcedure(Shell& shell, FileDialogMode mode, std::string_view caption,
                                         std::string_view filter, const FileSelectState& record,
                                         std::chrono::milliseconds doubleClickInterval)
    : shell_(shell),
      ids_(shell.Profile().Variant().fileSelect),
      mode_(mode),
      caption_(caption),
      givenFilter_(filter),
      currentFilter_(filter),
      working_(record),
      doubleClickInterval_(doubleClickInterval) {}

void FileSelectProcedure::Initialise(DialogControls& controls) {
  controls.SetCaption(caption_);
  // The Standard button returns to this folder for the rest of the dialog.
  standardFolder_ = working_.standardFolder;
  const SplitResult chosen = SplitPath(working_.chosenPath);
  // A chosen path without a folder part starts in the standard folder.
  currentFolder_ = chosen.folder.empty() ? standardFolder_ : chosen.folder;
  nameText_ = chosen.name;
  // Only variants with okLabelByMode rename OK after the mode.
  if (ids_.okLabelByMode) controls.SetText(ids_.ok, OkLabel(mode_));
  controls.SetText(ids_.givenFilter, givenFilter_);
  // currentFilter_ already equals the given filter, so the given button starts checked.
  controls.SetChecked(ids_.givenFilter, true);
  controls.SetChecked(ids_.allFilter, false);
  // Restore scrolls the lists to the positions stored at the last OK.
  Refresh(controls, currentFolder_, Positions::Restore);
  FocusName(controls);
}

void FileSelectProcedure::Refresh(DialogControls& controls, const std::string& folder, Positions positions) {
  // The trailing separator lets names be appended directly, as in `browseFolder_ + name` and `+=
  // target`.
  browseFolder_ = WithTrailingSeparator(folder);
  std::optional<std::vector<std::string>> places = ListPlaceEntries(browseFolder_);
  std::optional<std::vector<std::string>> folders = ListFolderEntries(browseFolder_);
  // If either listing fails, the dialog starts over at the root. If that fails too, value_or shows
  // empty lists.
  if (!places || !folders) {
    browseFolder_ = kFallbackFolder;
    places = ListPlaceEntries(browseFolder_);
    folders = ListFolderEntries(browseFolder_);
  }
  // Files are listed after any fallback, so they match the folder displayed.
  const std::vector<std::string> files = ListFileEntries(browseFolder_, currentFilter_);
  const std::size_t folderRows =
      ShowLists(controls, folders.value_or(std::vector<std::string>{}), places.value_or(std::vector<std::string>{}),
                files);

  if (positions == Positions::Restore) {
    RestoreTopRow(controls, ids_.fileList, files.size(), kVisibleRows, working_.fileListTop);
    // folderRows includes places when the variant merges them. Nothing is restored when even the
    // root could not be listed.
    if (folders) RestoreTopRow(controls, ids_.folderList, folderRows, ids_.folderVisibleRows, working_.folderListTop);
  }
  // This also resets fieldName_ to the raw name behind the field.
  ShowName(controls, nameText_);
}

std::size_t FileSelectProcedure::ShowLists(DialogControls& controls, std::vector<std::string> folders,
                                           const std::vector<std::string>& places,
                                           const std::vector<std::string>& files) {
  if (ids_.foldersAndPlacesInOneList) {
    // Places follow the folders, so the returned count covers both.
    folders.insert(folders.end(), places.begin(), places.end());
  } else {
    ShowRows(controls, ids_.placeList, placeRows_, places);
  }
  // The count is taken before `folders` is moved away.
  const std::size_t folderRows = folders.size();
  ShowRows(controls, ids_.folderList, folderRows_, std::move(folders));
  ShowRows(controls, ids_.fileList, fileRows_, files);
  controls.SetText(ids_.folderDisplay, ReadableName(browseFolder_));
  return folderRows;
}

std::optional<std::size_t> FileSelectProcedure::ListAgain(DialogControls& controls) {
  // Unlike Refresh, there is no fallback: on failure nothing is shown anew and nullopt tells the
  // caller the lists are unchanged.
  std::optional<std::vector<std::string>> folders = ListFolderEntries(browseFolder_);
  const std::optional<std::vector<std::string>> places = ListPlaceEntries(browseFolder_);
  if (!folders || !places) return std::nullopt;
  return ShowLists(controls, std::move(*folders), *places, ListFileEntries(browseFolder_, currentFilter_));
}

void FileSelectProcedure::ChangeFolder(DialogControls& controls, const std::string& entry) {
  // An empty entry means no row was selected.
  if (entry.empty()) return;
  const std::string previous = browseFolder_;
  const std::string target = EntryTarget(entry);
  // A parent entry goes up, a place entry replaces the whole folder, and any other entry is
  // appended to the current folder.
  if (IsParentTarget(target))
    browseFolder_ = ParentFolder(browseFolder_);
  else if (IsPlaceEntry(entry))
    browseFolder_ = target;
  else
    browseFolder_ += target;
  // A folder that cannot be read is not entered: the lists keep showing the
  // folder the user came from.
  std::optional<std::size_t> folderRows = ListAgain(controls);
  if (!folderRows) {
    browseFolder_ = previous;
    // If the previous folder cannot be listed either, folderRows stays empty and the lists keep
    // what they showed.
    folderRows = ListAgain(controls);
  }
  // The time is stamped even when the folder was not entered; EntersFolder uses it to swallow the
  // second click of a double click.
  folderChangedAt_ = std::chrono::steady_clock::now();
  // The older shell scrolls its folder and drive list, now filled anew, to
  // the position stored at the last OK.
  if (folderRows && ids_.restoresFolderListOnFolderChange)
    RestoreTopRow(controls, ids_.folderList, *folderRows, ids_.folderVisibleRows, working_.folderListTop);
}

void FileSelectProcedure::SetFilter(DialogControls& controls, int button) {
  currentFilter_ = button == ids_.allFilter ? "*.*" : givenFilter_;
  controls.SetChecked(ids_.givenFilter, button == ids_.givenFilter);
  controls.SetChecked(ids_.allFilter, button == ids_.allFilter);
  // A folder that cannot be listed leaves the lists as they were; the radio buttons show the new
  // filter.
  ListAgain(controls);
}

void FileSelectProcedure::FocusName(DialogControls& controls) {
  // The whole text is selected before the focus arrives, so typing replaces the name.
  controls.SelectAllText(ids_.nameField);
  controls.SetFocus(ids_.nameField);
}

void FileSelectProcedure::Command(DialogControls& controls, int control) {
  if (control == ids_.ok) {
    Confirm(controls);
    return;
  }
  if (control == ids_.cancel) {
    Cancel(controls);
    return;
  }
  // Unknown controls return without moving the focus.
  if (control == ids_.info)
    ShowInfo(controls);
  else if (control == ids_.standard)
    Refresh(controls, standardFolder_, Positions::Keep);
  else if (control == ids_.current)
    Refresh(controls, currentFolder_, Positions::Restore);
  else if (control == ids_.givenFilter || control == ids_.allFilter)
    SetFilter(controls, control);
  else
    return;
  FocusName(controls);
}

void FileSelectProcedure::Notify(DialogControls& controls, int control, ListNotification notification) {
  using enum ListNotification;
  const bool fileList = control == ids_.fileList;
  // Notifications from other controls are ignored.
  if (!fileList && control != ids_.folderList && control != ids_.placeList) return;
  const std::string row = SelectedRow(controls, control);
  // Enter on a file, or in a list without a selected row, accepts the
  // dialog as OK does.
  if ((fileList && notification == DoubleClicked) || (notification == EnterPressed && (fileList || row.empty()))) {
    Confirm(controls);
    return;
  }
  if (fileList) {
    // Each click or keyboard move in the file list copies the raw name into the field.
    nameText_ = row;
    ShowName(controls, nameText_);
    // The keyboard stays in the list to move on.
    if (notification == SelectionMoved) return;
  } else {
    if (!EntersFolder(controls, control, notification)) return;
    ChangeFolder(controls, row);
  }
  FocusName(controls);
}

bool FileSelectProcedure::EntersFolder(DialogControls& controls, int control, ListNotification notification) const {
  using enum ListNotification;
  // Enter always enters a folder.
  if (notification == EnterPressed) return true;
  // In the legacy programs and in the older shell a single click already
  // enters the folder; their double click, arriving after that, changes
  // nothing more, so the lists always show the folder that is chosen.
  if (!shell_.Profile().folderListFollowsSelection) return notification == DoubleClicked;
  if (notification != SelectionChanged) return false;
  // The second click of a double click lands on the list of the folder the
  // first one entered; it neither enters the folder it hits nor leaves it
  // selected.
  if (folderChangedAt_ && std::chrono::steady_clock::now() - *folderChangedAt_ < doubleClickInterval_) {
    controls.SetSelectedIndex(control, -1);
    return false;
  }
  return true;
}

std::string FileSelectProcedure::SelectedRow(const DialogControls& controls, int control) const {
  const std::vector<std::string>& rows =
      control == ids_.fileList ? fileRows_ : (control == ids_.folderList ? folderRows_ : placeRows_);
  const int selected = controls.SelectedIndex(control);
  // Both -1 and an index past the rows give "", which ChangeFolder ignores and Notify treats as no
  // selection.
  if (selected < 0 || static_cast<std::size_t>(selected) >= rows.size()) return {};
  return rows[static_cast<std::size_t>(selected)];
}

void FileSelectProcedure::ShowName(DialogControls& controls, const std::string& name) {
  // fieldName_ remembers the raw bytes behind the text shown.
  fieldName_ = name;
  controls.SetText(ids_.nameField, ReadableName(name));
}

std::string FileSelectProcedure::FieldName(const DialogControls& controls) const {
  std::string typed = controls.Text(ids_.nameField);
  // While the field still shows the readable form of fieldName_, its original bytes are used. For
  // example, "Pl\xE4ne" is shown as "Pläne", and if left unedited the name keeps its byte \xE4. An
  // edited field returns the typed UTF-8.
  return typed == ReadableName(fieldName_) ? fieldName_ : typed;
}

// The older shell completes the name in folder mode too (where its filter is
// "*.*", so the name stays as typed).
FileDialogMode FileSelectProcedure::CompletionMode() const {
  // Otherwise folder mode reaches CompleteName as Folder.
  if (mode_ == FileDialogMode::Folder && ids_.completesNameInFolderMode) return FileDialogMode::ExistingFile;
  return mode_;
}

void FileSelectProcedure::Confirm(DialogControls& controls) {
  const std::string name = CompleteName(FieldName(controls), currentFilter_, CompletionMode(), browseFolder_);
  // The completed name is shown before any message.
  ShowName(controls, name);
  const std::string path = browseFolder_ + name;
  working_.chosenPath = path;
  // The path and positions are stored even when a check below keeps the dialog open.
  working_.folderListTop = static_cast<std::int16_t>(controls.TopRow(ids_.folderList));
  working_.fileListTop = static_cast<std::int16_t>(controls.TopRow(ids_.fileList));

  if (mode_ == FileDialogMode::ExistingFile && !FileExists(path)) {
    shell_.ShowFileMessage(path, kFileMissing);
    FocusName(controls);
    return;
  }
  // Overwriting an existing file goes ahead only when the message returns kLabelContinue.
  if (mode_ == FileDialogMode::NewFile && FileExists(path) &&
      shell_.ShowFileMessage(path, kFileExists) != kLabelContinue) {
    FocusName(controls);
    return;
  }
  // Folder mode closes without checking the path.
  controls.Close(ids_.ok);
}

void FileSelectProcedure::ShowInfo(DialogControls& controls) {
  // Unlike CompletionMode, Info completes as an existing file in folder mode for every variant.
  const FileDialogMode completion = mode_ == FileDialogMode::Folder ? FileDialogMode::ExistingFile : mode_;
  const std::string name = CompleteName(FieldName(controls), currentFilter_, completion, browseFolder_);
  ShowName(controls, name);
  if (ids_.plainInfo)
    ShowPlainFileInfo(shell_, browseFolder_ + name, name);
  else
    ShowFileInfo(shell_, browseFolder_ + name, name);
}

// Any result other than the OK id counts as cancelled in RunFileSelect.
void FileSelectProcedure::Cancel(DialogControls& controls) { controls.Close(ids_.cancel); }

bool RunFileSelect(Shell& shell, FileDialogMode mode, std::string_view caption, FileSelectState& record,
                   std::string_view filter) {
  FileSelectProcedure procedure(shell, mode, caption, filter, record, shell.Ui().DoubleClickInterval());
  const ConverterProfile& profile = shell.Profile();
  const ShellVariant& variant = profile.Variant();
  const int result = shell.Ui().RunDialog(variant.fileSelectTemplate(profile.dialogGeneration), procedure);
  if (result == kDialogNotCreated) {
    // The older shell reports nothing; the command ends as cancelled.
    if (variant.reportsDialogsNotCreated) shell.ShowOutOfMemory();
    return false;
  }
  // Only OK hands the working state back; otherwise `record` keeps its earlier contents.
  if (result != variant.fileSelect.ok) return false;
  record = procedure.WorkingCopy();
  return true;
}

}  // namespace kw
