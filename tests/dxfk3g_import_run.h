// DXFK3G through kwconv for tests: DXF text made from pairs, written into a
// folder and imported with a settings file of the test's own.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kwconv_runner.h"
#include "testkit/temp_folder.h"

namespace kw::test {

// DXF text from pairs, one "code\nvalue" per entry, lines ended by CR LF.
inline std::string Dxf(const std::vector<std::pair<int, std::string>>& pairs) {
  std::string text;
  for (const auto& [code, value] : pairs) text += std::to_string(code) + "\r\n" + value + "\r\n";
  return text;
}

inline void WriteText(const std::string& path, const std::string& text) {
  testkit::WriteFileBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Imports `source` into `target` with the settings file DXFK3G.INF of the
// folder (the defaults while there is none).
inline KwconvRun Import(const testkit::TempFolder& folder, const std::string& source, const std::string& target) {
  return RunKwconvWith({"DXFK3G", "--settings", folder / "DXFK3G.INF", source, target});
}

}  // namespace kw::test
