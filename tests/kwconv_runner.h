// Runs kwconv in the test process and keeps what it printed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/kwconv.h"

namespace kw::test {

struct KwconvRun {
  int exitCode = 0;
  std::string out;
  std::string errors;
};

inline KwconvRun RunKwconvWith(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream errors;
  KwconvRun run;
  run.exitCode = RunKwconv(arguments, out, errors, false);
  run.out = out.str();
  run.errors = errors.str();
  return run;
}

}  // namespace kw::test
