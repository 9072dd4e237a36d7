// VEKMPG: converts VEK vector files to MPG drawings; F4 chooses the resolution.
#include "CONVERT/VEKMPG/resolution_dialog.h"
#include "CONVERT/VEKMPG/vek_to_mpg.h"
#include "shell/converter_profile.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) {
  return kw::RunConverterProgram(argc, argv, *kw::FindProfile("VEKMPG"), &kw::vekmpg::ConvertFile,
                                 [](kw::Shell& shell) { kw::vekmpg::ChooseResolution(shell); });
}
