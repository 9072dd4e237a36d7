// Pictures of DXFK3G's parameter dialog, which no built program shows yet:
// param1.png with its settings as at a first start, and param1-format.png,
// param1-orientation.png and param1-origin.png with that drop-down list
// open.
#pragma once

#include <QDir>

namespace kw {

bool TakeImportParameterPictures(const QDir& folder);

}  // namespace kw
