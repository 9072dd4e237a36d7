// Imports a DXF file with kwconv DXFK3G and reports megabytes of DXF read
// per second and the peak memory at the size asked for and at a tenth of it.
// The file holds either simple entities (lines, circles, arcs, points,
// solids, traces and 3D faces on several layers) or mostly long polylines
// with bulges and widths, texts and insertions with attributes, some of
// them arrays; both have a few blocks with attribute definitions. In the
// same run `wc -l` counts the lines of the same file and ezdxf's readfile
// (Debian python3-ezdxf, bench/ezdxf_readfile.py) loads the tenth, whose
// time is scaled by the sizes: ezdxf keeps the whole document in memory and
// reads about a hundred times as slowly, so the large file would take
// minutes and gigabytes.
//
//   bench_dxfk3g [MB of DXF] [simple | long]     (default 64 simple)
//
// kwconv's time covers its whole process; ezdxf's only its readfile, not
// starting Python and importing ezdxf. The import is timed writing a new
// drawing each run, as a file's first conversion does, and again replacing
// the drawing of the run before: ext4 then allocates the new file's blocks
// before the rename that replaces the old one returns.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/dxf_pairs.h"
#include "bench/process_runner.h"
#include "testkit/temp_folder.h"

namespace {

using namespace kw;
using bench::Pair;
using bench::RealPair;

constexpr int kRounds = 5;
constexpr int kEzdxfRounds = 3;
constexpr const char* kLayers[] = {"0", "WAND", "ACHSE", "MOEBEL", "BEMASSUNG", "TUEREN"};
constexpr const char* kBlocks[] = {"FENSTER", "TUER", "TISCH"};

void Corner(std::string& out, int n, double x, double y) {
  RealPair(out, 10 + n, x);
  RealPair(out, 20 + n, y);
}

std::string Tables() {
  std::string out;
  bench::OpenTables(out, "bench_dxfk3g");
  Pair(out, 0, "TABLE");
  Pair(out, 2, "LTYPE");
  Pair(out, 70, "2");
  for (const char* name : {"STRICH", "STRICHPUNKT"}) {
    const bool dot = name[6] != '\0';
    Pair(out, 0, "LTYPE");
    Pair(out, 2, name);
    Pair(out, 70, "64");
    Pair(out, 3, name);
    Pair(out, 72, "65");
    Pair(out, 73, dot ? "4" : "2");
    RealPair(out, 40, dot ? 20.0 : 15.0);
    RealPair(out, 49, dot ? 12.0 : 10.0);
    RealPair(out, 49, dot ? -3.0 : -5.0);
    if (dot) {
      RealPair(out, 49, 0.0);
      RealPair(out, 49, -5.0);
    }
  }
  Pair(out, 0, "ENDTAB");
  Pair(out, 0, "TABLE");
  Pair(out, 2, "LAYER");
  Pair(out, 70, "6");
  int colour = 1;
  for (const char* layer : kLayers) {
    Pair(out, 0, "LAYER");
    Pair(out, 2, layer);
    Pair(out, 70, "0");
    Pair(out, 62, std::to_string(colour++));
    Pair(out, 6, colour % 3 == 0 ? "STRICH" : colour % 3 == 1 ? "STRICHPUNKT" : "CONTINUOUS");
  }
  Pair(out, 0, "ENDTAB");
  Pair(out, 0, "ENDSEC");
  Pair(out, 0, "SECTION");
  Pair(out, 2, "BLOCKS");
  for (const char* name : kBlocks) {
    Pair(out, 0, "BLOCK");
    Pair(out, 8, "0");
    Pair(out, 2, name);
    Pair(out, 70, "2");
    Corner(out, 0, 0.0, 0.0);
    Pair(out, 0, "ATTDEF");
    Pair(out, 8, "0");
    Corner(out, 0, 0.0, -3.0);
    RealPair(out, 40, 2.5);
    Pair(out, 1, "");
    Pair(out, 3, "Nummer");
    Pair(out, 2, "NR");
    Pair(out, 70, "0");
    for (int side = 0; side < 4; ++side) {
      Pair(out, 0, "LINE");
      Pair(out, 8, "0");
      Corner(out, 0, side % 2 * 10.0, side / 2 * 10.0);
      Corner(out, 1, (side + 1) % 2 * 10.0, (side + 1) / 2 % 2 * 10.0);
    }
    Pair(out, 0, "CIRCLE");
    Pair(out, 8, "0");
    Corner(out, 0, 5.0, 5.0);
    RealPair(out, 40, 2.0);
    Pair(out, 0, "ENDBLK");
    Pair(out, 8, "0");
  }
  Pair(out, 0, "ENDSEC");
  Pair(out, 0, "SECTION");
  Pair(out, 2, "ENTITIES");
  return out;
}

// One of each entity kind, its coordinates moved by `n`, the layers taken
// in turn.
void AppendCycle(std::string& out, std::uint64_t n) {
  const double x = static_cast<double>(n % 1000) * 0.25;
  const double y = static_cast<double>(n / 1000 % 1000) * 0.5;
  const auto layer = [&](int k) { return kLayers[(n + static_cast<std::uint64_t>(k)) % std::size(kLayers)]; };
  Pair(out, 0, "LINE");
  Pair(out, 8, layer(0));
  Corner(out, 0, x, y);
  Corner(out, 1, x + 12.5, y - 3.125);
  Pair(out, 0, "CIRCLE");
  Pair(out, 8, layer(1));
  Pair(out, 62, "1");
  Corner(out, 0, x, y);
  RealPair(out, 40, 7.75);
  Pair(out, 0, "ARC");
  Pair(out, 8, layer(2));
  Pair(out, 6, "STRICH");
  Corner(out, 0, x, y);
  RealPair(out, 40, 3.5);
  RealPair(out, 50, 15.0);
  RealPair(out, 51, 195.0);
  Pair(out, 0, "POINT");
  Pair(out, 8, layer(3));
  Corner(out, 0, x + 1.0, y + 1.0);
  Pair(out, 0, "SOLID");
  Pair(out, 8, layer(4));
  Corner(out, 0, x, y);
  Corner(out, 1, x + 2.0, y);
  Corner(out, 2, x, y + 2.0);
  Corner(out, 3, x + 2.0, y + 2.0);
  Pair(out, 0, "TRACE");
  Pair(out, 8, layer(5));
  Corner(out, 0, x, y);
  Corner(out, 1, x + 4.0, y);
  Corner(out, 2, x, y + 0.5);
  Corner(out, 3, x + 4.0, y + 0.5);
  Pair(out, 0, "3DFACE");
  Pair(out, 8, layer(0));
  Corner(out, 0, x, y);
  Corner(out, 1, x + 3.0, y);
  Corner(out, 2, x + 3.0, y + 3.0);
  Corner(out, 3, x, y + 3.0);
}

// A polyline of 600 vertices, every other segment bulged, with widths;
// three texts; an insertion with two attributes and a 2 x 2 array of one.
void AppendLongCycle(std::string& out, std::uint64_t n) {
  const double x = static_cast<double>(n % 100) * 40.0;
  const double y = static_cast<double>(n / 100 % 100) * 30.0;
  const auto layer = [&](int k) { return kLayers[(n + static_cast<std::uint64_t>(k)) % std::size(kLayers)]; };
  Pair(out, 0, "POLYLINE");
  Pair(out, 8, layer(0));
  Pair(out, 66, "1");
  Pair(out, 70, n % 2 == 0 ? "1" : "0");
  RealPair(out, 40, 0.35);
  RealPair(out, 41, 0.5);
  for (int vertex = 0; vertex < 600; ++vertex) {
    Pair(out, 0, "VERTEX");
    Pair(out, 8, layer(0));
    Corner(out, 0, x + vertex * 0.0625, y + (vertex % 7) * 0.375);
    if (vertex % 2 == 0) RealPair(out, 42, vertex % 4 == 0 ? 0.414214 : -0.25);
  }
  Pair(out, 0, "SEQEND");
  Pair(out, 8, layer(0));
  static constexpr const char* kTexts[] = {"Erdgeschoss %%c 120", "Raum 1.%%d Nord", "Wand 24 cm ^"};
  for (int text = 0; text < 3; ++text) {
    Pair(out, 0, "TEXT");
    Pair(out, 8, layer(text + 1));
    Corner(out, 0, x + text * 5.0, y - 4.0);
    RealPair(out, 40, 2.5);
    Pair(out, 1, kTexts[text]);
    RealPair(out, 50, text * 30.0);
  }
  Pair(out, 0, "INSERT");
  Pair(out, 8, layer(4));
  Pair(out, 66, "1");
  Pair(out, 2, kBlocks[n % std::size(kBlocks)]);
  Corner(out, 0, x, y + 10.0);
  RealPair(out, 50, 90.0);
  for (const char* tag : {"NR", "NAME"}) {
    Pair(out, 0, "ATTRIB");
    Pair(out, 8, layer(4));
    Corner(out, 0, x, y + 7.0);
    RealPair(out, 40, 2.5);
    Pair(out, 1, std::to_string(n));
    Pair(out, 2, tag);
  }
  Pair(out, 0, "SEQEND");
  Pair(out, 8, layer(4));
  Pair(out, 0, "INSERT");
  Pair(out, 8, layer(5));
  Pair(out, 2, kBlocks[(n + 1) % std::size(kBlocks)]);
  Corner(out, 0, x + 20.0, y);
  Pair(out, 70, "2");
  Pair(out, 71, "2");
  RealPair(out, 44, 12.0);
  RealPair(out, 45, 12.0);
}

double Megabytes(const std::string& path) {
  return static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
}

// ezdxf's readfile on `path`: the median of its own clock over the runs.
double EzdxfSeconds(const std::string& path, const std::string& report) {
  const std::string script = std::string(KW_SOURCE_DIR) + "/bench/ezdxf_readfile.py";
  std::vector<double> times;
  for (int round = 0; round < kEzdxfRounds; ++round) {
    if (bench::RunProcess({"/usr/bin/python3", script, path}, report).exitCode != 0) {
      std::fprintf(stderr, "ezdxf_readfile.py failed (is python3-ezdxf installed?)\n");
      std::exit(1);
    }
    double seconds = 0.0;
    if (std::FILE* in = std::fopen(report.c_str(), "r")) {
      if (std::fscanf(in, "%lf", &seconds) != 1) seconds = 0.0;
      std::fclose(in);
    }
    times.push_back(seconds);
  }
  return bench::Median(times);
}

}  // namespace

