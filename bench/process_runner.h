// Runs a program as a child process and measures its wall time and peak
// resident memory.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kw::bench {

struct ProcessRun {
  int exitCode = -1;
  double seconds = 0.0;
  double cpuSeconds = 0.0;  // user and system time of the child
  long peakKilobytes = 0;   // the child's maximum resident set size
};

// Runs `arguments[0]` with the arguments, its output sent to /dev/null;
// `outputFile`, when given, receives its standard output instead.
ProcessRun RunProcess(const std::vector<std::string>& arguments, const std::string& outputFile = {});

double Median(std::vector<double> values);

// Runs `build` (which writes a benchmark's input file) in a child process,
// so that the memory it takes is not counted in the peaks of the children
// measured later. Ends the benchmark when `build` returns false.
void BuildInChild(const std::function<bool()>& build);

// The folder of the running program, ending with a separator.
std::string OwnFolder();

}  // namespace kw::bench
