// What every converter program's main() does: one copy per user (a second
// start brings the running copy's window forward), the main window opened
// maximised, the event loop.
#pragma once

#include "shell/deliverable.h"

namespace kw {

// The command line's first argument, if any, is the start folder of the file
// dialogs. Returns the exit status: 0 also when another copy already runs.
int RunConverterProgram(int argc, char** argv, const Deliverable& deliverable);

}  // namespace kw
