/*
 * Copies the pattern once from left to right, consuming the next argument at each recognised
 * placeholder whether or not its kind fits.
 */
#include "shell/text_format.h"

#include <vector>

#include "base/number_text.h"

namespace kw {

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::vector<FormatArgument> pending(arguments);
  std::size_t next = 0;
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 >= pattern.size()) {
      text.push_back(pattern[i]);
      continue;
    }
    std::size_t kind = i + 1;
    if (pattern[kind] == '%') {
      text.push_back('%');
      i = kind;
      continue;
    }
    if (pattern[kind] == 'l') ++kind;
    // An unknown letter after '%', or "%l" at the end, keeps the '%' and goes on with the next
    // character, so "%x" stays "%x".
    if (kind >= pattern.size() || (pattern[kind] != 's' && pattern[kind] != 'd')) {
      text.push_back(pattern[i]);
      continue;
    }
    // A kind that does not match still uses up the argument: "%d %s" with "a" and 5 gives a single
    // space.
    if (next < pending.size()) {
      const FormatArgument& argument = pending[next++];
      if (pattern[kind] == 's' && std::holds_alternative<std::string_view>(argument))
        text += std::get<std::string_view>(argument);
      else if (pattern[kind] == 'd' && std::holds_alternative<std::int64_t>(argument))
        text += number_text::DecimalText(std::get<std::int64_t>(argument));
    }
    i = kind;
  }
  return text;
}

}  // namespace kw
