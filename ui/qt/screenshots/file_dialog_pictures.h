// Pictures of the file dialog and the file information over a small folder
// tree made for the purpose: fileselect-mode0.png (source file),
// fileselect-mode1.png (target file), fileselect-mode2.png (folder),
// fileselect-longnames.png (source file, in a folder of long names, its
// file list scrolled to the ends of the names),
// fileinfo.png (a plain file), fileinfoextra.png (a drawing with document
// texts) and fileinfoextra-short.png (a file with a short head).
#pragma once

#include <QDir>
#include <QWidget>

#include "shell/shell.h"

namespace kw {

bool TakeFileDialogPictures(Shell& shell, QWidget& parent, const QDir& folder);

}  // namespace kw
