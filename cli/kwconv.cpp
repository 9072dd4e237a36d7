/*
 * Parses the command line into an Invocation and hands it to a Shell, which runs one file or a
 * whole folder through the chosen deliverable and reports on a TerminalUi. Parse resolves the
 * deliverable first, because options are looked up in its list and stored in the ProgramState it
 * makes; the paths are checked only after that. RunKwconv starts the program, converts, prints the
 * shell's status text to out and maps the result to an exit code.
 */
#include "cli/kwconv.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "CONVERT/deliverables.h"
#include "cli/terminal_ui.h"
#include "shell/conversion_driver.h"
#include "shell/display_name.h"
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
  // The program's state with its options taken, in the order given.
  std::unique_ptr<ProgramState> programState;
};

// Writes the problem and the usage text to errors and returns kExitUsage.
int UsageError(std::ostream& errors, const std::string& problem) {
  errors << "kwconv: " << DisplayName(problem) << '\n' << kUsage;
  return kExitUsage;
}

// Returns the first option whose flag equals the argument exactly, or nullptr when the deliverable
// has none.
const ProgramOption* FindOption(const Deliverable& deliverable, std::string_view flag) {
  for (const ProgramOption& option : deliverable.options)
    if (option.flag == flag) return &option;
  return nullptr;
}

std::optional<Invocation> Parse(std::span<const std::string> arguments, std::ostream& errors) {
  if (arguments.empty()) {
    UsageError(errors, "no deliverable named");
    return std::nullopt;
  }
  Invocation invocation;
  invocation.deliverable = FindDeliverable(arguments[0]);
  if (invocation.deliverable == nullptr) {
    // A name that is a known profile but has no deliverable in this build gets its own message, so
    // the user can tell it apart from a typo.
    UsageError(errors, FindProfile(arguments[0]) != nullptr ? "deliverable not available in this build: " + arguments[0]
                                                            : "unknown deliverable: " + arguments[0]);
    return std::nullopt;
  }
  const Deliverable& deliverable = *invocation.deliverable;
  // The state is made before any option is read, because each option's take writes into it.
  if (deliverable.makeState != nullptr) invocation.programState = deliverable.makeState();
  std::vector<std::string> paths;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-", an empty argument, or any argument after "--" is taken as a path, not an option.
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      paths.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--folder") {
      invocation.folder = true;
    } else if (const ProgramOption* option = FindOption(deliverable, argument)) {
      // The option takes the next argument as its value. A missing value, or one that take
      // refuses, reports the option's own valueError.
      if (i + 1 >= arguments.size() || !option->take(*invocation.programState, arguments[++i])) {
        UsageError(errors, std::string(option->valueError));
        return std::nullopt;
      }
    } else {
      UsageError(errors, "option not known for " + deliverable.profile->name + ": " + argument);
      return std::nullopt;
    }
  }
  // Exactly two non-empty paths are required. "--folder" may stand anywhere among them, as in
  // `kwconv X a --folder b`.
  if (paths.size() != 2 || paths[0].empty() || paths[1].empty()) {
    UsageError(errors, invocation.folder ? "expected SRCDIR and DSTDIR" : "expected SOURCE and TARGET");
    return std::nullopt;
  }
  invocation.source = paths[0];
  invocation.target = paths[1];
  if (invocation.folder) {
    for (const std::string& folder : paths) {
      std::error_code error;
      // An error from is_directory counts as not a folder.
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
  std::optional<Invocation> invocation = Parse(arguments, errors);
  if (!invocation) return kExitUsage;

  TerminalUi ui(errors, errorsIsTerminal);
  // The Shell takes over the program state, so the invocation's programState is empty from here
  // on.
  Shell shell(*invocation->deliverable, ui, std::move(invocation->programState));
  // The program starts as its window does, with what its options set.
  shell.StartProgram();
  bool allWritten = false;
  if (invocation->folder) {
    // Both folders get a trailing separator. The run counts as a success only when no file in the
    // folder failed.
    const FolderRunResult result = ConvertChosenFolder(shell, WithTrailingSeparator(invocation->source),
                                                       WithTrailingSeparator(invocation->target));
    allWritten = result.filesFailed == 0;
  } else {
    allWritten = ConvertChosenFile(shell, invocation->source, invocation->target);
  }
  // The status text is printed, and flushed, even when a conversion failed.
  out << shell.State().statusText << '\n' << std::flush;
  return allWritten ? kExitSuccess : kExitConversionFailed;
}

}  // namespace kw
