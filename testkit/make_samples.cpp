// Writes the bundled sample files: kw_make_samples FOLDER writes release-2
// drawings to FOLDER/k2g, release-2 libraries to FOLDER/k2l, release-1
// drawings to FOLDER/kvg, release-1 libraries to FOLDER/kvl and VEK files to
// FOLDER/vek.
#include <filesystem>
#include <iostream>

#include "testkit/drawing_builder.h"
#include "testkit/legacy_builder.h"
#include "testkit/library_builder.h"
#include "testkit/temp_folder.h"
#include "testkit/vek_builder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kw_make_samples FOLDER\n";
    return 2;
  }
  using namespace kw::testkit;
  const std::string folder = std::string(argv[1]) + "/k2g/";
  const std::string libraries = std::string(argv[1]) + "/k2l/";
  const std::string legacyDrawings = std::string(argv[1]) + "/kvg/";
  const std::string legacyLibraries = std::string(argv[1]) + "/kvl/";
  const std::string vekFiles = std::string(argv[1]) + "/vek/";
  for (const std::string& sub : {folder, libraries, legacyDrawings, legacyLibraries, vekFiles})
    std::filesystem::create_directories(sub);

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

  LegacyDrawing werkstatt;
  werkstatt.info.title = "Werkstatt";
  werkstatt.info.author = "Testkit";
  werkstatt.objects = EveryLegacyObjectType();
  WriteFileBytes(legacyDrawings + "werkstatt.kvg", BuildLegacyDrawing(werkstatt));

  LegacyLibrary ventile;
  ventile.info.title = "Ventile";
  ventile.symbols = {{1, "Absperrventil", {1, 1, 0, 0}, {LegacyLine(0, 0, 10, 0), LegacyLine(10, 0, 10, 10)}, {}},
                     {2, "Rückschlagventil", {1, 1, 0, 0}, {LegacyLine(0, 0, 8, 8)}, {}}};
  WriteFileBytes(legacyLibraries + "ventile.kvl", BuildLegacyLibrary(ventile));

  VekFile plan;
  for (const VekRecordSpec& record : EveryAcceptedFunction()) plan.records.push_back(VekRecordBytes(record));
  WriteFileBytes(vekFiles + "plan.vek", BuildVekFile(plan));
  return 0;
}
