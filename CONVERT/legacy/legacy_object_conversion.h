// The conversion of one legacy object (a LegacyObject of a release-1 drawing,
// an MPG drawing or a release-1 library) into one OBJ unit of a release-2
// body, shared by KVGK2G, MPGK2G and KVLK2L.
#pragma once

#include "CONVERT/legacy/ellipse_walks.h"
#include "shell/conversion_sequence.h"
#include "formats/file_access.h"
#include "formats/legacy_file.h"
#include "formats/unit_writer.h"
#include "shell/shell.h"

namespace kw::legacy {

// The OBJ head of a legacy object: its fill mode (1 or 2, else 0), colours,
// line width in millimetres, line style as a LINE slot of the converted
// drawing, and layer + 1. The object type is set by the conversion.
ObjectHead LegacyObjectHead(const LegacyObject& record);

// The LINE slot a legacy line style becomes: 1 and 2 solid (0), 3 to 8
// unchanged, 9 and 10 the dotted styles 1 and 2, anything else solid.
std::int16_t MapLineStyle(std::uint16_t legacyStyle);

// Builds the unit of the legacy object in `writer`: head, data blocks and
// terminator block. False when the object has no conversion and nothing is
// to be written (a type outside the catalogue, or a regular polygon with a
// negative corner count). Whether the unit fitted is the writer's Fits().
// Elliptic rings and ring sectors take their cosines and sines from `walks`.
bool BuildLegacyUnit(const LegacyObject& record, UnitWriter& writer, EllipseWalks& walks);

// Converts the object in `record` and writes its unit to `target`, counting
// it in the unit count. The unit is built in the target's write buffer, or
// in `output` when that has no room of output's size. A unit too large for
// `output` makes the source faulty; a short write is a write error. Objects
// without a conversion are passed over without a fault and without a count.
ConversionStatus ConvertLegacyObject(Shell& shell, BinaryFile& target, ConstBytes record, Bytes output,
                                     EllipseWalks& walks);

}  // namespace kw::legacy
