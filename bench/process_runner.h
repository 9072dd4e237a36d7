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
  // The child's user and system time: on a machine shared with other work
  // its wall time grows with the load, this much less.
  double cpuSeconds = 0.0;
  long peakKilobytes = 0;  // the child's maximum resident set size
};

// Runs `arguments[0]` with the arguments, its output sent to /dev/null;
// `outputFile`, when given, receives its standard output instead.
ProcessRun RunProcess(const std::vector<std::string>& arguments, const std::string& outputFile = {});

double Median(std::vector<double> values);

// Medians of several runs of one command, after a first run that warms the
// page cache: wall time, CPU time, and the largest peak memory.
struct MedianRuns {
  double seconds = 0.0;
  double cpuSeconds = 0.0;
  long peakKilobytes = 0;
};

// Runs the command `rounds` + 1 times as RunProcess does; ends the benchmark
// when a run fails. `outputFile` receives the last run's standard output.
// `removeFirst`, when given, is removed before each run, untimed: a
// conversion then writes a new target each time, as the first conversion of
// a file does, instead of replacing the last run's (which some file systems
// make wait until the new file's blocks are allocated).
MedianRuns RunMedian(const std::vector<std::string>& arguments, int rounds, const std::string& outputFile = {},
                     const std::string& removeFirst = {});

// Runs `build` (which writes a benchmark's input file) in a child process,
// so that the memory it takes is not counted in the peaks of the children
// measured later. Ends the benchmark when `build` returns false.
void BuildInChild(const std::function<bool()>& build);

// The folder of the running program, ending with a separator.
std::string OwnFolder();

}  // namespace kw::bench
