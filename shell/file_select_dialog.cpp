#include "shell/file_select_dialog.h"

#include "formats/file_access.h"
#include "shell/file_info_dialog.h"
#include "shell/folder_listing.h"
#include "shell/name_completion.h"
#include "shell/path_routines.h"
#include "shell/shell.h"

namespace kw {

using namespace file_select;

namespace {

// When a folder cannot be listed the dialog starts over at the root.
constexpr const char* kFallbackFolder = "/";

struct FileSelectGeometry {
  int width, height;
  int displayWidth;
  int givenFilterX, allFilterX;
  int iconX, iconY;
  int buttonY0, buttonStep, buttonHeight;
};

constexpr FileSelectGeometry kFirst{232, 146, 200, 118, 158, 202, 32, 66, 16, 12};
constexpr FileSelectGeometry kSecond{234, 148, 198, 116, 156, 200, 24, 56, 18, 14};

}  // namespace

DialogTemplate FileSelectTemplate(DialogGeneration generation) {
  const FileSelectGeometry& g = generation == DialogGeneration::First ? kFirst : kSecond;
  DialogTemplate dialog;
  dialog.name = "FILESELECT";
  dialog.caption = "Dateiauswahlfenster";
  dialog.width = g.width;
  dialog.height = g.height;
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

FileSelectProcedure::FileSelectProcedure(Shell& shell, FileDialogMode mode, std::string_view caption,
                                         std::string_view filter, const FileSelectState& record)
    : shell_(shell), mode_(mode), caption_(caption), givenFilter_(filter), currentFilter_(filter), working_(record) {}

void FileSelectProcedure::Initialise(DialogControls& controls) {
  controls.SetCaption(caption_);
  standardFolder_ = working_.standardFolder;
  const SplitResult chosen = SplitPath(working_.chosenPath);
  currentFolder_ = chosen.folder.empty() ? standardFolder_ : chosen.folder;
  nameText_ = chosen.name;
  controls.SetText(kGivenFilter, givenFilter_);
  controls.SetChecked(kGivenFilter, true);
  controls.SetChecked(kAllFilter, false);
  Refresh(controls, currentFolder_, Positions::Restore);
  FocusName(controls);
}

void FileSelectProcedure::Refresh(DialogControls& controls, const std::string& folder, Positions positions) {
  browseFolder_ = WithTrailingSeparator(folder);
  std::optional<std::vector<std::string>> places = ListPlaceEntries(browseFolder_);
  std::optional<std::vector<std::string>> folders = ListFolderEntries(browseFolder_);
  if (!places || !folders) {
    browseFolder_ = kFallbackFolder;
    places = ListPlaceEntries(browseFolder_);
    folders = ListFolderEntries(browseFolder_);
  }
  const std::vector<std::string> files = ListFileEntries(browseFolder_, currentFilter_);
  controls.SetListEntries(kPlaceList, places.value_or(std::vector<std::string>{}));
  controls.SetListEntries(kFolderList, folders.value_or(std::vector<std::string>{}));
  controls.SetListEntries(kFileList, files);
  controls.SetText(kFolderDisplay, browseFolder_);

  if (positions == Positions::Restore) {
    auto restore = [&](int list, std::size_t rows, int top) {
      if (rows > kVisibleRows && top >= 0 && static_cast<std::size_t>(top) <= rows - kVisibleRows)
        controls.SetTopRow(list, top);
    };
    restore(kFileList, files.size(), working_.fileListTop);
    if (folders) restore(kFolderList, folders->size(), working_.folderListTop);
  }
  controls.SetText(kNameField, nameText_);
}

bool FileSelectProcedure::ListAgain(DialogControls& controls) {
  const std::optional<std::vector<std::string>> folders = ListFolderEntries(browseFolder_);
  const std::optional<std::vector<std::string>> places = ListPlaceEntries(browseFolder_);
  if (!folders || !places) return false;
  controls.SetListEntries(kFileList, ListFileEntries(browseFolder_, currentFilter_));
  controls.SetListEntries(kFolderList, *folders);
  controls.SetListEntries(kPlaceList, *places);
  controls.SetText(kFolderDisplay, browseFolder_);
  return true;
}

void FileSelectProcedure::ChangeFolder(DialogControls& controls, const std::string& entry) {
  if (entry.empty()) return;
  const std::string previous = browseFolder_;
  const std::string target = EntryTarget(entry);
  if (IsParentTarget(target))
    browseFolder_ = ParentFolder(browseFolder_);
  else if (IsPlaceEntry(entry))
    browseFolder_ = target;
  else
    browseFolder_ += target;
  // A folder that cannot be read is not entered: the lists keep showing the
  // folder the user came from.
  if (!ListAgain(controls)) {
    browseFolder_ = previous;
    ListAgain(controls);
  }
}

void FileSelectProcedure::SetFilter(DialogControls& controls, int button) {
  currentFilter_ = button == kAllFilter ? "*.*" : givenFilter_;
  controls.SetChecked(kGivenFilter, button == kGivenFilter);
  controls.SetChecked(kAllFilter, button == kAllFilter);
  ListAgain(controls);
}

void FileSelectProcedure::FocusName(DialogControls& controls) {
  controls.SelectAllText(kNameField);
  controls.SetFocus(kNameField);
}

void FileSelectProcedure::Command(DialogControls& controls, int control) {
  switch (control) {
    case kOk: Confirm(controls); return;
    case kCancel: Cancel(controls); return;
    case kInfo: ShowInfo(controls); break;
    case kStandard: Refresh(controls, standardFolder_, Positions::Keep); break;
    case kCurrent: Refresh(controls, currentFolder_, Positions::Restore); break;
    case kGivenFilter:
    case kAllFilter: SetFilter(controls, control); break;
    default: return;
  }
  FocusName(controls);
}

void FileSelectProcedure::Notify(DialogControls& controls, int control, ListNotification notification) {
  const bool doubleClick = notification == ListNotification::DoubleClicked;
  if (control == kFileList) {
    if (doubleClick) {
      Confirm(controls);
      return;
    }
    nameText_ = controls.SelectedText(kFileList);
    controls.SetText(kNameField, nameText_);
  } else if (control == kFolderList || control == kPlaceList) {
    // In the legacy programs a single click already enters the folder; their
    // double click, arriving after that, changes nothing more.
    const bool followsSelection = shell_.Profile().folderListFollowsSelection;
    if (doubleClick == followsSelection) return;
    ChangeFolder(controls, controls.SelectedText(control));
  } else {
    return;
  }
  FocusName(controls);
}

void FileSelectProcedure::Confirm(DialogControls& controls) {
  const std::string name = CompleteName(controls.Text(kNameField), currentFilter_, mode_, browseFolder_);
  controls.SetText(kNameField, name);
  const std::string path = browseFolder_ + name;
  working_.chosenPath = path;
  working_.folderListTop = static_cast<std::int16_t>(controls.TopRow(kFolderList));
  working_.fileListTop = static_cast<std::int16_t>(controls.TopRow(kFileList));

  if (mode_ == FileDialogMode::ExistingFile && !FileExists(path)) {
    shell_.ShowFileMessage(path, kFileMissing);
    FocusName(controls);
    return;
  }
  if (mode_ == FileDialogMode::NewFile && FileExists(path) &&
      shell_.ShowFileMessage(path, kFileExists) != kLabelContinue) {
    FocusName(controls);
    return;
  }
  controls.Close(kOk);
}

void FileSelectProcedure::ShowInfo(DialogControls& controls) {
  const FileDialogMode completion = mode_ == FileDialogMode::Folder ? FileDialogMode::ExistingFile : mode_;
  const std::string name = CompleteName(controls.Text(kNameField), currentFilter_, completion, browseFolder_);
  controls.SetText(kNameField, name);
  ShowFileInfo(shell_, browseFolder_ + name, name);
}

void FileSelectProcedure::Cancel(DialogControls& controls) { controls.Close(kCancel); }

bool RunFileSelect(Shell& shell, FileDialogMode mode, std::string_view caption, FileSelectState& record,
                   std::string_view filter) {
  FileSelectProcedure procedure(shell, mode, caption, filter, record);
  const int result = shell.Ui().RunDialog(FileSelectTemplate(shell.Profile().dialogGeneration), procedure);
  if (result == kDialogNotCreated) {
    shell.ShowOutOfMemory();
    return false;
  }
  if (result != kOk) return false;
  record = procedure.WorkingCopy();
  return true;
}

}  // namespace kw
