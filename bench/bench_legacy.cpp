// Converts a release-1 drawing of mixed objects (every object type in turn,
// from simple lines to elliptic rings and dimensions) through kwconv KVGK2G
// and reports objects per second, megabytes of source per second and the
// converter's peak memory, against `cat` reading the same file.
//
//   bench_legacy [MB]     (default 100)
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>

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
Drawing MakeDrawing(const testkit::TempFolder& folder, std::size_t megabytes) {
  testkit::LegacyDrawing pattern;
  pattern.objects = testkit::EveryLegacyObjectType();
  const testkit::ByteString once = testkit::BuildLegacyDrawing(pattern);
  const std::size_t cycleBytes = once.size() - kHeadSize;
  const std::uint64_t cycles = megabytes * 1024 * 1024 / cycleBytes;
  const std::uint64_t unconverted = 2;  // the two types the converters pass over

  Drawing drawing{folder / "mixed.kvg", kHeadSize + cycles * cycleBytes,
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
  const Drawing drawing = MakeDrawing(folder, megabytes);
  const std::string target = folder / "mixed.k2g";

  std::vector<double> catTimes;
  std::vector<double> convertTimes;
  long peak = 0;
  // One round more than counted: the first warms the page cache.
  for (int round = 0; round <= kRounds; ++round) {
    const bench::ProcessRun cat = bench::RunProcess({"/bin/cat", drawing.path});
    std::remove(target.c_str());
    const bench::ProcessRun convert = bench::RunProcess({kwconv, "KVGK2G", drawing.path, target});
    if (cat.exitCode != 0 || convert.exitCode != 0) {
      std::cerr << "a run failed: kwconv " << convert.exitCode << ", cat " << cat.exitCode << '\n';
      return 1;
    }
    if (round == 0) continue;
    catTimes.push_back(cat.seconds);
    convertTimes.push_back(convert.seconds);
    peak = std::max(peak, convert.peakKilobytes);
  }

  const double seconds = bench::Median(convertTimes);
  const double sourceMegabytes = static_cast<double>(drawing.bytes) / (1024.0 * 1024.0);
  std::cout << std::fixed << std::setprecision(3);
  std::cout << "KVGK2G, release-1 drawing of " << sourceMegabytes << " MB, " << drawing.objects
            << " converted objects, median of " << kRounds << " runs\n";
  std::cout << "  cat            " << bench::Median(catTimes) << " s\n";
  std::cout << "  kwconv KVGK2G  " << seconds << " s\n" << std::setprecision(0);
  std::cout << "  " << static_cast<double>(drawing.objects) / seconds << " objects/s, " << std::setprecision(1)
            << sourceMegabytes / seconds << " MB/s of source\n";
  std::cout << "  peak memory: " << peak << " KB\n";
  return 0;
}
