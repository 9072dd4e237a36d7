// Writes the bundled sample files: kw_make_samples FOLDER
// (release-2 drawings in FOLDER/k2g, release-2 libraries in FOLDER/k2l).
#include <filesystem>
#include <iostream>

#include "testkit/drawing_builder.h"
#include "testkit/library_builder.h"
#include "testkit/temp_folder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kw_make_samples FOLDER\n";
    return 2;
  }
  using namespace kw::testkit;
  const std::string folder = std::string(argv[1]) + "/k2g/";
  const std::string libraries = std::string(argv[1]) + "/k2l/";
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(libraries);

  DrawingTables empty;
  empty.info.title = "Leere Zeichnung";
  WriteFileBytes(folder + "leer.k2g", BuildK2gDrawing(MakeRelease2(empty, EmptyBody())));

  DrawingTables legacy = LegacyTables();
  legacy.info.title = "Grundriss Erdgeschoß";
  legacy.info.author = "Testkit";
  WriteFileBytes(folder + "grundriss.k2g", BuildK2gDrawing(MakeRelease2(legacy, LineObjectsBody(40, 3))));

  WriteFileBytes(folder + "tabellen.k2g", BuildK2gDrawing(MakeRelease2(FullTables(), LineObjectsBody(200, 17))));

  Library armaturen = SymbolLibrary(0, false);
  armaturen.info = {"Armaturen", "Ventile und Pumpen", "Testkit", "", "", "", "Stand März 1997"};
  for (const char* name : {"001: Absperrventil", "002: Rückschlagventil", "003: Kreiselpumpe", "004: Schieber"})
    armaturen.symbols.push_back({name, {LineUnit(0, 0, 10, 0), LineUnit(10, 0, 10, 10)}});
  WriteFileBytes(libraries + "armaturen.k2l", BuildLibrary(armaturen));
  WriteFileBytes(libraries + "normteile.k2l", BuildLibrary(SymbolLibrary(25, false)));
  return 0;
}
