#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/kwconv.h"
#include "formats/target_file.h"

namespace {

// Interrupted or terminated, kwconv takes its half-written target with it
// and ends as the signal says.
extern "C" void EndWithoutTarget(int signalNumber) {
  kw::RemoveTargetsInProgress();
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

}  // namespace

int main(int argc, char** argv) {
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) std::signal(signalNumber, &EndWithoutTarget);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return kw::RunKwconv(arguments, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
