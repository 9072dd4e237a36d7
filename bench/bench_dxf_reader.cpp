// Reads a DXF file of simple entities (lines, circles, arcs, points, texts
// and polylines) pair by pair through DXFK3G's reader and reports megabytes
// per second and the reader's peak memory at the size asked for and at a
// tenth of it; in the same run `wc -l` counts the lines of the same file,
// for comparison with a plain line split.
//
//   bench_dxf_reader [MB of DXF]     (default 64)
//
// Each reading runs in a child process (this program started again with
// --pairs or --values and the file), so that its time and peak memory are
// its own.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "CONVERT/DXFK3G/dxf_reader.h"
#include "bench/dxf_pairs.h"
#include "bench/process_runner.h"
#include "testkit/temp_folder.h"

namespace {

using namespace kw;
using namespace kw::dxfk3g;
using bench::Pair;
using bench::RealPair;

constexpr int kRounds = 5;

// One of each entity kind, its coordinates moved by `n`.
void AppendCycle(std::string& out, std::uint64_t n) {
  const double x = static_cast<double>(n % 10000) * 0.25;
  const double y = static_cast<double>(n / 10000 % 10000) * 0.5;
  Pair(out, 0, "LINE");
  Pair(out, 8, "KONTUR");
  RealPair(out, 10, x);
  RealPair(out, 20, y);
  RealPair(out, 11, x + 12.5);
  RealPair(out, 21, y - 3.125);
  Pair(out, 0, "CIRCLE");
  Pair(out, 8, "0");
  Pair(out, 62, "1");
  RealPair(out, 10, x);
  RealPair(out, 20, y);
  RealPair(out, 40, 7.75);
  Pair(out, 0, "ARC");
  Pair(out, 8, "KONTUR");
  Pair(out, 6, "DASHED");
  RealPair(out, 10, x);
  RealPair(out, 20, y);
  RealPair(out, 40, 3.5);
  RealPair(out, 50, 15.0);
  RealPair(out, 51, 195.0);
  Pair(out, 0, "POINT");
  Pair(out, 8, "0");
  RealPair(out, 10, x + 1.0);
  RealPair(out, 20, y + 1.0);
  Pair(out, 0, "TEXT");
  Pair(out, 8, "BESCHRIFTUNG");
  RealPair(out, 10, x);
  RealPair(out, 20, y);
  RealPair(out, 40, 2.5);
  Pair(out, 1, "Raum 1.07 %%c 50");
  Pair(out, 0, "POLYLINE");
  Pair(out, 8, "0");
  Pair(out, 66, "1");
  Pair(out, 70, "1");
  for (int v = 0; v < 4; ++v) {
    Pair(out, 0, "VERTEX");
    Pair(out, 8, "0");
    RealPair(out, 10, x + v * 2.0);
    RealPair(out, 20, y + (v % 2) * 2.0);
    if (v == 1) RealPair(out, 42, 0.414214);
  }
  Pair(out, 0, "SEQEND");
}

std::string Head() {
  std::string out;
  bench::OpenTables(out, "bench_dxf_reader");
  Pair(out, 0, "TABLE");
  Pair(out, 2, "LAYER");
  Pair(out, 70, "3");
  for (const char* layer : {"0", "KONTUR", "BESCHRIFTUNG"}) {
    Pair(out, 0, "LAYER");
    Pair(out, 2, layer);
    Pair(out, 70, "0");
    Pair(out, 62, "7");
    Pair(out, 6, "CONTINUOUS");
  }
  Pair(out, 0, "ENDTAB");
  Pair(out, 0, "ENDSEC");
  Pair(out, 0, "SECTION");
  Pair(out, 2, "ENTITIES");
  return out;
}

// The child: reads every pair of the file up to the pair 0 / EOF, looking up
// the keyword of each group 0; with `values` also the number in every value
// of a coordinate, length or angle group (10 to 59) and of an integer group
// (60 to 79). Prints the pairs read; exit status 0 when the file was read
// without a failure.
int ReadPairs(const std::string& path, bool values) {
  BinaryFile file = BinaryFile::OpenForReading(path);
  StickyStatus status;
  DxfReader reader(file, status);
  std::uint64_t pairs = 0;
  double sum = 0.0;
  std::int64_t integers = 0;
  for (;;) {
    reader.ReadPair();
    if (status.IsSet()) break;
    ++pairs;
    const std::int16_t code = reader.GroupCode();
    if (code == 0) {
      reader.LookUpKeyword();
      if (reader.CurrentKeyword() == Keyword::Eof) break;
    } else if (values && code >= 10 && code < 60) {
      sum += reader.GroupReal();
    } else if (values && code >= 60 && code < 80) {
      integers += reader.GroupInt();
    }
  }
  std::printf("%llu %d %g %lld\n", static_cast<unsigned long long>(pairs), reader.UnitCount(), sum,
              static_cast<long long>(integers));
  return status.IsSet() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && (std::string_view(argv[1]) == "--pairs" || std::string_view(argv[1]) == "--values"))
    return ReadPairs(argv[2], std::string_view(argv[1]) == "--values");

  const double megabytes = argc > 1 ? std::strtod(argv[1], nullptr) : 64.0;
  const std::string self = bench::OwnFolder() + "bench_dxf_reader";
  testkit::TempFolder folder;
  const std::string large = folder / "large.dxf";
  const std::string small = folder / "small.dxf";
  bench::WriteDxfInChild(large, Head(), AppendCycle, static_cast<std::uint64_t>(megabytes * 1024 * 1024));
  bench::WriteDxfInChild(small, Head(), AppendCycle, static_cast<std::uint64_t>(megabytes * 1024 * 1024 / 10));
  const double size = static_cast<double>(std::filesystem::file_size(large)) / (1024.0 * 1024.0);

  const std::string counts = folder / "counts.txt";
  bench::RunProcess({self, "--pairs", large}, counts);
  unsigned long long pairs = 0;
  long lines = 0;
  if (std::FILE* in = std::fopen(counts.c_str(), "r")) {
    if (std::fscanf(in, "%llu %ld", &pairs, &lines) != 2) pairs = 0;
    std::fclose(in);
  }

  const bench::MedianRuns pairRun = bench::RunMedian({self, "--pairs", large}, kRounds);
  const bench::MedianRuns valueRun = bench::RunMedian({self, "--values", large}, kRounds);
  const bench::MedianRuns smallRun = bench::RunMedian({self, "--pairs", small}, kRounds);
  const bench::MedianRuns wc = bench::RunMedian({"/usr/bin/wc", "-l", large}, kRounds);

  std::printf("DXF reader, %.1f MB of DXF, %llu pairs in %ld lines, median of %d runs\n", size, pairs, lines,
              kRounds);
  std::printf("                                     wall time            CPU time (user + system)\n");
  const auto row = [&](const char* what, const bench::MedianRuns& run) {
    std::printf("  %-33s %7.3f s %6.0f MB/s   %7.3f s %6.0f MB/s\n", what, run.seconds, size / run.seconds,
                run.cpuSeconds, size / run.cpuSeconds);
  };
  row("pairs, keywords of group 0", pairRun);
  row("pairs and their numbers", valueRun);
  row("wc -l", wc);
  std::printf("  peak memory: %ld KB at %.0f MB, %ld KB at a tenth\n", pairRun.peakKilobytes, size,
              smallRun.peakKilobytes);
  return 0;
}
