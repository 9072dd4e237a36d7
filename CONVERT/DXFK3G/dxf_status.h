// The numbered error status of one DXF import. The first failure is kept;
// every later step sees it set and does nothing, and the import ends with a
// message naming the number and the last line read.
//
// Several numbers have more than one cause (1001 is both a VERTEX with a
// second group 20 and an incomplete LINE): each cause has its own name here,
// the number is what the user sees.
#pragma once

#include <cstdint>

namespace kw::dxfk3g {

enum class DxfStatus : std::uint16_t {
  None = 0,
  SourceNotOpened = 1,
  TargetNotCreated = 2,
  ScratchFileFailed = 3,  // the block scratch file cannot be created or reopened
  ShortWrite = 4,         // a write to the current output wrote fewer bytes than asked
  ReadError = 5,          // reading the source reported an error
  // A line longer than 255 characters, a group code line that is not a
  // number, or the end of the file before the pair 0 / EOF.
  FaultyLine = 6,

  VertexSecond10 = 1000,
  VertexSecond20 = 1001,
  LineIncomplete = 1001,
  VertexSecond42 = 1002,
  CircleIncomplete = 1002,
  VertexSecond70 = 1003,
  ArcIncomplete = 1003,
  VertexWithoutPoint = 1004,
  SolidIncomplete = 1004,
  PointIncomplete = 1005,
  TraceIncomplete = 1006,
  TextIncomplete = 1007,
  PolylineWithoutLayer = 1008,
  PolylineWithoutSeqend = 1009,
  InsertIncomplete = 1010,
  AttributesWithoutSeqend = 1011,
  DimensionIncomplete = 1012,

  HeaderNotEnded = 1100,           // the first group 0 of HEADER is not ENDSEC
  TablesStartNotGroup0 = 1101,     // the first pair of TABLES is not a group 0
  TableWithoutName = 1102,         // a TABLE not followed by a group 2
  AfterEndtabNotGroup0 = 1103,
  AttdefWithoutTag = 1103,
  TablesUnexpectedItem = 1104,     // a group 0 in TABLES that is neither TABLE nor ENDSEC
  LineTypeTableNotEnded = 1107,
  LineTypeNegativeDashes = 1108,   // group 73 below 0
  LineTypeWithoutName = 1109,
  LayerIncomplete = 1113,
  LayerTableNotEnded = 1114,
  BlockIncomplete = 1116,
  AttribIncomplete = 1117,
};

// The status of one import, shared by everything that reads and writes.
class StickyStatus {
 public:
  DxfStatus Get() const { return status_; }
  bool IsSet() const { return status_ != DxfStatus::None; }
  // Keeps `status` unless a failure is already kept.
  void Set(DxfStatus status) {
    if (status_ == DxfStatus::None) status_ = status;
  }
  std::uint16_t Number() const { return static_cast<std::uint16_t>(status_); }

 private:
  DxfStatus status_ = DxfStatus::None;
};

}  // namespace kw::dxfk3g
