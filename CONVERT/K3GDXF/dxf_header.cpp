/*
 * Builds the fixed DXF HEADER text from a table of code and value pairs, once, on the first call.
 * Every later call returns a view of that same string.
 */
#include "CONVERT/K3GDXF/dxf_header.h"

#include <array>
#include <string>
#include <utility>

namespace kw::k3gdxf {

namespace {

// Code and value of each group; the codes stand right-aligned in two
// characters, every line ends with CR LF.
constexpr std::array<std::pair<std::string_view, std::string_view>, 45> kHeaderGroups{{
    {" 0", "SECTION"},   {" 2", "HEADER"},  {" 9", "$ACADVER"},   {" 1", "AC1009"},  {" 9", "$LIMMIN"},
    {"10", "0.0"},       {"20", "0.0"},     {" 9", "$LIMMAX"},    {"10", "410"},     {"20", "287"},
    {" 9", "$LTSCALE"},  {"40", "1.0"},     {" 9", "$ATTMODE"},   {"70", "0"},       {" 9", "$DIMSCALE"},
    {"40", "1.0"},       {" 9", "$DIMEXO"}, {"40", "0.0"},        {" 9", "$LUNITS"}, {"70", "2"},
    {" 9", "$LUPREC"},   {"70", "4"},       {" 9", "$AUNITS"},    {"70", "0"},       {" 9", "$AUPREC"},
    {"70", "0"},         {" 9", "$ELEVATION"}, {"40", "0.0"},     {" 9", "$THICKNESS"}, {"40", "0.0"},
    {" 9", "$LIMCHECK"}, {"70", "0"},       {" 9", "$BLIPMODE"},  {"70", "1"},       {" 9", "$ANGBASE"},
    {"50", "0.0"},       {" 9", "$ANGDIR"}, {"70", "0"},          {" 9", "$PDMODE"}, {"70", "67"},
    {" 9", "$PDSIZE"},   {"40", "-1"},      {" 9", "$COORDS"},    {"70", "2"},       {" 0", "ENDSEC"},
}};

std::string BuildHeader() {
  std::string text;
  for (const auto& [code, value] : kHeaderGroups) {
    // Each pair becomes two lines, code first, each ending in CR LF: {" 9", "$ACADVER"} gives "
    // 9\r\n$ACADVER\r\n".
    text.append(code).append("\r\n").append(value).append("\r\n");
  }
  return text;
}

}  // namespace

std::string_view DxfHeaderText() {
  // A function-local static is built once, with initialisation the language makes thread-safe, and
  // it lives until the program ends, so the returned view stays valid.
  static const std::string header = BuildHeader();
  return header;
}

}  // namespace kw::k3gdxf
