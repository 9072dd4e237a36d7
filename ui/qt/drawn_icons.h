// The program's icons, drawn in code on a 32 x 32 grid: IDI_CONVERT (the
// program), IDI_EXCLAIM (warning), IDI_QUEST (question) and IDI_DISKETTE
// (the file dialog).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <string_view>

namespace kw {

// The named icon drawn into a square of `size` pixels; a null pixmap for a
// name that is not one of the four.
QPixmap DrawnIcon(std::string_view name, int size);

// IDI_CONVERT in the sizes a window manager asks for.
QIcon ProgramIcon();

}  // namespace kw
