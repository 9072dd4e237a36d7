#include "shell/shell_variant.h"

#include "shell/converter_profile.h"
#include "shell/display_name.h"
#include "shell/path_routines.h"
#include "shell/text_format.h"

namespace kw {

namespace {

DialogTemplate LaterFileInfoTemplate(const FileInformation& info, DialogGeneration generation) {
  return info.form == InfoForm::FileSystem ? FileInfoTemplate(generation) : FileInfoExtraTemplate(generation);
}

// The older shell has one file dialog and one file information for every
// program, whatever its dialog generation; its information knows only the
// file-system form.
DialogTemplate OlderFileSelectTemplate(DialogGeneration) { return OlderShellFileSelectTemplate(); }
DialogTemplate OlderFileInfoTemplate(const FileInformation&, DialogGeneration) {
  return OlderShellFileInfoTemplate();
}

}  // namespace

constexpr ShellVariant kLaterShell{
    .hasCounter = true,
    .busyAroundConversion = true,
    .fullPathsWhileConverting = false,
    .folderDialogsListAllFiles = false,
    .targetNaming = TargetNaming::ReplaceExtension,
    .reportsDialogsNotCreated = true,
    .fileSelect = kShellFileSelect,
    .fileSelectTemplate = &FileSelectTemplate,
    .alertControls = kShellAlertControls,
    .messageStyle = MessageStyle::Shell,
    .fileInfoControls = kShellFileInfo,
    .fileInfoTemplate = &LaterFileInfoTemplate,
    .aboutBoxName = "ABOUTBOX",
};

constexpr ShellVariant kOlderShell{
    .hasCounter = false,
    .busyAroundConversion = false,
    .fullPathsWhileConverting = true,
    .folderDialogsListAllFiles = true,
    .targetNaming = TargetNaming::TagOverThreeLetterExtension,
    .reportsDialogsNotCreated = false,
    .fileSelect = kOlderShellFileSelect,
    .fileSelectTemplate = &OlderFileSelectTemplate,
    .alertControls = kOlderShellAlertControls,
    .messageStyle = MessageStyle::OlderShell,
    .fileInfoControls = kOlderShellFileInfo,
    .fileInfoTemplate = &OlderFileInfoTemplate,
    .aboutBoxName = "ABOUT",
};

std::string ShellVariant::ConvertingText(std::string_view format, const std::string& source,
                                         const std::string& target) const {
  if (fullPathsWhileConverting) return FormatText(format, {DisplayName(source), DisplayName(target)});
  return FormatText(format,
                    {DisplayName(FileNamePart(source, NameCase::Upper)), DisplayName(FileNamePart(target, NameCase::Upper))});
}

std::string ShellVariant::FolderFilter(std::string_view pattern) const {
  return folderDialogsListAllFiles ? "*.*" : std::string(pattern);
}

std::string ShellVariant::TargetName(const ConverterProfile& profile, const std::string& sourceName) const {
  if (targetNaming == TargetNaming::ReplaceExtension) return ReplaceExtension(sourceName, profile.TargetExtension());
  // A name without a three-letter extension gets the tag appended, so that
  // "plan" does not become "pmpg". The tag is written in lower case, as the
  // target dialog completes a name, so that the file dialog and a folder run
  // name the same file.
  const std::size_t dot = sourceName.rfind('.');
  if (dot != std::string::npos && dot > 0 && sourceName.size() - dot == 4)
    return sourceName.substr(0, dot + 1) + profile.TargetExtension();
  return sourceName + "." + profile.TargetExtension();
}

}  // namespace kw
