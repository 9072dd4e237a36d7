// K2LK3L: upgrades release-2 symbol libraries (K2L) to release 3 (K3L).
#include "CONVERT/K2LK3L/deliverable.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) { return kw::RunConverterProgram(argc, argv, kw::k2lk3l::ProgramDeliverable()); }
