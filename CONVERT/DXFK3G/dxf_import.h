// DXFK3G's conversion entry: a DXF file read section by section into a
// release-3 drawing. Every failure is told by one message with the status
// number and the last line read; the target is then left as it was.
#pragma once

#include <string>

namespace kw {
class Shell;
}

namespace kw::dxfk3g {

bool ConvertDxfToK3g(Shell& shell, const std::string& source, const std::string& target);

}  // namespace kw::dxfk3g
