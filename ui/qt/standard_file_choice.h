// File and folder selection with Qt's standard file dialog, until the
// shell's own file dialog takes its place.
#pragma once

#include <QWidget>
#include <string_view>

#include "shell/file_select_state.h"

namespace kw {

// Opens in the folder part of `state.chosenPath` (mode NewFile suggests the
// whole path). On OK `state.chosenPath` is the chosen file, or the chosen
// folder with a trailing separator; on cancel `state` stays as it was.
// `pattern` ("*.K2G") matches extensions in either case.
bool ChooseWithStandardDialog(QWidget* parent, FileDialogMode mode, std::string_view title, FileSelectState& state,
                              std::string_view pattern);

}  // namespace kw
