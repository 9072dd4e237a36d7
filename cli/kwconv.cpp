#include "cli/kwconv.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "CONVERT/VEKMPG/resolution_table.h"
#include "CONVERT/deliverables.h"
#include "cli/terminal_ui.h"
#include "shell/conversion_driver.h"
#include "shell/path_routines.h"

namespace kw {

namespace {

constexpr const char* kUsage =
    "usage: kwconv DELIVERABLE [options] SOURCE TARGET\n"
    "       kwconv DELIVERABLE [options] --folder SRCDIR DSTDIR\n"
    "  --settings FILE   K3GDXF, DXFK3G: the settings file to use\n"
    "  --dpi N           VEKMPG: 150, 180, 200, 300 (default), 360, 400 or 600\n";

struct Invocation {
  const Deliverable* deliverable = nullptr;
  bool folder = false;
  std::string source;
  std::string target;
  std::optional<int> vekResolutionIndex;  // --dpi, VEKMPG only
};

int UsageError(std::ostream& errors, const std::string& problem) {
  errors << "kwconv: " << problem << '\n' << kUsage;
  return kExitUsage;
}

std::optional<Invocation> Parse(std::span<const std::string> arguments, std::ostream& errors) {
  if (arguments.empty()) {
    UsageError(errors, "no deliverable named");
    return std::nullopt;
  }
  Invocation invocation;
  invocation.deliverable = FindDeliverable(arguments[0]);
  if (invocation.deliverable == nullptr) {
    UsageError(errors, FindProfile(arguments[0]) != nullptr ? "deliverable not available in this build: " + arguments[0]
                                                            : "unknown deliverable: " + arguments[0]);
    return std::nullopt;
  }
  std::vector<std::string> paths;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--folder") {
      invocation.folder = true;
    } else if (argument == "--dpi" && invocation.deliverable->profile == FindProfile("VEKMPG")) {
      const std::optional<int> index =
          i + 1 < arguments.size() ? vekmpg::ResolutionIndexOfDpi(arguments[++i]) : std::nullopt;
      if (!index) {
        UsageError(errors, "--dpi expects 150, 180, 200, 300, 360, 400 or 600");
        return std::nullopt;
      }
      invocation.vekResolutionIndex = index;
    } else if (argument.size() > 1 && argument[0] == '-') {
      UsageError(errors, "option not known for " + invocation.deliverable->profile->name + ": " + argument);
      return std::nullopt;
    } else {
      paths.push_back(argument);
    }
  }
  if (paths.size() != 2) {
    UsageError(errors, invocation.folder ? "expected SRCDIR and DSTDIR" : "expected SOURCE and TARGET");
    return std::nullopt;
  }
  invocation.source = paths[0];
  invocation.target = paths[1];
  if (invocation.folder) {
    for (const std::string& folder : paths) {
      std::error_code error;
      if (!std::filesystem::is_directory(folder, error)) {
        UsageError(errors, "not a folder: " + folder);
        return std::nullopt;
      }
    }
  }
  return invocation;
}

}  // namespace

int RunKwconv(std::span<const std::string> arguments, std::ostream& out, std::ostream& errors,
              bool errorsIsTerminal) {
  const std::optional<Invocation> invocation = Parse(arguments, errors);
  if (!invocation) return kExitUsage;

  TerminalUi ui(errors, errorsIsTerminal);
  Shell shell(*invocation->deliverable->profile, ui, invocation->deliverable->convertFile);
  if (invocation->vekResolutionIndex) shell.State().vekResolutionIndex = *invocation->vekResolutionIndex;
  bool allWritten = false;
  if (invocation->folder) {
    const FolderRunResult result = ConvertChosenFolder(shell, WithTrailingSeparator(invocation->source),
                                                       WithTrailingSeparator(invocation->target));
    allWritten = result.filesFailed == 0;
  } else {
    allWritten = ConvertChosenFile(shell, invocation->source, invocation->target);
  }
  out << shell.State().statusText << '\n' << std::flush;
  return allWritten ? kExitSuccess : kExitConversionFailed;
}

}  // namespace kw
