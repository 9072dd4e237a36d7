// VEKMPG: converts VEK vector files to MPG drawings; F4 chooses the resolution.
#include "CONVERT/VEKMPG/deliverable.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) { return kw::RunConverterProgram(argc, argv, kw::vekmpg::ProgramDeliverable()); }
