// The promises every conversion keeps, whatever bytes its source holds: the
// source is not changed; either the conversion succeeds and its target
// exists, or it fails after exactly one message and leaves no target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kw::fuzz {

// Converts `data` as a source of the program `deliverable` and stops the
// process with a diagnosis when a promise is broken.
void CheckConversion(std::string_view deliverable, const std::uint8_t* data, std::size_t size);

// From now on a conversion that succeeds breaks a promise too: the replay of
// faulty sources, which every program must refuse.
void RequireRefusal();

}  // namespace kw::fuzz
