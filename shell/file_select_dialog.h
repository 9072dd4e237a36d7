// FILESELECT, the shell's own file dialog: chooses an existing file (mode 0),
// names a file to create (mode 1) or chooses a folder (mode 2), browsing with
// a file list, a folder list and a list of places, and remembering per side
// the chosen path and the list positions in the caller's FileSelectState.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/dialog.h"
#include "shell/file_select_state.h"
#include "shell/shell_ui.h"

namespace kw {

class Shell;
enum class DialogGeneration;

namespace file_select {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kFileList = 170;
inline constexpr int kFolderList = 171;
inline constexpr int kPlaceList = 172;
inline constexpr int kNameField = 200;
inline constexpr int kGivenFilter = 300;
inline constexpr int kAllFilter = 301;
inline constexpr int kFolderDisplay = 350;
inline constexpr int kInfo = 550;
inline constexpr int kStandard = 551;
inline constexpr int kCurrent = 552;
// A list scrolls to a stored position only when it has more rows than this.
inline constexpr int kVisibleRows = 12;
}  // namespace file_select

// How one shell's file dialog is built: its control numbers and the rules in
// which the older shell of VEKMPG differs.
struct FileSelectStyle {
  int ok, cancel, fileList, folderList, placeList, nameField, givenFilter, allFilter, folderDisplay, info,
      standard, current;
  // Folders and places stand in one list (placeList == folderList).
  bool foldersAndPlacesInOneList = false;
  // Rows the folder list shows; a stored position is restored only beyond them.
  int folderVisibleRows = file_select::kVisibleRows;
  // OK reads "&Laden", "&Sichern" or "&OK" by mode.
  bool okLabelByMode = false;
  // "&Info..." shows only the file-system data and says nothing about a
  // file that cannot be opened.
  bool plainInfo = false;
  // OK completes the typed name in folder mode too, as in the file modes,
  // instead of emptying it.
  bool completesNameInFolderMode = false;
  // Entering a folder from the folder list scrolls that list back to the
  // position stored at the last OK, where it still fits.
  bool restoresFolderListOnFolderChange = false;
};

inline constexpr FileSelectStyle kShellFileSelect{
    .ok = file_select::kOk,
    .cancel = file_select::kCancel,
    .fileList = file_select::kFileList,
    .folderList = file_select::kFolderList,
    .placeList = file_select::kPlaceList,
    .nameField = file_select::kNameField,
    .givenFilter = file_select::kGivenFilter,
    .allFilter = file_select::kAllFilter,
    .folderDisplay = file_select::kFolderDisplay,
    .info = file_select::kInfo,
    .standard = file_select::kStandard,
    .current = file_select::kCurrent,
};
inline constexpr FileSelectStyle kOlderShellFileSelect{
    .ok = 1,
    .cancel = 2,
    .fileList = 10,
    .folderList = 11,
    .placeList = 11,
    .nameField = 14,
    .givenFilter = 20,
    .allFilter = 21,
    .folderDisplay = 15,
    .info = 22,
    .standard = 18,
    .current = 19,
    .foldersAndPlacesInOneList = true,
    .folderVisibleRows = 9,
    .okLabelByMode = true,
    .plainInfo = true,
    .completesNameInFolderMode = true,
    .restoresFolderListOnFolderChange = true,
};

DialogTemplate FileSelectTemplate(DialogGeneration generation);
// The file dialog of the older shell, 188 x 134 dialog units.
DialogTemplate OlderShellFileSelectTemplate();
// What the older shell's OK button reads in each mode.
std::string OkLabel(FileDialogMode mode);

// Names are the file system's bytes: the lists and the name field show them
// as ReadableName reads them, and a row or a name the procedure put into the
// name field is used by its own bytes.
class FileSelectProcedure : public DialogProcedure {
 public:
  // `doubleClickInterval`: where a single click enters a folder, a click in
  // the folder list this soon after a folder change is the second click of
  // a double click and enters nothing.
  FileSelectProcedure(Shell& shell, FileDialogMode mode, std::string_view caption, std::string_view filter,
                      const FileSelectState& record,
                      std::chrono::milliseconds doubleClickInterval = kDoubleClickInterval);

  void Initialise(DialogControls& controls) override;
  void Command(DialogControls& controls, int control) override;
  void Notify(DialogControls& controls, int control, ListNotification notification) override;
  void Cancel(DialogControls& controls) override;

  // The record as it stands; the caller takes it only after OK.
  const FileSelectState& WorkingCopy() const { return working_; }
  const std::string& BrowseFolder() const { return browseFolder_; }

 private:
  enum class Positions { Restore, Keep };
  void Refresh(DialogControls& controls, const std::string& folder, Positions positions);
  // Fills the lists and the folder display; the number of folder-list rows.
  std::size_t ShowLists(DialogControls& controls, std::vector<std::string> folders,
                        const std::vector<std::string>& places, const std::vector<std::string>& files);
  FileDialogMode CompletionMode() const;
  // Lists the browse folder again; the number of folder-list rows, nothing
  // when the folder cannot be read.
  std::optional<std::size_t> ListAgain(DialogControls& controls);
  void ChangeFolder(DialogControls& controls, const std::string& entry);
  // Whether a notification from the folder or place list enters the
  // selected entry.
  bool EntersFolder(DialogControls& controls, int control, ListNotification notification) const;
  void SetFilter(DialogControls& controls, int button);
  void Confirm(DialogControls& controls);
  void ShowInfo(DialogControls& controls);
  void FocusName(DialogControls& controls);
  // The selected row of a list by its bytes, "" when none is selected.
  std::string SelectedRow(const DialogControls& controls, int control) const;
  // Puts a name into the name field, shown readable.
  void ShowName(DialogControls& controls, const std::string& name);
  // The name in the name field: the bytes of the name last put there while
  // the field still shows it, else the text as typed.
  std::string FieldName(const DialogControls& controls) const;

  Shell& shell_;
  const FileSelectStyle& ids_;
  FileDialogMode mode_;
  std::string caption_;
  std::string givenFilter_;
  std::string currentFilter_;
  FileSelectState working_;
  std::string standardFolder_;
  std::string currentFolder_;
  std::string browseFolder_;
  std::string nameText_;
  std::string fieldName_;
  // The rows of the lists as they are shown, by their bytes.
  std::vector<std::string> fileRows_;
  std::vector<std::string> folderRows_;
  std::vector<std::string> placeRows_;
  std::chrono::milliseconds doubleClickInterval_;
  std::optional<std::chrono::steady_clock::time_point> folderChangedAt_;
};

// Runs the dialog over the caller's record; true on OK with the record
// updated, false on cancel with the record unchanged. A dialog that cannot
// be created is reported as lack of memory and counts as cancelled.
bool RunFileSelect(Shell& shell, FileDialogMode mode, std::string_view caption, FileSelectState& record,
                   std::string_view filter);

}  // namespace kw
