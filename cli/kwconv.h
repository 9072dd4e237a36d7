// kwconv: runs the conversion of one program on the command line.
//
//   kwconv DELIVERABLE [options] SOURCE TARGET
//   kwconv DELIVERABLE [options] --folder SRCDIR DSTDIR
//
// Alerts go to standard error verbatim, the completion text to standard
// output. Exit status: 0 when every target was written, 1 when a conversion
// failed, 2 for a usage error.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace kw {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitConversionFailed = 1;
inline constexpr int kExitUsage = 2;

// `arguments` excludes the program name.
int RunKwconv(std::span<const std::string> arguments, std::ostream& out, std::ostream& errors,
              bool errorsIsTerminal);

}  // namespace kw
