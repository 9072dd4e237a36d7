// The program K3GDXF, as its main(), kwconv and the tests take it. Its
// conversion comes with the DXF writer; until then the deliverable holds
// its profile, its settings and its parameter dialog.
#pragma once

#include "shell/deliverable.h"

namespace kw::k3gdxf {

const Deliverable& ProgramDeliverable();

}  // namespace kw::k3gdxf
