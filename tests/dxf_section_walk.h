// Reads a whole DXF file through the section search and the item skip, as
// the import passes over what it does not convert: every section found,
// each of its items skipped up to its ENDSEC, until the pair 0 / EOF or a
// failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CONVERT/DXFK3G/dxf_reader.h"

namespace kw::test {

struct SectionWalk {
  dxfk3g::DxfStatus status = dxfk3g::DxfStatus::None;
  std::int32_t lines = 0;  // the reader's line count at the end
  // The names of the sections found.
  std::vector<std::string> sections;
};

inline SectionWalk WalkSections(BinaryFile& source, std::size_t bufferCapacity = dxfk3g::LineSource::kDefaultCapacity) {
  using dxfk3g::Keyword;
  dxfk3g::StickyStatus status;
  dxfk3g::DxfReader reader(source, status, {}, bufferCapacity);
  SectionWalk walk;
  for (Keyword section = reader.FindSection(); section != Keyword::Eof && !status.IsSet();
       section = reader.FindSection()) {
    walk.sections.emplace_back(reader.GroupValue());
    do {
      reader.SkipItem();
    } while (!status.IsSet() && reader.CurrentKeyword() != Keyword::Endsec);
  }
  walk.status = status.Get();
  walk.lines = reader.UnitCount();
  return walk;
}

}  // namespace kw::test
