// The LTYPE and LAYER tables of the TABLES section, read into the import's
// tables. Each starts at the table's name and returns with its ENDTAB as the
// current pair.
#pragma once

#include "CONVERT/DXFK3G/import_context.h"

namespace kw::dxfk3g {

void ReadLineTypeTable(ImportContext& context);
void ReadLayerTable(ImportContext& context);

// A dash or gap length in DXF units as the hundredths of a millimetre a
// LINE record holds: at least 25 (0.25 mm); 25 for 0; 0 when it exceeds the
// 16-bit range.
std::int16_t DashElement(double length, double importScale);

}  // namespace kw::dxfk3g
