/*
 * Runs one conversion over fuzz bytes and aborts the process on the first broken promise. The
 * bytes are written as a source file in one temporary folder shared by every call, and the
 * previous target is removed. Then the program's convertFile runs with a UI that presses each
 * dialog's default button and counts the dialogs, and the results are checked against the
 * promises. The file-size limit and the folder are each made once per process. The flag set by
 * RequireRefusal holds for every later call.
 */
#include "fuzz/conversion_check.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CONVERT/deliverables.h"
#include "shell/shell.h"
#include "shell/headless_controls.h"
#include "testkit/temp_folder.h"

namespace kw::fuzz {

namespace {

// Answers every box with its default button and counts the boxes.
class CountingUi : public ShellUi {
 public:
  void SetStatusText(std::string_view) override {}
  void DrawCounter(std::string_view) override {}
  void BeginBusy() override {}
  void EndBusy() override {}
  void Beep() override {}
  bool TimerTickDue() override { return true; }
  // Each dialog is driven without a screen: it is initialised, then handed its default button as a
  // command. A procedure that sets no result yields 0.
  int RunDialog(const DialogTemplate&, DialogProcedure& procedure) override {
    ++dialogs;
    HeadlessControls controls;
    procedure.Initialise(controls);
    procedure.Command(controls, controls.DefaultButton());
    return controls.Result().value_or(0);
  }
  int dialogs = 0;
};

[[noreturn]] void Broken(std::string_view deliverable, const char* promise) {
  std::fprintf(stderr, "%.*s broke a promise: %s\n", static_cast<int>(deliverable.size()), deliverable.data(),
               promise);
  std::abort();
}

// Never cleared once set, so in a corpus run every input named after --refused must be refused.
bool refusalRequired = false;

// A valid source of a few hundred bytes may ask for gigabytes of target (an
// insertion array of 32767 × 32767 copies). Beyond this budget every write
// of the process fails as on a full disk, and the conversion must say so.
constexpr rlim_t kOutputBudget = rlim_t{64} << 20;

void LimitOutput() {
  // Done once per process. With SIGXFSZ ignored, a write past the limit fails with an error
  // instead of ending the process. The soft and hard limits are both 64 << 20 = 67108864 bytes.
  static const bool limited = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kOutputBudget, kOutputBudget};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }();
  if (!limited) Broken("fuzz", "the output budget cannot be set");
}

const testkit::TempFolder& Folder() {
  static const testkit::TempFolder folder;
  return folder;
}

}  // namespace

void CheckConversion(std::string_view deliverable, const std::uint8_t* data, std::size_t size,
                     const TargetCheck& checkTarget) {
  LimitOutput();
  const Deliverable* program = FindDeliverable(deliverable);
  if (program == nullptr) Broken(deliverable, "the program is not built");
  const std::string source = Folder() / ("source." + program->profile->sourceTag);
  const std::string target = Folder() / ("target." + program->profile->targetTag);
  const std::vector<std::uint8_t> bytes(data, data + size);
  testkit::WriteFileBytes(source, bytes);
  std::error_code error;
  // The previous input's target must go, or the existence checks below would see it; a missing
  // file only sets error.
  std::filesystem::remove(target, error);

  CountingUi ui;
  Shell shell(*program, ui);
  const bool converted = program->convertFile(shell, source, target);

  // The source is read back and compared byte for byte, so a program that rewrote its input in
  // place is caught.
  if (testkit::ReadFileBytes(source) != bytes) Broken(deliverable, "the source was changed");
  const bool targetExists = std::filesystem::exists(target, error);
  if (converted && refusalRequired) Broken(deliverable, "a faulty source was converted");
  if (converted && !targetExists) Broken(deliverable, "success without a target");
  if (converted && ui.dialogs != 0) Broken(deliverable, "success with a message");
  if (!converted && targetExists) Broken(deliverable, "a failure left a target behind");
  if (!converted && ui.dialogs != 1) Broken(deliverable, "a failure without exactly one message");
  // The program's own target check runs only after every shared promise has held.
  if (converted && checkTarget) checkTarget(target);
}

void RequireRefusal() { refusalRequired = true; }

}  // namespace kw::fuzz
