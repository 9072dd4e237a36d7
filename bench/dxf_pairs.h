// DXF pairs as exporters write them, for the benchmarks' input files: the
// group code right-aligned in three places, CR LF line ends; and the files
// made of them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "base/number_text.h"
#include "bench/process_runner.h"

namespace kw::bench {

inline void Pair(std::string& out, int code, std::string_view value) {
  const number_text::NumberChars codeText = number_text::NumberChars::Decimal(code);
  out.append(3 - std::min<std::size_t>(3, codeText.View().size()), ' ');
  out += codeText.View();
  out += "\r\n";
  out += value;
  out += "\r\n";
}

inline void RealPair(std::string& out, int code, double value) {
  const number_text::NumberChars text = number_text::NumberChars::FixedSix(value);
  Pair(out, code, text.View());
}

// A comment naming the file's maker, a HEADER section that gives only the
// DXF version (AC1009), and the start of the TABLES section.
inline void OpenTables(std::string& out, std::string_view maker) {
  Pair(out, 999, maker);
  Pair(out, 0, "SECTION");
  Pair(out, 2, "HEADER");
  Pair(out, 9, "$ACADVER");
  Pair(out, 1, "AC1009");
  Pair(out, 0, "ENDSEC");
  Pair(out, 0, "SECTION");
  Pair(out, 2, "TABLES");
}

// Writes a DXF file of at least `bytes` bytes in a child process: `head`
// (which opens the ENTITIES section), then cycles of entities appended by
// `appendCycle` (given the cycle's number) until the size is reached, then
// the end of the section and EOF.
inline void WriteDxfInChild(const std::string& path, const std::string& head,
                            const std::function<void(std::string&, std::uint64_t)>& appendCycle,
                            std::uint64_t bytes) {
  BuildInChild([&] {
    std::ofstream file(path, std::ios::binary);
    std::string out = head;
    std::uint64_t written = 0;
    for (std::uint64_t n = 0; written + out.size() < bytes; ++n) {
      appendCycle(out, n);
      if (out.size() >= (1u << 20)) {
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        written += out.size();
        out.clear();
      }
    }
    Pair(out, 0, "ENDSEC");
    Pair(out, 0, "EOF");
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    file.close();
    return file.good();
  });
}

}  // namespace kw::bench
