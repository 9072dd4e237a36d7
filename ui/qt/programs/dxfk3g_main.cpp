// DXFK3G: imports DXF files as release-3 drawings (K3G).
#include "CONVERT/DXFK3G/deliverable.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) { return kw::RunConverterProgram(argc, argv, kw::dxfk3g::ProgramDeliverable()); }
