// Fills the system's message templates ("Konvertiere \"%s\" in \"%s\".",
// "Es wurden %ld Objekte konvertiert.") without printf, whose output would
// follow the user's locale.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace kw {

using FormatArgument = std::variant<std::string_view, std::int64_t>;

// Replaces, in order, each %s by a text argument and each %d or %ld by a
// number argument; "%%" gives one percent sign. A placeholder without an
// argument of its kind is left out.
std::string FormatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

}  // namespace kw
