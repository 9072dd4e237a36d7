// MPGK2G: converts MPG drawings to release-2 drawings (K2G).
#include "CONVERT/MPGK2G/deliverable.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) { return kw::RunConverterProgram(argc, argv, kw::mpgk2g::ProgramDeliverable()); }
