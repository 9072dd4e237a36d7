// K2LK3L: upgrades release-2 symbol libraries (K2L) to release 3 (K3L).
#include "CONVERT/K2LK3L/k2l_to_k3l.h"
#include "shell/converter_profile.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) {
  return kw::RunConverterProgram(argc, argv, *kw::FindProfile("K2LK3L"), &kw::ConvertK2lToK3l);
}
