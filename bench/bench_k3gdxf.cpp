// Exports a release-3 drawing of mixed geometric objects (lines, circles,
// arcs, ellipses, paths with arc pieces) through kwconv K3GDXF and reports
// megabytes of DXF per second and the exporter's peak memory at the size
// asked for and at a tenth of it; in the same run ezdxf's streaming
// r12writer writes as many polylines and vertices, for comparison. Both
// are timed as the median of the same number of runs after one that warms
// the caches, each into a file removed before. kwconv's time is that of
// the whole process, reading the drawing included; ezdxf's is that of its
// writer alone (bench/ezdxf_r12writer.py): starting Python and importing
// ezdxf would take about as long as kwconv's whole export.
//
// With "texts" the mix also holds dimensions, labels and texts; ezdxf, which
// would write only the polylines, is left out then.
//
//   bench_k3gdxf [MB of DXF] [texts]     (default 100)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/process_runner.h"
#include "testkit/body_builder.h"
#include "testkit/drawing_builder.h"
#include "testkit/library_builder.h"
#include "testkit/temp_folder.h"

namespace {

using namespace kw;
using testkit::ByteString;

constexpr int kRounds = 5;

bool withTexts = false;

// One object of each of these kinds, as the drafting program writes them:
// lines, circles, arcs, ellipses and paths; with texts also a linear, an
// angular and an arc dimension, two labels and a text.
std::vector<testkit::ObjectDescription> Cycle() {
  std::vector<testkit::ObjectDescription> cycle;
  for (const testkit::ObjectDescription& object : testkit::CatalogueObjects()) {
    const bool geometric =
        object.type == 0 || object.type == 5 || object.type == 6 || object.type == 12 || object.type == 15;
    const bool textual = object.type == 25 || object.type == 28 || object.type == 29 || object.type == 30 ||
                         object.type == 31 || object.type == 35;
    if (geometric || (withTexts && textual)) cycle.push_back(object);
  }
  return cycle;
}

// How many bytes of DXF one cycle of objects gives, measured on a small export.
struct Drawing {
  std::string path;
  std::uint64_t cycles = 0;
};

// The drawing with `cycles` copies of the cycle in its OBJECT section,
// written in a child process (its memory must not count for the children
// measured later).
Drawing MakeDrawing(const testkit::TempFolder& folder, const std::string& name, std::uint64_t cycles) {
  Drawing drawing{folder / name, cycles};
  bench::BuildInChild([&] {
    testkit::K3gDrawing emptyDrawing;
    emptyDrawing.body = testkit::BuildBody({});
    const ByteString empty = BuildK3gDrawing(emptyDrawing);
    const ByteString end = testkit::EndUnit();
    ByteString units;
    for (const testkit::ObjectDescription& object : Cycle()) {
      const ByteString unit = ObjectUnit(object);
      units.insert(units.end(), unit.begin(), unit.end());
    }
    std::ofstream out(drawing.path, std::ios::binary);
    // The empty drawing ends with the OBJECT section's end unit: the
    // objects go before it.
    out.write(reinterpret_cast<const char*>(empty.data()), static_cast<std::streamsize>(empty.size() - end.size()));
    for (std::uint64_t i = 0; i < cycles; ++i)
      out.write(reinterpret_cast<const char*>(units.data()), static_cast<std::streamsize>(units.size()));
    out.write(reinterpret_cast<const char*>(end.data()), static_cast<std::streamsize>(end.size()));
    out.close();  // the child ends without running destructors
    return out.good();
  });
  return drawing;
}

std::uint64_t DxfBytesOf(const std::string& kwconv, const Drawing& drawing, const std::string& target) {
  std::remove(target.c_str());
  if (bench::RunProcess({kwconv, "K3GDXF", drawing.path, target}).exitCode != 0) std::exit(1);
  return std::filesystem::file_size(target);
}

// Counts the polylines and vertices of a DXF export.
std::pair<std::uint64_t, std::uint64_t> Polylines(const std::string& dxf) {
  std::ifstream in(dxf, std::ios::binary);
  std::uint64_t polylines = 0;
  std::uint64_t vertices = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line == "POLYLINE\r") ++polylines;
    if (line == "VERTEX\r") ++vertices;
  }
  return {polylines, vertices};
}

// ezdxf's streaming writer with the given polylines and vertices: the
// median of its own times, and the size of its file.
struct EzdxfRuns {
  double seconds = 0.0;
  std::uint64_t bytes = 0;
  long peakKilobytes = 0;
};

