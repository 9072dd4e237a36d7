// Pictures of DXFK3G's parameter dialog with one of its drop-down lists
// open, beside the closed param1.png every program with parameters gets:
// param1-format.png, param1-orientation.png and param1-origin.png.
#pragma once

#include <QDir>

namespace kw {

bool TakeImportParameterPictures(const QDir& folder);

}  // namespace kw