int main(int argc, char** argv) {
  const double megabytes = argc > 1 ? std::strtod(argv[1], nullptr) : 64.0;
  const bool longEntities = argc > 2 && std::string_view(argv[2]) == "long";
  const auto appendCycle = longEntities ? AppendLongCycle : AppendCycle;
  const std::string kwconv = bench::OwnFolder() + "kwconv";
  testkit::TempFolder folder;
  const std::string large = folder / "large.dxf";
  const std::string small = folder / "small.dxf";
  bench::WriteDxfInChild(large, Tables(), appendCycle, static_cast<std::uint64_t>(megabytes * 1024 * 1024));
  bench::WriteDxfInChild(small, Tables(), appendCycle, static_cast<std::uint64_t>(megabytes * 1024 * 1024 / 10));
  const double size = Megabytes(large);
  const double smallSize = Megabytes(small);
  // Default parameters, whatever the user's settings.
  const std::string settings = folder / "DXFK3G.INF";
  const std::string target = folder / "large.k3g";

  const std::string counts = folder / "counts.txt";
  const bench::MedianRuns wc = bench::RunMedian({"/usr/bin/wc", "-l", large}, kRounds, counts);
  long lines = 0;
  if (std::FILE* in = std::fopen(counts.c_str(), "r")) {
    if (std::fscanf(in, "%ld", &lines) != 1) lines = 0;
    std::fclose(in);
  }
  const bench::MedianRuns import =
      bench::RunMedian({kwconv, "DXFK3G", "--settings", settings, large, target}, kRounds, {}, target);
  const double drawing = Megabytes(target);
  const bench::MedianRuns replacing = bench::RunMedian({kwconv, "DXFK3G", "--settings", settings, large, target}, kRounds);
  const std::string smallTarget = folder / "small.k3g";
  const bench::MedianRuns smallImport =
      bench::RunMedian({kwconv, "DXFK3G", "--settings", settings, small, smallTarget}, kRounds, {}, smallTarget);
  const double ezdxf = EzdxfSeconds(small, folder / "ezdxf.txt");

  std::printf("DXFK3G import of %s, %.1f MB of DXF in %ld lines (a %.1f MB drawing), median of %d runs\n",
              longEntities ? "long polylines, texts and insertions" : "simple entities", size, lines, drawing, kRounds);
  std::printf("                                     wall time            CPU time (user + system)\n");
  const auto row = [&](const char* what, const bench::MedianRuns& run) {
    std::printf("  %-33s %7.3f s %6.0f MB/s   %7.3f s %6.0f MB/s\n", what, run.seconds, size / run.seconds,
                run.cpuSeconds, size / run.cpuSeconds);
  };
  row("kwconv DXFK3G, new target", import);
  row("kwconv DXFK3G, replacing it", replacing);
  row("wc -l", wc);
  std::printf("  peak memory: %ld KB at %.0f MB, %ld KB at a tenth\n", import.peakKilobytes, size,
              smallImport.peakKilobytes);
  std::printf("  ezdxf readfile on the tenth (%.1f MB), median of %d: %.3f s, %.1f MB/s, %.0f s scaled to %.0f MB\n",
              smallSize, kEzdxfRounds, ezdxf, smallSize / ezdxf, ezdxf * size / smallSize, size);
  std::printf("  kwconv %.0f times as fast as ezdxf's readfile, by MB/s\n",
              (size / import.seconds) / (smallSize / ezdxf));
  return 0;
}
