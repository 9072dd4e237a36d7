// The testkit's own copy of the byte layouts it builds files in.
//
// The builders make the files that tests compare a converter's output with,
// so they must not take their offsets from the production headers: an
// offset that is wrong there would be wrong in both and cancel out. These
// numbers are written down a second time, from the layouts themselves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kw::testkit::layout {

// The identification and document head of release-2 and release-3 drawings
// and libraries.
namespace head {
inline constexpr std::size_t kIdentification = 0;
inline constexpr std::size_t kIdentificationSize = 24;
inline constexpr std::size_t kIdentificationEnd = 22;  // the zero after the 22 characters
inline constexpr std::size_t kHeadLength = 24;
inline constexpr std::size_t kTitle = 26;
inline constexpr std::size_t kSubject = 90;
inline constexpr std::size_t kAuthor = 154;
inline constexpr std::size_t kCreated = 218;
inline constexpr std::size_t kLastAuthor = 282;
inline constexpr std::size_t kLastChange = 346;
inline constexpr std::size_t kComment = 410;
inline constexpr std::size_t kTextSize = 64;
inline constexpr std::size_t kCommentSize = 256;
inline constexpr std::size_t kSheetFormat = 666;
inline constexpr std::size_t kSheetOrientation = 668;
inline constexpr std::size_t kSheetWidth = 670;
inline constexpr std::size_t kSheetHeight = 678;
inline constexpr std::size_t kDrawingHeadSize = 686;
// The last byte of each text field.
inline constexpr std::array<std::size_t, 7> kTextFieldEnds{89, 153, 217, 281, 345, 409, 665};
}  // namespace head

namespace library {
inline constexpr std::size_t kHeadSize = 682;
inline constexpr std::size_t kValue1 = 666;
inline constexpr std::size_t kValue2 = 674;
}  // namespace library

// PenAttributes, 20 bytes.
namespace pen {
inline constexpr std::size_t kSize = 20;
inline constexpr std::size_t kFillMode = 0;
inline constexpr std::size_t kFillColor = 2;
inline constexpr std::size_t kLineColor = 6;
inline constexpr std::size_t kLineWidth = 10;
inline constexpr std::size_t kLineStyle = 18;
inline constexpr std::uint8_t kHiddenFlag = 0x80;  // in a colour's flag byte
}  // namespace pen

// The release-2 head with its fixed tables; entries hold their name in the
// first 32 bytes and their data behind it.
namespace k2g {
inline constexpr std::size_t kHeadSize = 9950;
inline constexpr std::size_t kNameSize = 32;
inline constexpr std::size_t kEntryData = 32;
inline constexpr std::size_t kZooms = 686;
inline constexpr std::size_t kZoomEntrySize = 64;
inline constexpr std::size_t kSystems = 1966;
inline constexpr std::size_t kSystemEntrySize = 114;
inline constexpr std::size_t kDefaultPen = 4246;
inline constexpr std::size_t kPens = 4266;
inline constexpr std::size_t kPenEntrySize = 74;
inline constexpr std::size_t kLines = 7226;
inline constexpr std::size_t kLineEntrySize = 68;
inline constexpr std::size_t kLayerCount = 9946;
inline constexpr std::size_t kActiveLayer = 9948;
}  // namespace k2g

// The counted tables of release 3: every record starts with its name and
// the slot number, its data follows at 34.
namespace k3g {
inline constexpr std::size_t kNameSize = 32;
inline constexpr std::size_t kSlot = 32;
inline constexpr std::size_t kRecordData = 34;
inline constexpr std::size_t kZoomRecordSize = 66;
inline constexpr std::size_t kSystemRecordSize = 116;
inline constexpr std::size_t kPenRecordSize = 76;
inline constexpr std::size_t kLineRecordSize = 70;
}  // namespace k3g

// A layer record, the same in both releases.
namespace layer {
inline constexpr std::size_t kSize = 64;
inline constexpr std::size_t kName = 0;
inline constexpr std::size_t kNameSize = 32;
inline constexpr std::size_t kNumber = 32;
inline constexpr std::size_t kWord34 = 34;
inline constexpr std::size_t kWord36 = 36;
inline constexpr std::size_t kAttributes = 38;
inline constexpr std::size_t kWord58 = 58;
inline constexpr std::size_t kFrozen = 60;
inline constexpr std::size_t kVisible = 62;
}  // namespace layer

