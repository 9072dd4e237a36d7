// How the file dialog completes a typed name before it is used.
#pragma once

#include <string>
#include <string_view>

#include "shell/file_select_state.h"

namespace kw {

// In folder mode the name is empty. With the filter "*.*" it stays as typed.
// Otherwise it is cut at its first full stop and given the filter's
// extension: in the case of an existing file of that name in `folder`, else
// in lower case ("plan.dxf" with "*.K3G" gives "plan.k3g").
std::string CompleteName(std::string_view typed, std::string_view filter, FileDialogMode mode,
                         const std::string& folder);

bool IsAllFilesFilter(std::string_view filter);

}  // namespace kw
