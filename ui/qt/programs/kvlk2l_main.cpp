// KVLK2L: converts release-1 symbol libraries (KVL) to release 2 (K2L).
#include "CONVERT/KVLK2L/kvl_to_k2l.h"
#include "shell/converter_profile.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) {
  return kw::RunConverterProgram(argc, argv, *kw::FindProfile("KVLK2L"), &kw::ConvertKvlToK2l);
}
