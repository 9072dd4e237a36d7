// Lists a large release-3 library with K3LTXT and upgrades a release-2
// library of the same size with K2LK3L, each set against `cat` copying the
// same file in the same run, with the peak memory of each run.
//
//   bench_libraries [MB]     (default 100)
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/process_runner.h"
#include "testkit/library_builder.h"
#include "testkit/temp_folder.h"

namespace {

using namespace kw;

// Each symbol of SymbolLibrary holds a BLK, a line and an insertion unit.
constexpr std::size_t kSymbolBytes = 130 + 76 + 210 + 4;
constexpr int kRounds = 5;

// Builds the library in a child process, so that the children started later
// do not report the builder's memory as their peak.
void MakeLibrary(const std::string& path, std::size_t megabytes, bool release3) {
  bench::BuildInChild([&] {
    const int symbols = static_cast<int>(megabytes * 1024 * 1024 / kSymbolBytes);
    testkit::WriteFileBytes(path, BuildLibrary(testkit::SymbolLibrary(symbols, release3)));
    return true;
  });
}

struct Timing {
  std::vector<double> seconds;
  long peakKilobytes = 0;
  bool failed = false;
};

void Measure(Timing& timing, const std::vector<std::string>& arguments, const std::string& target, bool toStdout) {
  std::remove(target.c_str());
  const bench::ProcessRun run = bench::RunProcess(arguments, toStdout ? target : std::string());
  timing.failed = timing.failed || run.exitCode != 0;
  timing.seconds.push_back(run.seconds);
  timing.peakKilobytes = std::max(timing.peakKilobytes, run.peakKilobytes);
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100;
  const std::string kwconv = bench::OwnFolder() + "kwconv";
  testkit::TempFolder folder;
  const std::string release2 = folder / "gross.k2l";
  const std::string release3 = folder / "gross.k3l";
  MakeLibrary(release2, megabytes, false);
  MakeLibrary(release3, megabytes, true);
  const std::string copy = folder / "kopie";
  const std::string upgraded = folder / "neu.k3l";
  const std::string list = folder / "liste.txt";

  Timing cat;
  Timing upgrade;
  Timing lister;
  // One round more than counted: the first warms the page cache.
  for (int round = 0; round <= kRounds; ++round) {
    Measure(cat, {"/bin/cat", release3}, copy, true);
    Measure(upgrade, {kwconv, "K2LK3L", release2, upgraded}, upgraded, false);
    Measure(lister, {kwconv, "K3LTXT", release3, list}, list, false);
    if (round == 0) {
      cat.seconds.clear();
      upgrade.seconds.clear();
      lister.seconds.clear();
    }
  }
  if (cat.failed || upgrade.failed || lister.failed) {
    std::cerr << "a run failed\n";
    return 1;
  }
  const double catMedian = bench::Median(cat.seconds);
  const double upgradeMedian = bench::Median(upgrade.seconds);
  const double listerMedian = bench::Median(lister.seconds);
  std::printf("libraries of %zu MB (%zu symbols), median of %d runs\n", megabytes,
              megabytes * 1024 * 1024 / kSymbolBytes, kRounds);
  std::printf("  cat            %8.3f s\n", catMedian);
  std::printf("  kwconv K2LK3L  %8.3f s  (%.2f x cat)  peak %ld KB\n", upgradeMedian, upgradeMedian / catMedian,
              upgrade.peakKilobytes);
  std::printf("  kwconv K3LTXT  %8.3f s  (%.2f x cat)  peak %ld KB\n", listerMedian, listerMedian / catMedian,
              lister.peakKilobytes);
  return 0;
}
