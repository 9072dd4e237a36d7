// KVGK2G: converts release-1 drawings (KVG) to release 2 (K2G).
#include "CONVERT/KVGK2G/deliverable.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) { return kw::RunConverterProgram(argc, argv, kw::kvgk2g::ProgramDeliverable()); }
