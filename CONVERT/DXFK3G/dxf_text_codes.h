// The characters of a DXF text as they are written into a drawing: DXF
// texts are taken as DOS characters, drawings hold the Windows ANSI set.
// The control codes "%%..." and "^..." become the character they stand for
// or vanish.
#pragma once

#include <string>
#include <string_view>

namespace kw::dxfk3g {

// Converts `dxf` from its first character to its end, one rule at a time,
// each rule consuming its characters and giving at most one byte:
//   DOS umlauts and sharp s (81h 84h 8Eh 94h 99h 9Ah, 9Eh or E1h) -> their ANSI byte
//   "%" not followed by "%"   -> "%"
//   "%%u", "%%o"              -> nothing (underline and overline switches)
//   "%%d", "%%p", "%%k"       -> degree, plus-minus and diameter sign
//   "%%%"                     -> "%"
//   "%% "                     -> " "
//   "%%" and 1 to 3 digits n  -> the sign n stands for in the DOS set; other
//                                n below 130 the byte n (n = 0: nothing),
//                                any other n "?"
//   "%%" at the end           -> the text ends
//   "%%" and another character -> nothing; that character is taken next
//   "^ "                      -> "^"; "^" with another character -> nothing;
//                                "^" at the end -> nothing
//   20h..7Fh, A0h..FFh        -> the byte itself; every other byte is dropped
// The letter codes are taken in lower case only.
std::string DxfTextToAnsi(std::string_view dxf);

}  // namespace kw::dxfk3g
