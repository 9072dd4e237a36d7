/*
 * Checks the order of a drawing body's units as they are read: Next reads one unit through units_,
 * and place_ decides which kinds are allowed and where an end unit leads. Blocks leads to
 * Geometry, then Objects, then Done, and Members nests inside each block between its BLK unit and
 * its end unit. A fault stays in fault_, and Done stops all further reading.
 */
#include "formats/drawing_body_reader.h"

namespace kw {

// Storing the fault makes every later Next return Fault before reading anything.
BodyItem DrawingBodyReader::Misplaced() {
  fault_ = BodyFault::MisplacedUnit;
  return BodyItem::Fault;
}

BodyItem DrawingBodyReader::Next() {
  if (fault_ != BodyFault::None) return BodyItem::Fault;
  if (place_ == Place::Done) return BodyItem::End;
  // A negative result is taken as a failed read, and the reason stays with the unit reader.
  if (units_.ReadUnit() < 0) {
    fault_ = BodyFault::Unit;
    return BodyItem::Fault;
  }
  const UnitKind kind = units_.Kind();
  switch (place_) {
    case Place::Blocks:
      if (kind == UnitKind::End) {
        place_ = Place::Geometry;
        return BodyItem::BlocksEnd;
      }
      if (kind != UnitKind::Blk) return Misplaced();
      place_ = Place::Members;
      return BodyItem::Block;
    case Place::Members:
      // This end unit closes one block only, so the next unit may be another BLK or the section's
      // end unit.
      if (kind == UnitKind::End) {
        place_ = Place::Blocks;
        return BodyItem::BlockEnd;
      }
      if (kind != UnitKind::Obj && kind != UnitKind::Ins) return Misplaced();
      return BodyItem::Member;
    case Place::Geometry:
      if (kind == UnitKind::End) {
        place_ = Place::Objects;
        return BodyItem::GeometryEnd;
      }
      if (kind != UnitKind::Geo) return Misplaced();
      return BodyItem::Geometry;
    case Place::Objects:
      if (kind == UnitKind::End) {
        place_ = Place::Done;
        return BodyItem::End;
      }
      if (kind != UnitKind::Obj && kind != UnitKind::Ins) return Misplaced();
      return BodyItem::Object;
    case Place::Done: break;
  }
  return BodyItem::End;
}

}  // namespace kw
