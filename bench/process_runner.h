// Runs a program as a child process and measures its wall time and peak
// resident memory.
#pragma once

#include <string>
#include <vector>

namespace kw::bench {

struct ProcessRun {
  int exitCode = -1;
  double seconds = 0.0;
  long peakKilobytes = 0;  // the child's maximum resident set size
};

// Runs `arguments[0]` with the arguments, its output sent to /dev/null;
// `outputFile`, when given, receives its standard output instead.
ProcessRun RunProcess(const std::vector<std::string>& arguments, const std::string& outputFile = {});

double Median(std::vector<double> values);

// The folder of the running program, ending with a separator.
std::string OwnFolder();

}  // namespace kw::bench
