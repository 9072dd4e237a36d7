// The two forms of the shell. Eight programs share the later shell; VEKMPG
// is built on an older one that looks alike but differs in texts, control
// numbers and a few rules. Every such difference is one field or one small
// function here; a program's profile names its form once, and callers ask
// the form instead of testing which shell they run in.
#pragma once

#include <string>
#include <string_view>

#include "shell/alerts.h"
#include "shell/dialog.h"
#include "shell/file_info_dialog.h"
#include "shell/file_select_dialog.h"

namespace kw {

struct ConverterProfile;

// How the name of a target is made from the name of its source.
enum class TargetNaming {
  // The extension replaced by the target extension: plan.k2g gives plan.k3g.
  ReplaceExtension,
  // The target extension put over a three-letter extension: plan.vek gives
  // plan.mpg; a name without such an extension gets it appended.
  TagOverThreeLetterExtension,
};

struct ShellVariant {
  // The status line shows the unit counter (with the file count of a folder
  // run), and a 200 ms timer redraws it.
  bool hasCounter;
  // The shell shows the hourglass around each conversion; otherwise the
  // conversion shows it itself.
  bool busyAroundConversion;
  // While converting, the status line names the two files by their full
  // paths instead of by their names in upper case.
  bool fullPathsWhileConverting;
  // The two dialogs of the folder command list every file ("*.*") instead
  // of the files of the program's own kinds.
  bool folderDialogsListAllFiles;
  TargetNaming targetNaming;
  // A dialog or box that cannot be created is reported with the
  // out-of-memory box; otherwise nothing is shown.
  bool reportsDialogsNotCreated;

  // The file dialog: its control numbers and rules, and its look.
  const FileSelectStyle& fileSelect;
  DialogTemplate (*fileSelectTemplate)(DialogGeneration generation);
  // The alert boxes: their control numbers and the wording of the file messages.
  AlertControls alertControls;
  MessageStyle messageStyle;
  // The file information: the controls of its file-system form, and the
  // dialog that shows a file's information.
  FileInfoControls fileInfoControls;
  DialogTemplate (*fileInfoTemplate)(const FileInformation& info, DialogGeneration generation);
  // The name of the about box's dialog.
  std::string_view aboutBoxName;

  // The status text while `source` is converted into `target`.
  std::string ConvertingText(std::string_view format, const std::string& source, const std::string& target) const;
  // The filter of the folder command's dialog for a side whose files match `pattern`.
  std::string FolderFilter(std::string_view pattern) const;
  std::string TargetName(const ConverterProfile& profile, const std::string& sourceName) const;
};

// The later shell of the eight programs, and the older one of VEKMPG.
extern const ShellVariant kLaterShell;
extern const ShellVariant kOlderShell;

}  // namespace kw
