// Writes the seed corpus of the fuzz targets: kw_make_seeds FOLDER writes
// FOLDER/<target>/ with small valid sources of each program.
#include <filesystem>
#include <iostream>
#include <string>

#include "testkit/drawing_builder.h"
#include "testkit/legacy_builder.h"
#include "testkit/library_builder.h"
#include "testkit/temp_folder.h"
#include "testkit/vek_builder.h"

namespace {

using namespace kw::testkit;

void Write(const std::string& folder, const std::string& target, const std::string& name, const ByteString& bytes) {
  std::filesystem::create_directories(folder + "/" + target);
  WriteFileBytes(folder + "/" + target + "/" + name, bytes);
}

Library SmallLibrary(bool release3) {
  Library library = SymbolLibrary(2, release3);
  library.info.subject = "Thema";
  library.info.comment = "Kommentar";
  return library;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kw_make_seeds FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];

  DrawingTables sparse;
  sparse.pens[2] = {"Stift", {}, {}, 3};
  sparse.layers = {NamedLayer("Eins", 1), NamedLayer("", 0), NamedLayer("Fünf", 5)};
  Write(folder, "k2gk3g", "empty.k2g", BuildK2gDrawing(MakeRelease2({}, EmptyBody())));
  Write(folder, "k2gk3g", "sparse.k2g", BuildK2gDrawing(MakeRelease2(sparse, LineObjectsBody(2))));

  Write(folder, "k2lk3l", "empty.k2l", BuildLibrary(Library{}));
  Write(folder, "k2lk3l", "symbols.k2l", BuildLibrary(SmallLibrary(false)));

  Library shortBlock;
  shortBlock.release3 = true;
  shortBlock.symbols = {{"Leer", {}}, {"Einfügung", {InsUnit("Leer"), RawUnit(0, 32, {DataBlock(110, {'A', 0})})}}};
  Write(folder, "k3ltxt", "symbols.k3l", BuildLibrary(SmallLibrary(true)));
  Write(folder, "k3ltxt", "units.k3l", BuildLibrary(shortBlock));
  LegacyDrawing drawing;
  drawing.info.title = "Alt";
  drawing.objects = EveryLegacyObjectType();
  Write(folder, "legacy_drawing", "every-type.kvg", BuildLegacyDrawing(drawing));
  LegacyDrawing mpg;
  mpg.identification = "Kestrelwright MPG 1.00";
  mpg.objects = {LegacyLine(0, 0, 10, 10)};
  Write(folder, "legacy_drawing", "line.mpg", BuildLegacyDrawing(mpg));

  LegacyLibrary library;
  library.symbols = {{7, "Ventil", {1, 2, 3, 4}, {LegacyLine(0, 0, 5, 5)}, {}}, {12, "Leer", {}, {}, {}}};
  Write(folder, "kvlk2l", "two-symbols.kvl", BuildLegacyLibrary(library));

  VekFile every;
  for (const VekRecordSpec& record : EveryAcceptedFunction()) every.records.push_back(VekRecordBytes(record));
  Write(folder, "vekmpg", "every-function.vek", BuildVekFile(every));
  Write(folder, "vekmpg", "head-only.vek", BuildVekFile(VekFile{}));
  return 0;
}
