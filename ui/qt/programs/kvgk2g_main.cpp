// KVGK2G: converts release-1 drawings (KVG) to release 2 (K2G).
#include "CONVERT/KVGK2G/kvg_to_k2g.h"
#include "shell/converter_profile.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) {
  return kw::RunConverterProgram(argc, argv, *kw::FindProfile("KVGK2G"), &kw::ConvertKvgToK2g);
}
