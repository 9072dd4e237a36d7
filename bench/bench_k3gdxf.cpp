// Exports a release-3 drawing of mixed geometric objects (lines, circles,
// arcs, ellipses, paths with arc pieces) through kwconv K3GDXF and reports
// megabytes of DXF per second and the exporter's peak memory at the size
// asked for and at a tenth of it; in the same run ezdxf's streaming
// r12writer writes as many polylines and vertices, for comparison.
//
//   bench_k3gdxf [MB of DXF]     (default 100)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/process_runner.h"
#include "testkit/body_builder.h"
#include "testkit/drawing_builder.h"
#include "testkit/library_builder.h"
#include "testkit/temp_folder.h"

namespace {

using namespace kw;
using testkit::ByteString;

constexpr int kRounds = 5;

// One object of each of these kinds, as the drafting program writes them:
// lines, circles, arcs, ellipses and paths.
std::vector<testkit::ObjectDescription> Cycle() {
  std::vector<testkit::ObjectDescription> cycle;
  for (const testkit::ObjectDescription& object : testkit::CatalogueObjects())
    if (object.type == 0 || object.type == 5 || object.type == 6 || object.type == 12 || object.type == 15)
      cycle.push_back(object);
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

}  // namespace

int main(int argc, char** argv) {
  const double megabytes = argc > 1 ? std::strtod(argv[1], nullptr) : 100.0;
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
  long peakLarge = 0;
  std::uint64_t dxfBytes = 0;
  for (int round = 0; round <= kRounds; ++round) {  // the first warms the page cache
    std::remove(target.c_str());
    const bench::ProcessRun run = bench::RunProcess({kwconv, "K3GDXF", large.path, target});
    if (run.exitCode != 0) return 1;
    if (round == 0) continue;
    times.push_back(run.seconds);
    peakLarge = std::max(peakLarge, run.peakKilobytes);
    dxfBytes = std::filesystem::file_size(target);
  }
  const auto [polylines, vertices] = Polylines(target);
  std::remove(target.c_str());
  const bench::ProcessRun smallRun = bench::RunProcess({kwconv, "K3GDXF", small.path, target});

  const double seconds = bench::Median(times);
  const double dxfMegabytes = static_cast<double>(dxfBytes) / (1024.0 * 1024.0);
  std::printf("K3GDXF, %.1f MB of DXF from %.1f MB of drawing, %llu polylines with %llu vertices, median of %d runs\n",
              dxfMegabytes, static_cast<double>(std::filesystem::file_size(large.path)) / (1024.0 * 1024.0),
              static_cast<unsigned long long>(polylines), static_cast<unsigned long long>(vertices), kRounds);
  std::printf("  kwconv K3GDXF  %8.3f s  %.0f MB/s of DXF, %.0f vertices/s\n", seconds, dxfMegabytes / seconds,
              static_cast<double>(vertices) / seconds);
  std::printf("  peak memory: %ld KB at %.0f MB, %ld KB at a tenth\n", peakLarge, dxfMegabytes,
              smallRun.peakKilobytes);

  // ezdxf's streaming writer with as many polylines and vertices.
  const std::string script = std::string(KW_SOURCE_DIR) + "/bench/ezdxf_r12writer.py";
  const std::string command = "/usr/bin/python3 " + script + " " + std::to_string(polylines) + " " +
                              std::to_string(polylines == 0 ? 0 : vertices / polylines) + " " + folder / "ezdxf.dxf";
  std::printf("  ezdxf r12writer, same polylines and vertices:\n");
  std::fflush(stdout);
  return std::system(command.c_str()) == 0 ? 0 : 1;
}
