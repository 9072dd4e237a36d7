// KVLK2L: converts release-1 symbol libraries (KVL) to release 2 (K2L).
#include "CONVERT/KVLK2L/deliverable.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) { return kw::RunConverterProgram(argc, argv, kw::kvlk2l::ProgramDeliverable()); }
