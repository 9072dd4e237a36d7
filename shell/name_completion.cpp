/*
 * Completes a typed name from the mode and the filter, letting a matching file already in the
 * folder decide the case of the extension.
 */
#include "shell/name_completion.h"

#include "formats/file_access.h"
#include "shell/path_routines.h"

namespace kw {

bool IsAllFilesFilter(std::string_view filter) { return filter == "*.*"; }

std::string CompleteName(std::string_view typed, std::string_view filter, FileDialogMode mode,
                         const std::string& folder) {
  if (mode == FileDialogMode::Folder) return {};
  if (IsAllFilesFilter(filter)) return std::string(typed);

  const std::string base(typed.substr(0, typed.find('.')));
  // The extension keeps its full stop; a filter without one gives none, so the name is only cut.
  const std::string_view extension = filter.substr(filter.find('.') == std::string_view::npos ? filter.size()
                                                                                                : filter.find('.'));
  // An existing file of this name decides the case of its extension.
  for (const std::string& existing : ListMatchingFiles(folder, std::string(filter)))
    if (existing.size() == base.size() + extension.size() && existing.compare(0, base.size(), base) == 0)
      return existing;
  return base + LowerCaseAscii(extension);
}

}  // namespace kw
