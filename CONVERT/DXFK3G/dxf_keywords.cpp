#include "CONVERT/DXFK3G/dxf_keywords.h"

#include <array>
#include <cstddef>

namespace kw::dxfk3g {

namespace {

// In the order of their numbers.
constexpr std::array<std::string_view, 36> kKeywords{
    "SECTION", "ENDSEC", "HEADER",   "TABLES", "TABLE",  "ENDTAB",  "VPORT",    "LTYPE",     "LAYER",
    "STYLE",   "VIEW",   "UCS",      "DWGMGR", "BLOCKS", "BLOCK",   "ENDBLK",   "ATTDEF",    "ENTITIES",
    "LINE",    "CIRCLE", "ARC",      "SOLID",  "TEXT",   "SHAPE",   "INSERT",   "ATTRIB",    "SEQEND",
    "POLYLINE", "VERTEX", "TRACE",   "DIMENSION", "3DFACE", "POINT", "",        "EOF",       "3DLINE",
};

}  // namespace

Keyword LookUpKeyword(std::string_view value) {
  for (std::size_t i = 0; i < kKeywords.size(); ++i)
    if (kKeywords[i] == value) return static_cast<Keyword>(i);
  return Keyword::None;
}

}  // namespace kw::dxfk3g
