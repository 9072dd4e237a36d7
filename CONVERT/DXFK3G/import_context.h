// What the parts of one import share: the reader with its status, the
// working values, the tables, the output, the buffers of the insert units
// and the offset added to points.
#pragma once

#include "CONVERT/DXFK3G/dxf_reader.h"
#include "CONVERT/DXFK3G/import_output.h"
#include "CONVERT/DXFK3G/import_tables.h"
#include "CONVERT/DXFK3G/working_values.h"

namespace kw::dxfk3g {

class InsertBuffers;

struct ImportContext {
  DxfReader& reader;
  StickyStatus& status;
  const WorkingValues& values;
  ImportTables& tables;
  ImportOutput& output;
  InsertBuffers& inserts;
  // Added to every converted point: (0, 0) in BLOCKS, minus the scaled base
  // point inside a block definition, the origin offset in ENTITIES.
  double offsetX = 0.0;
  double offsetY = 0.0;

  double X(double dxf) const { return values.importScale * dxf + offsetX; }
  double Y(double dxf) const { return values.importScale * dxf + offsetY; }
  double Length(double dxf) const { return values.importScale * dxf; }
};

}  // namespace kw::dxfk3g
