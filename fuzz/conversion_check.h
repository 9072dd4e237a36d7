// The promises every conversion keeps, whatever bytes its source holds: the
// source is not changed; either the conversion succeeds and its target
// exists, or it fails after exactly one message and leaves no target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kw::fuzz {

// Checks the target a conversion wrote, given its path; it stops the process
// itself when the target breaks a promise of its own program.
using TargetCheck = std::function<void(const std::string& target)>;

// Converts `data` as a source of the program `deliverable` and stops the
// process with a diagnosis when a promise is broken. `checkTarget`, when
// given, runs over every target written.
void CheckConversion(std::string_view deliverable, const std::uint8_t* data, std::size_t size,
                     const TargetCheck& checkTarget = {});

// From now on a conversion that succeeds breaks a promise too: the replay of
// faulty sources, which every program must refuse.
void RequireRefusal();

}  // namespace kw::fuzz
