// K3GDXF: exports release-3 drawings (K3G) as DXF files; F4 sets the parameters.
#include "CONVERT/K3GDXF/deliverable.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) { return kw::RunConverterProgram(argc, argv, kw::k3gdxf::ProgramDeliverable()); }
