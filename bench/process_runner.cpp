/*
 * Starts benchmark children with posix_spawn and reads their exit status, CPU time and peak
 * resident set from wait4, timing the wall clock around the spawn and the wait. RunMedian repeats
 * RunProcess, drops the first run and keeps medians of the rest. BuildInChild forks to build input
 * files, so their memory stays out of the peaks measured later.
 */
#include "bench/process_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace kw::bench {

ProcessRun RunProcess(const std::vector<std::string>& arguments, const std::string& outputFile) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output is opened with truncation, so each run replaces the file's content; standard
  // error always goes to /dev/null.
  const char* out = outputFile.empty() ? "/dev/null" : outputFile.c_str();
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  ProcessRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  // When the spawn fails nothing is waited for: exitCode stays -1, so callers see a failure, while
  // seconds still records the elapsed time.
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    // A child ended by a signal counts as exit code -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // On Linux ru_maxrss is given in kilobytes.
    run.peakKilobytes = usage.ru_maxrss;
    const auto secondsOf = [](const timeval& time) {
      return static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_usec);
    };
    run.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

void BuildInChild(const std::function<bool()>& build) {
  const pid_t child = fork();
  // The child leaves with _exit, so it runs none of the parent's exit handlers and does not flush
  // stdio buffers it copied from the parent.
  if (child == 0) _exit(build() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  // A build that fails or crashes ends the whole benchmark with status 1.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(1);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // For an even count this takes the upper of the two middle values: {1, 3, 2, 4} sorts to {1, 2,
  // 3, 4} and gives 3. An empty list gives 0.
  return values.empty() ? 0.0 : values[values.size() / 2];
}

MedianRuns RunMedian(const std::vector<std::string>& arguments, int rounds, const std::string& outputFile,
                     const std::string& removeFirst) {
  std::vector<double> times;
  std::vector<double> cpuTimes;
  MedianRuns runs;
  for (int round = 0; round <= rounds; ++round) {
    if (!removeFirst.empty()) std::filesystem::remove(removeFirst);
    const ProcessRun run = RunProcess(arguments, outputFile);
    if (run.exitCode != 0) {
      std::fprintf(stderr, "failed: %s %s\n", arguments.front().c_str(),
                   arguments.size() > 1 ? arguments[1].c_str() : "");
      std::exit(1);
    }
    // Round 0 only warms the page cache: it must still succeed, but its times and peak are not
    // kept.
    if (round == 0) continue;
    times.push_back(run.seconds);
    cpuTimes.push_back(run.cpuSeconds);
    runs.peakKilobytes = std::max(runs.peakKilobytes, run.peakKilobytes);
  }
  runs.seconds = Median(times);
  runs.cpuSeconds = Median(cpuTimes);
  return runs;
}

std::string OwnFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

}  // namespace kw::bench
