// The groups of one entity, read up to the next group 0: the last value of
// each group code below 100, with the names and texts kept as text, and the
// integer groups (60 and up) also as integers.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "CONVERT/DXFK3G/import_context.h"

namespace kw::dxfk3g {

struct EntityGroups {
  std::array<bool, 100> seen{};
  std::array<double, 100> real{};
  std::array<std::int16_t, 100> integer{};  // codes 60 to 99 but 62
  std::string lineType;  // 6
  std::string layer;     // 8
  std::string tag;       // 2
  std::string text;      // 1
  std::string prompt;    // 3
  int colour = 0;        // 62

  bool Has(std::initializer_list<int> codes) const {
    for (int code : codes)
      if (!seen[static_cast<std::size_t>(code)]) return false;
    return true;
  }
  bool Has(int code) const { return seen[static_cast<std::size_t>(code)]; }
  double operator[](int code) const { return real[static_cast<std::size_t>(code)]; }
  std::int16_t Int(int code) const { return integer[static_cast<std::size_t>(code)]; }
};

// Reads the current entity's groups into `groups` (made fresh for each
// entity) up to the next group 0 and looks up its keyword.
void ReadGroups(ImportContext& context, EntityGroups& groups);

// Reads the entity's groups; false (with `incomplete` set) when a required
// one is missing or the status is set.
bool ReadEntity(ImportContext& context, EntityGroups& groups, std::initializer_list<int> required,
                DxfStatus incomplete);

}  // namespace kw::dxfk3g
