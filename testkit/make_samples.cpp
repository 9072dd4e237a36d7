// Writes the bundled sample files: kw_make_samples FOLDER writes release-2
// drawings to FOLDER/k2g, release-2 libraries to FOLDER/k2l, release-1
// drawings to FOLDER/kvg, release-1 libraries to FOLDER/kvl and VEK files to
// FOLDER/vek.
//
// The drawings are small plans placed on their sheets: a workshop holding an
// object of every release-1 kind, a house and a hall drawn in lines, and a
// flat rich in dimensions, labels, texts and inserted blocks; the libraries
// hold valves, fittings and standard parts. Besides, the samples hold curves
// at slanted, fractional coordinates (arcs, ellipses, parabolas, Bezier
// paths, VEK points between raster dots): their converted bytes depend on
// the order of floating-point operations, which the expected outputs beside
// the samples pin down.
#include <filesystem>
#include <iostream>

#include "testkit/dimensioned_plan.h"
#include "testkit/drawing_builder.h"
#include "testkit/fitting_symbols.h"
#include "testkit/legacy_builder.h"
#include "testkit/library_builder.h"
#include "testkit/line_plans.h"
#include "testkit/temp_folder.h"
#include "testkit/vek_builder.h"
#include "testkit/workshop_plan.h"

namespace {

using namespace kw::testkit;

LegacyObject Slanted(std::uint16_t type, std::vector<LegacySlot> slots) {
  LegacyObject object;
  object.type = type;
  object.layer = 3;
  object.lineWidth = 35;
  object.slots = std::move(slots);
  return object;
}

// Curves of the release-1 object types on slanted axes: arcs, rings,
// ellipses and their arcs and rings, both parabolas, a Bezier path.
std::vector<LegacyObject> SlantedCurves() {
  const auto p = [](double x, double y) { return PointSlot(x, y); };
  return {
      Slanted(12, {p(12.5, -3.25), p(19.125, 4.375), p(21.75, 1.5), p(6.0625, 9.8125)}),
      Slanted(13, {p(17.3, 2.9), p(3.7, 11.1), p(14.45, 9.65), p(9.2, 3.35)}),
      Slanted(14, {p(-4.2, 7.7), p(3.3, 12.9), p(5.1, 6.6), p(-9.9, 15.3)}),
      Slanted(15, {p(1.1, 2.2), p(4.7, 5.3), p(7.9, 8.05)}),
      Slanted(16, {p(1.1, 2.2), p(4.7, 5.3), p(7.9, 8.05), p(9.4, 0.3), p(-2.6, 6.1)}),
      Slanted(20, {p(3.3, 4.4), p(21.7, 13.9), p(-1.45, 13.6)}),
      Slanted(21, {p(3.3, 4.4), p(21.7, 13.9), p(-1.45, 13.6), p(16.2, 19.7), p(-6.3, 2.1)}),
      Slanted(22, {p(3.3, 4.4), p(-1.45, 13.6), p(21.7, 13.9), p(16.2, 19.7), p(-6.3, 2.1)}),
      Slanted(23, {p(3.3, 4.4), p(21.7, 13.9), p(-1.45, 13.6), p(12.5, 9.15), p(0.925, 9.0)}),
      Slanted(24, {p(3.3, 4.4), p(21.7, 13.9), p(-1.45, 13.6), p(12.5, 9.15), p(0.925, 9.0), p(16.2, 19.7),
                   p(-6.3, 2.1), p(11.4, 12.8), p(-2.7, 3.9)}),
      Slanted(25, {p(2.2, 3.3), p(7.7, 14.1), p(15.9, 6.6)}),
      Slanted(26, {p(-3.1, 1.7), p(13.3, 8.9), p(7.45, 12.35)}),
      Slanted(30, {p(0.3, 0.7), p(1.9, 3.1), p(4.2, 2.8), p(5.5, 0.1), p(6.9, -2.3), p(9.1, -1.7), p(10.7, 0.9)}),
  };
}

// VEK curves with points between the raster dots, so that every sheet point
// is a rounded quotient: circles, arcs, sectors, rings, ellipses with their
// arcs and rings, a Bezier curve, an arc through three points and a path of
// lines and Bezier segments.
std::vector<VekRecordSpec> SlantedVekCurves() {
  const std::vector<std::int32_t> points{Dots(731.37), Dots(512.81), Dots(977.59), Dots(353.23), Dots(1013.71),
                                         Dots(845.47), Dots(602.11), Dots(1101.93), Dots(1207.77), Dots(419.39)};
  const auto first = [&](std::size_t count) {
    return std::vector<std::int32_t>(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(2 * count));
  };
  std::vector<VekRecordSpec> specs;
  const auto add = [&](int function, std::size_t count) {
    specs.push_back({static_cast<std::uint8_t>(function), {}, first(count)});
  };
  for (int function : {59, 60, 62, 63, 68, 69, 118, 134, 136}) add(function, 4);
  for (int function : {64, 66, 70}) add(function, 3);
  for (int function : {65, 71}) add(function, 5);
  add(67, 2);
  specs.push_back({215,
                   {},
                   {Dots(101.5), Dots(203.25), PathTag(2), Dots(340.75), Dots(211.125), PathTag(1), Dots(402.3),
                    Dots(150.7), Dots(470.9), Dots(260.1), Dots(388.45), Dots(333.35), PathTag(3), Dots(120.2),
                    Dots(310.6), PathTag(2), Dots(99.9), Dots(250.05), PathTag(4)}});
  return specs;
}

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
  boegen.objects = SlantedCurves();
  WriteFileBytes(legacyDrawings + "boegen.kvg", BuildLegacyDrawing(boegen));

  LegacyLibrary ventile;
  ventile.info.title = "Ventile";
  ventile.symbols = ValveSymbols();
  WriteFileBytes(legacyLibraries + "ventile.kvl", BuildLegacyLibrary(ventile));

  VekFile plan;
  for (const VekRecordSpec& record : EveryAcceptedFunction()) plan.records.push_back(VekRecordBytes(record));
  WriteFileBytes(vekFiles + "plan.vek", BuildVekFile(plan));

  VekFile kurven;
  for (const VekRecordSpec& record : SlantedVekCurves()) kurven.records.push_back(VekRecordBytes(record));
  WriteFileBytes(vekFiles + "kurven.vek", BuildVekFile(kurven));
  return 0;
}
