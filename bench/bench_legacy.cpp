// Converts a release-1 drawing of mixed objects (every object type in turn,
// from simple lines to elliptic rings and dimensions) through kwconv KVGK2G
// and reports objects per second, megabytes of source per second and the
// converter's peak memory (and that of a drawing a tenth of the size),
// against `cat` in the same run: copying the same file into a new file (as
// the other benchmarks do) and reading it into /dev/null. The converted
// drawing is about two and a half times the size of its source, so neither
// copy writes as much as the converter.
//
//   bench_legacy [MB]     (default 100)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "bench/process_runner.h"
#include "formats/byte_fields.h"
#include "testkit/legacy_builder.h"
#include "testkit/temp_folder.h"

namespace {

using namespace kw;

constexpr int kRounds = 5;
constexpr std::size_t kHeadSize = 796;

struct Drawing {
  std::string path;
  std::uint64_t bytes = 0;
  std::uint64_t objects = 0;  // objects that convert to a unit
};

// Repeats one record of every object type until the file has the size asked
// for. Built in a child process: the children started later would otherwise
// report the builder's memory as part of their peak.
Drawing MakeDrawing(const testkit::TempFolder& folder, const std::string& name, std::size_t megabytes) {
  testkit::LegacyDrawing pattern;
  pattern.objects = testkit::EveryLegacyObjectType();
  const testkit::ByteString once = testkit::BuildLegacyDrawing(pattern);
  const std::size_t cycleBytes = once.size() - kHeadSize;
  const std::uint64_t cycles = megabytes * 1024 * 1024 / cycleBytes;
  const std::uint64_t unconverted = 2;  // the two types the converters pass over

  Drawing drawing{folder / name, kHeadSize + cycles * cycleBytes,
                  cycles * (pattern.objects.size() - unconverted)};
  bench::BuildInChild([&] {
    testkit::ByteString head(once.begin(), once.begin() + kHeadSize);
    SetU32(head, 24, static_cast<std::uint32_t>(drawing.bytes));  // TotalLength
    std::ofstream out(drawing.path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
    for (std::uint64_t i = 0; i < cycles; ++i)
      out.write(reinterpret_cast<const char*>(once.data() + kHeadSize), static_cast<std::streamsize>(cycleBytes));
    out.close();  // the child ends without running destructors
    return out.good();
  });
  return drawing;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100;
  const std::string kwconv = bench::OwnFolder() + "kwconv";
  testkit::TempFolder folder;
  const Drawing drawing = MakeDrawing(folder, "mixed.kvg", megabytes);
  const Drawing small = MakeDrawing(folder, "small.kvg", megabytes / 10);
  const std::string target = folder / "mixed.k2g";
  const std::string copy = folder / "copy.kvg";

  std::vector<double> catTimes;
  std::vector<double> catNullTimes;
  std::vector<double> convertTimes;
  long peak = 0;
  // One round more than counted: the first warms the page cache.
  for (int round = 0; round <= kRounds; ++round) {
    std::remove(copy.c_str());
    const bench::ProcessRun cat = bench::RunProcess({"/bin/cat", drawing.path}, copy);
    const bench::ProcessRun catNull = bench::RunProcess({"/bin/cat", drawing.path});
    std::remove(target.c_str());
    const bench::ProcessRun convert = bench::RunProcess({kwconv, "KVGK2G", drawing.path, target});
    if (cat.exitCode != 0 || catNull.exitCode != 0 || convert.exitCode != 0) {
      std::cerr << "a run failed: kwconv " << convert.exitCode << ", cat " << cat.exitCode << ", "
                << catNull.exitCode << '\n';
      return 1;
    }
    if (round == 0) continue;
    catTimes.push_back(cat.seconds);
    catNullTimes.push_back(catNull.seconds);
    convertTimes.push_back(convert.seconds);
    peak = std::max(peak, convert.peakKilobytes);
  }
  std::remove(target.c_str());
  const bench::ProcessRun smallRun = bench::RunProcess({kwconv, "KVGK2G", small.path, target});

  const double seconds = bench::Median(convertTimes);
  const double catSeconds = bench::Median(catTimes);
  const double catNullSeconds = bench::Median(catNullTimes);
  const double sourceMegabytes = static_cast<double>(drawing.bytes) / (1024.0 * 1024.0);
  std::cout << std::fixed << std::setprecision(3);
  std::cout << "KVGK2G, release-1 drawing of " << sourceMegabytes << " MB, " << drawing.objects
            << " converted objects, median of " << kRounds << " runs\n";
  std::cout << "  cat > file       " << catSeconds << " s\n";
  std::cout << "  cat > /dev/null  " << catNullSeconds << " s\n";
  std::cout << "  kwconv KVGK2G    " << seconds << " s  (" << std::setprecision(2) << seconds / catSeconds
            << " x cat > file, " << seconds / catNullSeconds << " x cat > /dev/null)\n"
            << std::setprecision(0);
  std::cout << "  " << static_cast<double>(drawing.objects) / seconds << " objects/s, " << std::setprecision(1)
            << sourceMegabytes / seconds << " MB/s of source\n";
  std::cout << "  peak memory: " << peak << " KB at " << megabytes << " MB, " << smallRun.peakKilobytes << " KB at "
            << megabytes / 10 << " MB\n";
  return 0;
}
