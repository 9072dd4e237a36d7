// Upgrades a release-2 drawing with a large body through kwconv and sets its
// time against copying the same file in the same run: with `cat` (which lets
// the kernel copy the file) and with `dd` in blocks of the converter's size.
// Compares the peak memory with that of a drawing a tenth of the size.
// Every run writes a fresh target.
//
//   bench_k2gk3g [MB]     (default 200)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/process_runner.h"
#include "testkit/drawing_builder.h"
#include "testkit/temp_folder.h"

namespace {

using namespace kw;

constexpr int kRounds = 5;
constexpr std::size_t kLineObjectBytes = 76;

// Builds the drawing in a child process: the children started later would
// otherwise report the builder's memory as part of their peak.
std::string MakeDrawing(const testkit::TempFolder& folder, const std::string& name, std::size_t bodyMegabytes) {
  const std::string path = folder / name;
  bench::BuildInChild([&] {
    const int objects = static_cast<int>(bodyMegabytes * 1024 * 1024 / kLineObjectBytes);
    testkit::WriteFileBytes(path, BuildK2gDrawing(testkit::MakeRelease2(testkit::FullTables(),
                                                                       testkit::LineObjectsBody(objects))));
    return true;
  });
  return path;
}

bench::ProcessRun RunFresh(const std::vector<std::string>& arguments, const std::string& target,
                           bool targetIsOutput) {
  std::remove(target.c_str());
  return bench::RunProcess(arguments, targetIsOutput ? target : std::string());
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200;
  const std::string kwconv = bench::OwnFolder() + "kwconv";
  testkit::TempFolder folder;
  const std::string large = MakeDrawing(folder, "large.k2g", megabytes);
  const std::string small = MakeDrawing(folder, "small.k2g", megabytes / 10);
  const std::string target = folder / "out.k3g";

  std::vector<double> catTimes;
  std::vector<double> ddTimes;
  std::vector<double> convertTimes;
  long peakLarge = 0;
  // One round more than counted: the first warms the page cache.
  for (int round = 0; round <= kRounds; ++round) {
    const bench::ProcessRun cat = RunFresh({"/bin/cat", large}, target, true);
    const bench::ProcessRun dd = RunFresh({"/bin/dd", "if=" + large, "of=" + target, "bs=20480"}, target, false);
    const bench::ProcessRun convert = RunFresh({kwconv, "K2GK3G", large, target}, target, false);
    if (convert.exitCode != 0 || cat.exitCode != 0 || dd.exitCode != 0) {
      std::cerr << "a run failed: kwconv " << convert.exitCode << ", cat " << cat.exitCode << ", dd " << dd.exitCode
                << '\n';
      return 1;
    }
    if (round == 0) continue;
    catTimes.push_back(cat.seconds);
    ddTimes.push_back(dd.seconds);
    convertTimes.push_back(convert.seconds);
    peakLarge = std::max(peakLarge, convert.peakKilobytes);
  }
  const bench::ProcessRun smallRun = RunFresh({kwconv, "K2GK3G", small, target}, target, false);

  const double catMedian = bench::Median(catTimes);
  const double ddMedian = bench::Median(ddTimes);
  const double convertMedian = bench::Median(convertTimes);
  std::printf("K2GK3G, body of %zu MB, median of %d runs\n", megabytes, kRounds);
  std::printf("  cat            %8.3f s\n", catMedian);
  std::printf("  dd bs=20480    %8.3f s\n", ddMedian);
  std::printf("  kwconv K2GK3G  %8.3f s  (%.2f x cat, %.2f x dd, %.0f MB/s)\n", convertMedian,
              convertMedian / catMedian, convertMedian / ddMedian, static_cast<double>(megabytes) / convertMedian);
  std::printf("  peak memory: %ld KB at %zu MB, %ld KB at %zu MB\n", peakLarge, megabytes, smallRun.peakKilobytes,
              megabytes / 10);
  return 0;
}
