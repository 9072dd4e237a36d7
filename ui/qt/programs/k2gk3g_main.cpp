// K2GK3G: upgrades release-2 drawings (K2G) to release 3 (K3G).
#include "CONVERT/K2GK3G/k2g_to_k3g.h"
#include "shell/converter_profile.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) {
  return kw::RunConverterProgram(argc, argv, *kw::FindProfile("K2GK3G"), &kw::ConvertK2gToK3g);
}
