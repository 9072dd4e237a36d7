// K3LTXT: lists the symbols of release-3 libraries (K3L) as text.
#include "CONVERT/K3LTXT/library_lister.h"
#include "shell/converter_profile.h"
#include "ui/qt/converter_program.h"

int main(int argc, char** argv) {
  return kw::RunConverterProgram(argc, argv, *kw::FindProfile("K3LTXT"), &kw::ListLibrary);
}
