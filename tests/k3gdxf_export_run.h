// K3GDXF through kwconv for tests: a drawing written into a folder, exported
// with a settings file of the test's own, and the DXF read back as text.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "kwconv_runner.h"
#include "testkit/body_builder.h"
#include "testkit/drawing_builder.h"
#include "testkit/temp_folder.h"

namespace kw::test {

using testkit::ByteString;
using testkit::TempFolder;

// Groups as the export writes them after the header: "code\r\nvalue\r\n".
inline std::string Groups(const std::vector<std::pair<int, std::string>>& groups) {
  std::string text;
  for (const auto& [code, value] : groups) text += std::to_string(code) + "\r\n" + value + "\r\n";
  return text;
}

struct Export {
  test::KwconvRun run;
  std::string dxf;
};

// Exports the drawing with the settings file given (none: the defaults).
inline Export ExportDrawing(const TempFolder& folder, const ByteString& drawing, const ByteString& settings = {}) {
  testkit::WriteFileBytes(folder / "plan.k3g", drawing);
  std::vector<std::string> arguments{"K3GDXF", "--settings", folder / "K3GDXF.INF"};
  if (!settings.empty()) testkit::WriteFileBytes(folder / "K3GDXF.INF", settings);
  arguments.push_back(folder / "plan.k3g");
  arguments.push_back(folder / "plan.dxf");
  Export result{RunKwconvWith(arguments), {}};
  if (std::filesystem::exists(folder / "plan.dxf")) {
    const ByteString bytes = testkit::ReadFileBytes(folder / "plan.dxf");
    result.dxf.assign(bytes.begin(), bytes.end());
  }
  return result;
}

inline ByteString DrawingOf(testkit::K3gDrawing drawing, const testkit::DrawingBody& body) {
  drawing.body = BuildBody(body);
  return BuildK3gDrawing(drawing);
}

}  // namespace kw::test
