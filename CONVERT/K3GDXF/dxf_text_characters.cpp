#include "CONVERT/K3GDXF/dxf_text_characters.h"

#include <cstdlib>
#include <cstring>

namespace kw::k3gdxf {

namespace {

// What the conversion makes of the characters it does not pass as they are:
// "%%" codes, code-page-850 letters, and "" for a dropped character.
struct Replacement {
  unsigned char source;
  std::string_view dxf;
};

constexpr Replacement kReplacements[] = {
    {'%', "%%%"},   {176, "%%d"},   {177, "%%p"},   {216, "%%c"},    // %, °, ±, Ø
    {196, "\x8E"},  {214, "\x99"},  {220, "\x9A"},                    // Ä, Ö, Ü
    {228, "\x84"},  {246, "\x94"},  {252, "\x81"},  {223, "\xE1"},   // ä, ö, ü, ß
    {172, ""},                                                        // ¬
};

bool Dropped(unsigned char c) { return c < 32 || (c >= 128 && c < 160); }

}  // namespace

void DxfTextCharacters::Append(std::string_view source) {
  for (const char& c : source) {
    ++sourceCharacters_;
    const auto code = static_cast<unsigned char>(c);
    if (Dropped(code)) continue;
    std::string_view dxf(&c, 1);
    for (const Replacement& replacement : kReplacements)
      if (replacement.source == code) dxf = replacement.dxf;
    if (dxf.empty()) continue;
    ++characters_;
    Put(dxf);
  }
}

void DxfTextCharacters::Put(std::string_view bytes) {
  // Callers append at most kMaxSourceCharacters, which always fit.
  if (bytes.size() > bytes_.size() - size_) std::abort();
  std::memcpy(bytes_.data() + size_, bytes.data(), bytes.size());
  size_ += bytes.size();
}

}  // namespace kw::k3gdxf
