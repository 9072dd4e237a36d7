// Writes the bundled sample files: kw_make_samples FOLDER writes release-2
// drawings to FOLDER/k2g, release-2 libraries to FOLDER/k2l, release-1
// drawings to FOLDER/kvg, release-1 libraries to FOLDER/kvl and VEK files to
// FOLDER/vek.
//
// The drawings are small plans placed on their sheets: a workshop holding an
// object of every release-1 kind, a heating scheme holding a record of every
// VEK function, a house and a hall drawn in lines, and a flat rich in
// dimensions, labels, texts and inserted blocks; the libraries hold valves,
// fittings and standard parts. A garden turned on its sheet and a fountain
// between the raster dots hold curves at slanted, fractional coordinates
// (arcs, ellipses, parabolas, Bezier paths): their converted bytes depend on
// the order of floating-point operations, which the expected outputs beside
// the samples pin down.
#include <filesystem>
#include <iostream>

#include "testkit/dimensioned_plan.h"
#include "testkit/drawing_builder.h"
#include "testkit/fitting_symbols.h"
#include "testkit/fountain_plan.h"
#include "testkit/garden_plan.h"
#include "testkit/heating_scheme.h"
#include "testkit/legacy_builder.h"
#include "testkit/library_builder.h"
#include "testkit/line_plans.h"
#include "testkit/temp_folder.h"
#include "testkit/vek_builder.h"
#include "testkit/workshop_plan.h"

namespace {

using namespace kw::testkit;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kw_make_samples FOLDER\n";
    return 2;
  }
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
  WriteFileBytes(folder + "grundriss.k2g", BuildK2gDrawing(MakeRelease2(legacy, GroundFloorLines(3))));

  WriteFileBytes(folder + "wohnung.k2g", BuildK2gDrawing(DimensionedPlan()));

  WriteFileBytes(folder + "tabellen.k2g", BuildK2gDrawing(MakeRelease2(FullTables(), HallLines(17))));

  Library armaturen = SymbolLibrary(0, false);
  armaturen.info = {"Armaturen", "Ventile und Pumpen", "Testkit", "", "", "", "Stand März 1997"};
  armaturen.symbols = FittingSymbols();
  WriteFileBytes(libraries + "armaturen.k2l", BuildLibrary(armaturen));
  Library normteile = SymbolLibrary(0, false);
  normteile.symbols = StandardPartSymbols();
  WriteFileBytes(libraries + "normteile.k2l", BuildLibrary(normteile));

  LegacyDrawing werkstatt;
  werkstatt.info.title = "Werkstatt";
  werkstatt.info.author = "Testkit";
  werkstatt.objects = WorkshopPlan();
  WriteFileBytes(legacyDrawings + "werkstatt.kvg", BuildLegacyDrawing(werkstatt));

  LegacyDrawing boegen;
  boegen.info.title = "Schräge Kurven";
  boegen.objects = SlantedGarden();
  WriteFileBytes(legacyDrawings + "boegen.kvg", BuildLegacyDrawing(boegen));

  LegacyLibrary ventile;
  ventile.info.title = "Ventile";
  ventile.symbols = ValveSymbols();
  WriteFileBytes(legacyLibraries + "ventile.kvl", BuildLegacyLibrary(ventile));

  VekFile plan;
  for (const VekRecordSpec& record : HeatingScheme()) plan.records.push_back(VekRecordBytes(record));
  WriteFileBytes(vekFiles + "plan.vek", BuildVekFile(plan));

  VekFile kurven;
  for (const VekRecordSpec& record : FountainPlan()) kurven.records.push_back(VekRecordBytes(record));
  WriteFileBytes(vekFiles + "kurven.vek", BuildVekFile(kurven));
  return 0;
}
