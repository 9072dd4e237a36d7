// Fuzz target: any bytes as the source of DXFK3G. Every drawing the import
// writes must also be read whole by the reader the DXF export uses: its head
// and tables, then its body unit by unit up to the OBJECT section's end.
#include <cstdio>
#include <cstdlib>

#include "formats/drawing_body_reader.h"
#include "formats/file_access.h"
#include "formats/k3g_reader.h"
#include "fuzz/conversion_check.h"

namespace {

[[noreturn]] void Unreadable(const char* what) {
  std::fprintf(stderr, "DXFK3G wrote a drawing the export cannot read: %s\n", what);
  std::abort();
}

void CheckDrawingReads(const std::string& target) {
  kw::BinaryFile file = kw::BinaryFile::OpenForReading(target, kw::ReadPattern::Records);
  if (!file.IsOpen()) Unreadable("the target does not open");
  kw::K3gTables tables;
  if (kw::LoadK3gTables(file, tables).kind != kw::K3gTablesFaultKind::None) Unreadable("a fault in head or tables");
  kw::DrawingBodyReader body(file);
  for (kw::BodyItem item = body.Next(); item != kw::BodyItem::End; item = body.Next())
    if (item == kw::BodyItem::Fault) Unreadable("a fault in the body");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kw::fuzz::CheckConversion("DXFK3G", data, size, &CheckDrawingReads);
  return 0;
}
