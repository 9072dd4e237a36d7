// K3LTXT: lists the symbols of release-3 libraries (K3L) as text.
#include "CONVERT/K3LTXT/deliverable.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) { return kw::RunConverterProgram(argc, argv, kw::k3ltxt::ProgramDeliverable()); }
