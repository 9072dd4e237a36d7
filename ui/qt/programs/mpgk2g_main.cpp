// MPGK2G: converts MPG drawings to release-2 drawings (K2G).
#include "CONVERT/MPGK2G/mpg_to_k2g.h"
#include "shell/converter_profile.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) {
  return kw::RunConverterProgram(argc, argv, *kw::FindProfile("MPGK2G"), &kw::ConvertMpgToK2g);
}
