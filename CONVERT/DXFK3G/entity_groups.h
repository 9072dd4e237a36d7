// The groups of one entity, read up to the next group 0: the last value of
// each group code below 100, with the names and texts kept as text.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "CONVERT/DXFK3G/import_context.h"

namespace kw::dxfk3g {

// Codes below 60 hold reals (coordinates, lengths, angles, factors), codes
// from 60 on integers (flags, counts). Only the marks of the codes seen are
// cleared for each entity; a value not seen reads as 0.
struct EntityGroups {
  static constexpr int kFirstIntegerCode = 60;

  std::array<bool, 100> seen{};
  std::array<double, kFirstIntegerCode> real;
  std::array<std::int16_t, 100 - kFirstIntegerCode> integer;  // but 62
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
  // A real group (code below 60).
  double operator[](int code) const { return Has(code) ? real[static_cast<std::size_t>(code)] : 0.0; }
  // An integer group (code 60 and above).
  std::int16_t Int(int code) const {
    return Has(code) ? integer[static_cast<std::size_t>(code - kFirstIntegerCode)] : std::int16_t{0};
  }
};

// Reads the current entity's groups into `groups` (made fresh for each
// entity) up to the next group 0 and looks up its keyword.
void ReadGroups(ImportContext& context, EntityGroups& groups);

// Reads the entity's groups; false (with `incomplete` set) when a required
// one is missing or the status is set.
bool ReadEntity(ImportContext& context, EntityGroups& groups, std::initializer_list<int> required,
                DxfStatus incomplete);

}  // namespace kw::dxfk3g