// Units of a drawing body or a library and their data blocks.
namespace unit {
inline constexpr std::size_t kHeadLength = 0;
inline constexpr std::size_t kKind = 2;
inline constexpr std::uint16_t kObj = 0;
inline constexpr std::uint16_t kGeo = 1;
inline constexpr std::uint16_t kBlk = 2;
inline constexpr std::uint16_t kIns = 3;
inline constexpr std::uint16_t kEnd = 999;
inline constexpr std::size_t kAttributes = 4;  // the 26-byte attribute head
inline constexpr std::size_t kFlags = 4;
inline constexpr std::size_t kPen = 6;
inline constexpr std::size_t kPenAttributes = 8;
inline constexpr std::size_t kLayer = 28;
inline constexpr std::size_t kLineWidth = kPenAttributes + pen::kLineWidth;
inline constexpr std::size_t kObjHeadSize = 32;
inline constexpr std::size_t kObjType = 30;
inline constexpr std::size_t kGeoHeadSize = 6;
inline constexpr std::size_t kGeoType = 4;
inline constexpr std::size_t kBlkHeadSize = 126;
inline constexpr std::size_t kBlkName = 30;
inline constexpr std::size_t kInsHeadSize = 206;
inline constexpr std::size_t kInsSource = 30;
inline constexpr std::size_t kInsName = 94;
inline constexpr std::size_t kInsPlacement = 158;  // six doubles t0..t5
inline constexpr std::size_t kNameSize = 64;
inline constexpr std::size_t kBlockLength = 0;
inline constexpr std::size_t kBlockType = 2;
inline constexpr std::size_t kBlockPayload = 4;
inline constexpr std::size_t kPointBlockSize = 20;
inline constexpr std::size_t kRealBlockSize = 12;
inline constexpr std::size_t kAttributeTagSize = 32;  // tag of an attribute block 400..499
}  // namespace unit

// The attribute head inside a unit head (at 4) and inside a text style block
// (at 68 of the block).
namespace attributes {
inline constexpr std::size_t kSize = 26;
inline constexpr std::size_t kFlags = 0;
inline constexpr std::size_t kPen = 2;
inline constexpr std::size_t kPenAttributes = 4;
inline constexpr std::size_t kLayer = 24;
}  // namespace attributes

// Text style blocks; offsets from the start of the block, its 4-byte
// header included.
namespace style {
inline constexpr std::size_t kDimensionSize = 150;  // types 225, 228, 229
inline constexpr std::size_t kLabelSize = 118;      // types 230, 231
inline constexpr std::size_t kTextSize = 160;       // type 235
inline constexpr std::size_t kFont = 4;
inline constexpr std::size_t kFontSize = 64;
inline constexpr std::size_t kAttributes = 68;
inline constexpr std::size_t kMainHeight = 94;
inline constexpr std::size_t kToleranceHeight = 102;
inline constexpr std::size_t kWord110 = 110;  // written as 2
inline constexpr std::size_t kWord112 = 112;  // written as 1
inline constexpr std::size_t kDirectionSwitch = 114;
inline constexpr std::size_t kTextOnLine = 116;
inline constexpr std::size_t kDirectionFromPoint = 118;
inline constexpr std::size_t kStartTerminator = 120;  // kind, placement
inline constexpr std::size_t kEndTerminator = 124;
inline constexpr std::size_t kFirstExtensionLine = 128;
inline constexpr std::size_t kSecondExtensionLine = 130;
inline constexpr std::size_t kDimensionLine = 132;
inline constexpr std::size_t kMeasuringMode = 134;
inline constexpr std::size_t kLineMode = 136;
inline constexpr std::size_t kDistanceMode = 138;
inline constexpr std::size_t kDistance = 140;
inline constexpr std::size_t kLastWord = 148;
// Text style (235).
inline constexpr std::size_t kPlacement = 94;  // six doubles t0..t5
inline constexpr std::size_t kTextValue142 = 142;
inline constexpr std::size_t kTextValue150 = 150;
inline constexpr std::size_t kJustification = 158;
}  // namespace style

// Files of the first release.
namespace legacy {
inline constexpr std::size_t kDrawingHeadSize = 796;
inline constexpr std::size_t kLibraryHeadSize = 736;
inline constexpr std::size_t kTotalLength = 24;
inline constexpr std::size_t kHeadLength = 28;
inline constexpr std::size_t kTitle = 30;
inline constexpr std::size_t kSubject = 94;
inline constexpr std::size_t kAuthor = 158;
inline constexpr std::size_t kFourthText = 222;
inline constexpr std::size_t kComment = 286;
inline constexpr std::size_t kCreated = 542;
inline constexpr std::size_t kLastChange = 606;
inline constexpr std::size_t kLastAuthor = 670;
inline constexpr std::size_t kTextSize = 64;
inline constexpr std::size_t kCommentSize = 256;

inline constexpr std::size_t kSymbolHeadSize = 200;
inline constexpr std::size_t kSymbolRecordSize = 12;
inline constexpr std::size_t kSymbolValues = 18;
inline constexpr std::size_t kSymbolNumber = 70;
inline constexpr std::size_t kSymbolName = 72;
inline constexpr std::size_t kSymbolNameSize = 59;

inline constexpr std::size_t kObjectHeadSize = 90;
inline constexpr std::size_t kRecordSize = 12;
inline constexpr std::size_t kMarker = 16;
inline constexpr std::size_t kType = 60;
inline constexpr std::size_t kLayer = 62;
inline constexpr std::size_t kLineColor = 68;
inline constexpr std::size_t kSecondColor = 72;
inline constexpr std::size_t kFillColor = 76;
inline constexpr std::size_t kFillMode = 82;
inline constexpr std::size_t kLineStyle = 86;
inline constexpr std::size_t kLineWidth = 88;
inline constexpr std::size_t kSlotSize = 18;
inline constexpr std::size_t kSlotData = 2;
inline constexpr std::uint16_t kParameterRole = 0x20;
inline constexpr std::uint16_t kPolygonRole = 0x30;
}  // namespace legacy

}  // namespace kw::testkit::layout
