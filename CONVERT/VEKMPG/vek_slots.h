// The object a VEK function becomes: its LegacyType and its point slots.
//
// Pk is the VEK point at record offset k on the sheet, C is P28; "angles"
// is an angle slot (role 16) holding two DirectionAngle values, "polygon" a
// polygon slot (role 48), "terminators" a parameter slot (role 32).
//
//   function                 type  slots
//   50                       1     P28, P28
//   51, 132, 133, 135        1     P28, P36
//   109..114                 1     P28, P36; line style 2, 4, 6, 2, 4, 6 and
//                                  width 35, 35, 35, 25, 25, 25 instead of
//                                  the attributes
//   52                       4     every point of the record
//   53                       5     P28, P36, P44
//   54, 55, 56               6     P28, P44, P36, P52
//   57                       8     P28, P36, P44, P28, P52, polygon
//                                  (P28 -> P44, low byte of the value at 60)
//   58                       7     P28, P36, P36, polygon (P28 -> P36, low
//                                  byte of the value at 44)
//   59                       11    P28, P36, P44, P52
//   60                       13    P28, P44, P36, P52, angles P52->P28, P52->P44
//   61                       10    P28, P36
//   62, 63                   12/14 P28, P36, P44, P52, angles P28->P44, P28->P52
//   64, 66                   15/20 P28, P36, P44
//   65                       16    P28, P36, P44, P52, P60, P52, P60,
//                                  angles P28->P52, P28->P60
//   67                       20    C, (P36.x, C.y), (C.x, P36.y)
//   68, 69                   21/22 C, (P36.x, C.y), (C.x, P36.y), P44, P52,
//                                  angles C->P44, C->P52
//   70                       23    C, (P36.x, C.y), (C.x, P36.y), (P44.x, C.y), (C.x, P44.y)
//   71                       24    as 70, then P52, P60, P52, P60 and twice
//                                  angles C->P52, C->P60
//   115..117, 126..128       50    P28, P36, angles (P28->P36, 0.0), terminators
//   118..120, 129, 130       51    P28, P36, P44, P52, angles P28->P44,
//                                  P28->P52, terminators
//   134                      12    P52, P36, S, E, angles P52->S, P52->E
//   136                      30    P28, P36, P44, P52
//   203..211                 40    every point of the record
//   215                      32    P28 (role 1), then its path: a move gives
//                                  a slot of role 1, a line one of role 2, a
//                                  Bezier triple three of roles 4, 5, 6
//
// Terminators: a line (type 50) gets code 1 when it is at least 5 mm long,
// else 2; an arc (type 51) code 1. Functions 115 and 118 set the code at the
// start (P5), 117, 120 and 128 the one at the end (P7), the others both;
// an unset code is 0.
//
// Function 134: S and E are P36 and P44, exchanged when P36 lies to the left
// of the directed line from P28 to P44.
#pragma once

#include "CONVERT/VEKMPG/sheet_points.h"
#include "formats/legacy_file.h"
#include "formats/vek_file.h"

namespace kw::vekmpg {

enum class SlotsResult {
  Built,            // the object may still be too large: LegacyObjectWriter::TooLarge
  PathPastRecord,   // a function-215 path without its end tag inside the record
  PathMalformed,    // a function-215 path with a tag where none belongs, or none where one belongs
  ArcWithoutChord,  // a function-134 arc whose points P28 and P44 coincide
};

// Sets the object's type (and, for functions 109 to 114, its line style and
// width) and appends its slots; the record is one the reader accepted.
SlotsResult BuildVekSlots(const vek::VekRecord& record, const SheetMapping& sheet, legacy::LegacyObjectWriter& object);

}  // namespace kw::vekmpg
