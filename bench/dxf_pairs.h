// DXF pairs as exporters write them, for the benchmarks' input files: the
// group code right-aligned in three places, CR LF line ends.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/number_text.h"

namespace kw::bench {

inline void Pair(std::string& out, int code, std::string_view value) {
  const number_text::NumberChars codeText = number_text::NumberChars::Decimal(code);
  out.append(3 - std::min<std::size_t>(3, codeText.View().size()), ' ');
  out += codeText.View();
  out += "\r\n";
  out += value;
  out += "\r\n";
}

inline void RealPair(std::string& out, int code, double value) {
  const number_text::NumberChars text = number_text::NumberChars::FixedSix(value);
  Pair(out, code, text.View());
}

}  // namespace kw::bench
