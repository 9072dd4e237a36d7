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
  // Every group 0 value is looked up: length and first letter decide
  // before the whole text is compared.
  if (value.empty()) return Keyword::Empty;
  for (std::size_t i = 0; i < kKeywords.size(); ++i) {
    const std::string_view keyword = kKeywords[i];
    if (keyword.size() == value.size() && keyword[0] == value[0] && keyword == value)
      return static_cast<Keyword>(i);
  }
  return Keyword::None;
}

}  // namespace kw::dxfk3g
