// The programs built so far, by name: their profile and conversion entry.
#pragma once

#include <span>
#include <string_view>

#include "shell/converter_profile.h"
#include "shell/shell.h"

namespace kw {

struct Deliverable {
  const ConverterProfile* profile;
  ConvertFileFunction convertFile;
  ParameterCommand parameterCommand = nullptr;
};

std::span<const Deliverable> BuiltDeliverables();
// The deliverable of that name (any case), or null.
const Deliverable* FindDeliverable(std::string_view name);

}  // namespace kw
