// Writes the bundled sample drawings: kw_make_samples FOLDER
#include <iostream>

#include "testkit/drawing_builder.h"
#include "testkit/temp_folder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kw_make_samples FOLDER\n";
    return 2;
  }
  using namespace kw::testkit;
  const std::string folder = std::string(argv[1]) + "/";

  DrawingTables empty;
  empty.info.title = "Leere Zeichnung";
  WriteFileBytes(folder + "leer.k2g", BuildK2gDrawing(MakeRelease2(empty, EmptyBody())));

  DrawingTables legacy = LegacyTables();
  legacy.info.title = "Grundriss Erdgeschoß";
  legacy.info.author = "Testkit";
  WriteFileBytes(folder + "grundriss.k2g", BuildK2gDrawing(MakeRelease2(legacy, LineObjectsBody(40, 3))));

  WriteFileBytes(folder + "tabellen.k2g", BuildK2gDrawing(MakeRelease2(FullTables(), LineObjectsBody(200, 17))));
  return 0;
}