EzdxfRuns RunEzdxf(const testkit::TempFolder& folder, std::uint64_t polylines, std::uint64_t vertices) {
  const std::string script = std::string(KW_SOURCE_DIR) + "/bench/ezdxf_r12writer.py";
  const std::string target = folder / "ezdxf.dxf";
  const std::string report = folder / "ezdxf.txt";
  EzdxfRuns runs;
  std::vector<double> times;
  for (int round = 0; round <= kRounds; ++round) {  // the first warms the caches
    std::remove(target.c_str());
    const bench::ProcessRun run = bench::RunProcess(
        {"/usr/bin/python3", script, std::to_string(polylines), std::to_string(vertices), target}, report);
    std::ifstream in(report);
    double seconds = 0.0;
    if (run.exitCode != 0 || !(in >> seconds >> runs.bytes)) {
      std::fprintf(stderr, "ezdxf_r12writer.py failed (is python3-ezdxf installed?)\n");
      std::exit(1);
    }
    if (round == 0) continue;
    times.push_back(seconds);
    runs.peakKilobytes = std::max(runs.peakKilobytes, run.peakKilobytes);
  }
  std::remove(target.c_str());
  runs.seconds = bench::Median(times);
  return runs;
}

double Megabytes(std::uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv) {
  const double megabytes = argc > 1 ? std::strtod(argv[1], nullptr) : 100.0;
  withTexts = argc > 2 && std::string(argv[2]) == "texts";
  const std::string kwconv = bench::OwnFolder() + "kwconv";
  testkit::TempFolder folder;
  ::setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);  // the default settings
  const std::string target = folder / "out.dxf";

  // One hundred cycles tell the DXF bytes a cycle gives.
  const std::uint64_t perCycle = DxfBytesOf(kwconv, MakeDrawing(folder, "probe.k3g", 100), target) / 100;
  const auto cycles = static_cast<std::uint64_t>(megabytes * 1024 * 1024 / static_cast<double>(perCycle));
  const Drawing large = MakeDrawing(folder, "large.k3g", cycles);
  const Drawing small = MakeDrawing(folder, "small.k3g", cycles / 10);

  std::vector<double> times;
  std::vector<double> cpuTimes;
  long peakLarge = 0;
  std::uint64_t dxfBytes = 0;
  for (int round = 0; round <= kRounds; ++round) {  // the first warms the page cache
    std::remove(target.c_str());
    const bench::ProcessRun run = bench::RunProcess({kwconv, "K3GDXF", large.path, target});
    if (run.exitCode != 0) return 1;
    if (round == 0) continue;
    times.push_back(run.seconds);
    cpuTimes.push_back(run.cpuSeconds);
    peakLarge = std::max(peakLarge, run.peakKilobytes);
    dxfBytes = std::filesystem::file_size(target);
  }
  const auto [polylines, vertices] = Polylines(target);
  std::remove(target.c_str());
  const bench::ProcessRun smallRun = bench::RunProcess({kwconv, "K3GDXF", small.path, target});
  const std::uint64_t smallBytes = std::filesystem::file_size(target);
  std::remove(target.c_str());

  const double seconds = bench::Median(times);
  std::printf("K3GDXF%s, %.1f MB of DXF from %.1f MB of drawing, %llu polylines with %llu vertices, median of %d runs\n",
              withTexts ? " with dimensions, labels and texts" : "", Megabytes(dxfBytes), Megabytes(std::filesystem::file_size(large.path)),
              static_cast<unsigned long long>(polylines), static_cast<unsigned long long>(vertices), kRounds);
  std::printf("  kwconv K3GDXF    %7.3f s (%.3f s CPU)  %6.1f MB/s of DXF, %.0f vertices/s\n", seconds,
              bench::Median(cpuTimes), Megabytes(dxfBytes) / seconds, static_cast<double>(vertices) / seconds);
  std::printf("  peak memory: %ld KB at %.1f MB, %ld KB at %.1f MB\n", peakLarge, Megabytes(dxfBytes),
              smallRun.peakKilobytes, Megabytes(smallBytes));
  std::fflush(stdout);
  if (withTexts) return 0;

  const EzdxfRuns ezdxf = RunEzdxf(folder, polylines, vertices);
  std::printf("  ezdxf r12writer  %7.3f s               %6.1f MB/s of DXF, %.0f vertices/s (%.1f MB, peak %ld KB)\n",
              ezdxf.seconds, Megabytes(ezdxf.bytes) / ezdxf.seconds, static_cast<double>(vertices) / ezdxf.seconds,
              Megabytes(ezdxf.bytes), ezdxf.peakKilobytes);
  std::printf("  kwconv %.1f times as fast as ezdxf for the same polylines and vertices\n", ezdxf.seconds / seconds);
  return 0;
}
