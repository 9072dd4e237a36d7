// The object head every converted entity shares, and a small unit built in
// a fixed buffer and written to the current output.
#pragma once

#include <array>
#include <cstdint>

#include "CONVERT/DXFK3G/entity_groups.h"
#include "formats/unit_writer.h"

namespace kw::dxfk3g {

// The head of an entity's OBJ unit: the flags, colours and line style from
// its groups 6, 8 and 62 and the inheritance rule; fill mode 1 when `filled`.
ObjectHead EntityHead(const ImportContext& context, const EntityGroups& groups, ObjectType type, bool filled);

class EntityUnit {
 public:
  static constexpr std::size_t kSize = 512;

  EntityUnit(ImportContext& context, const EntityGroups& groups, ObjectType type, bool filled = false)
      : context_(context), groups_(groups), writer_(buffer_) {
    writer_.StartObject(EntityHead(context, groups, type, filled));
  }
  // The point of groups (10 + n, 20 + n).
  void Point(std::int16_t type, int n) {
    writer_.AddPoint(type, context_.X(groups_[10 + n]), context_.Y(groups_[20 + n]));
  }
  UnitWriter& Writer() { return writer_; }
  void Write() {
    writer_.End();
    context_.output.Write(writer_.Unit());
  }

 private:
  ImportContext& context_;
  const EntityGroups& groups_;
  std::array<std::uint8_t, kSize> buffer_{};
  UnitWriter writer_;
};

}  // namespace kw::dxfk3g
