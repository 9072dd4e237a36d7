// Walks the body of a release-3 drawing section by section, one unit at a
// time, and refuses a unit kind where its section does not allow it:
//   BLOCK     BLK units, each followed by its members (OBJ or INS units)
//             and an end unit; then the end unit of the section
//   GEOMETRY  GEO units, then an end unit
//   OBJECT    OBJ and INS units in drawing order, then an end unit
// Nothing after the OBJECT section's end unit is read.
#pragma once

#include "formats/file_access.h"
#include "formats/unit_reader.h"

namespace kw {

enum class BodyItem {
  Block,        // a BLK unit: a block definition starts
  Member,       // an OBJ or INS unit of the current block definition
  BlockEnd,     // the end unit of a block definition
  BlocksEnd,    // the end unit of the BLOCK section
  Geometry,     // a GEO unit
  GeometryEnd,  // the end unit of the GEOMETRY section
  Object,       // an OBJ or INS unit of the OBJECT section
  End,          // the end unit of the OBJECT section: the body is complete
  Fault,        // see Fault()
};

enum class BodyFault {
  None,
  Unit,           // the unit could not be read: Units().Fault() says why
  MisplacedUnit,  // a unit of a kind its section does not allow
};

class DrawingBodyReader {
 public:
  // The file is positioned at the first unit of the body.
  explicit DrawingBodyReader(BinaryFile& file) : units_(file) {}

  // Reads the next unit. After End or Fault it reads nothing more and
  // returns the same item again.
  BodyItem Next();
  BodyFault Fault() const { return fault_; }
  // The reader, holding the unit of the last item.
  const UnitReader& Units() const { return units_; }
  // The same, for a caller that fills the unit's caches in place.
  UnitReader& Units() { return units_; }

 private:
  enum class Place { Blocks, Members, Geometry, Objects, Done };

  BodyItem Misplaced();

  UnitReader units_;
  Place place_ = Place::Blocks;
  BodyFault fault_ = BodyFault::None;
};

}  // namespace kw
