// K2GK3G: upgrades release-2 drawings (K2G) to release 3 (K3G).
#include "CONVERT/K2GK3G/deliverable.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) { return kw::RunConverterProgram(argc, argv, kw::k2gk3g::ProgramDeliverable()); }
