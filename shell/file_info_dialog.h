// FILEINFO and FILEINFOEXTRA: what the file dialog's "&Info..." shows of a
// file, the file-system data or the document information of its head.
#pragma once

#include <string>

#include "shell/dialog.h"
#include "shell/file_information.h"

namespace kw {

class Shell;
enum class DialogGeneration;

namespace file_info {
inline constexpr int kOk = 1;
inline constexpr int kName = 350;
inline constexpr int kLength = 351;
inline constexpr int kDate = 352;  // FILEINFO
inline constexpr int kTime = 353;  // FILEINFO
inline constexpr int kFirstText = 352;  // FILEINFOEXTRA: 352..357 the six texts
inline constexpr int kComment = 358;
inline constexpr int kLastAuthorLabel = 400;
inline constexpr int kLastChangeLabel = 401;
}  // namespace file_info

// The controls of the file-system form: name, length, date, time.
struct FileInfoControls {
  int name, length, date, time;
};
inline constexpr FileInfoControls kShellFileInfo{file_info::kName, file_info::kLength, file_info::kDate,
                                                 file_info::kTime};
inline constexpr FileInfoControls kOlderShellFileInfo{23, 24, 25, 26};

DialogTemplate FileInfoTemplate(DialogGeneration generation);
DialogTemplate FileInfoExtraTemplate(DialogGeneration generation);
DialogTemplate OlderShellFileInfoTemplate();

class FileInfoProcedure : public DialogProcedure {
 public:
  explicit FileInfoProcedure(const FileInformation& info, FileInfoControls controls = kShellFileInfo)
      : info_(info), controls_(controls) {}
  void Initialise(DialogControls& controls) override;
  void Command(DialogControls& controls, int control) override;
  void Cancel(DialogControls& controls) override;

 private:
  const FileInformation& info_;
  FileInfoControls controls_;
};

// Shows the information of `path` under `name`, or the file message of why
// it cannot.
void ShowFileInfo(Shell& shell, const std::string& path, const std::string& name);
// The older shell's information: the file-system data only, and nothing at
// all for a file that cannot be opened.
void ShowPlainFileInfo(Shell& shell, const std::string& path, const std::string& name);

}  // namespace kw
