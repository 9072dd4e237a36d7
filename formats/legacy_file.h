// Files of the first release of the drafting program: release-1 drawings
// (.kvg, "Kestrelwright KVG 1.00"), MPG drawings (.mpg, "Kestrelwright MPG
// 1.00", the same layout under another identification) and release-1
// libraries (.kvl, "Kestrelwright KVL 1.00").
//
// Drawing: LegacyHead (796 bytes), then LegacyObject records back to back;
// TotalLength tells where they end. Library: LegacyHead (736 bytes), then
// per symbol a SymbolHead (200 bytes) and its LegacyObject records.
//
// LegacyHead:
//   offset width  meaning
//   0      24     identification, zero at 22, byte 23 not significant
//   24     4      i32 TotalLength: bytes of the whole file
//   28     2      u16 LegacyHeadLength: 796 (drawing) or 736 (library)
//   30     64     title           94  64  subject        158 64  author
//   222    64     fourth document text (carried nowhere)
//   286    256    comment
//   542    64     time of creation  606 64  time of the last change
//   670    64     author of the last change
//   734    62     drawing settings (drawings only; read by no converter)
//
// Drawing settings as the VEK converter writes them (no reader takes them):
//   734  2  i16 0     736  8  double 1.0    744  8  double 0.0   752 8 double 0.0
//   760  2  i16 0     762  2  i16 0         764, 772, 780, 788: double 0.0
//
// SymbolHead:
//   12  4   i32 RecordSize: the symbol with all its objects
//   18  32  four doubles carried into the block head
//   70  2   u16 symbol number
//   72  59  symbol name, at most 58 characters (byte 130 forced to 0)
//
// LegacyObject: a 90-byte head, then 18-byte point slots.
//   12  4   i32 RecordSize: the whole record (low 16 bits say how much to read)
//   16  2   u16 (90 as the VEK converter writes it)   18 32 four doubles (0.0)
//   60  2   u16 LegacyType                            62 2  u16 layer, from 0
//   64  4   two u16 the VEK converter fills
//   68  4   DrawColor line colour   72 4 DrawColor second colour   76 4 DrawColor fill colour
//   80  2   u16 (VEK converter)     82 2 u16 fill mode (1 or 2 = filled)
//   84  2   u16 fill pattern variant 86 2 u16 line style 1..10   88 2 i16 line width, 1/100 mm
//   90  18 each  PointSlot: u16 flags (bit 15 LastSlot, low byte role), double x, double y
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/byte_fields.h"
#include "formats/file_access.h"
#include "formats/file_header.h"
#include "formats/pen_attributes.h"

namespace kw::legacy {

inline constexpr std::size_t kDrawingHeadSize = 796;
inline constexpr std::size_t kLibraryHeadSize = 736;

namespace head {
inline constexpr std::size_t kTotalLength = 24;
inline constexpr std::size_t kHeadLength = 28;
inline constexpr std::size_t kTitle = 30;
inline constexpr std::size_t kSubject = 94;
inline constexpr std::size_t kAuthor = 158;
inline constexpr std::size_t kComment = 286;
inline constexpr std::size_t kCreated = 542;
inline constexpr std::size_t kLastChange = 606;
inline constexpr std::size_t kLastAuthor = 670;
inline constexpr std::size_t kSettings = 734;
inline constexpr std::size_t kTextSize = 64;
inline constexpr std::size_t kCommentSize = 256;
// The document texts end where the drawing settings begin.
inline constexpr std::size_t kTextsEnd = kLastAuthor + kTextSize;
static_assert(kTextsEnd == kSettings);
// The one drawing setting that is not zero as the VEK converter writes them.
inline constexpr std::size_t kSettingsDouble736 = 736;
}  // namespace head

namespace symbol {
inline constexpr std::size_t kSize = 200;
inline constexpr std::size_t kRecordSize = 12;
inline constexpr std::size_t kValues = 18;  // four doubles
inline constexpr std::size_t kNumber = 70;
inline constexpr std::size_t kName = 72;
inline constexpr std::size_t kNameSize = 59;
}  // namespace symbol

namespace object {
inline constexpr std::size_t kHeadSize = 90;
// Every record is read into one buffer of this size.
inline constexpr std::size_t kBufferSize = 40000;
inline constexpr std::size_t kRecordSize = 12;
inline constexpr std::size_t kMarker = 16;
inline constexpr std::size_t kType = 60;
inline constexpr std::size_t kLayer = 62;
inline constexpr std::size_t kVekWords = 64;
inline constexpr std::size_t kLineColor = 68;
inline constexpr std::size_t kSecondColor = 72;
inline constexpr std::size_t kFillColor = 76;
inline constexpr std::size_t kVekWord80 = 80;
inline constexpr std::size_t kFillMode = 82;
inline constexpr std::size_t kFillVariant = 84;
inline constexpr std::size_t kLineStyle = 86;
inline constexpr std::size_t kLineWidth = 88;
inline constexpr std::size_t kFirstSlot = 90;
}  // namespace object

// The object type catalogue (LegacyType at offset 60). Records of any other
// number are read and passed over.
enum class LegacyType : std::uint16_t {
  Line = 1,
  ZigzagLine = 2,
  SeparateLines = 3,
  OpenPolyline = 4,
  Triangle = 5,
  Quadrilateral = 6,
  RegularPolygon = 7,
  RegularPolygonSecondForm = 8,
  Circle = 10,
  ThreePointCircle = 11,
  Arc = 12,
  ThreePointArc = 13,
  Sector = 14,
  Ring = 15,
  RingSector = 16,
  Ellipse = 20,
  EllipticArc = 21,
  EllipticSector = 22,
  EllipticRing = 23,
  EllipticRingSector = 24,
  SymmetricParabola = 25,
  ThreePointParabola = 26,
  BezierPath = 30,
  SmoothCurve = 31,
  ContourPath = 32,
  PointSet = 40,
  LineWithTerminators = 50,
  ArcWithTerminators = 51,
  LinearDimension = 52,
  AngularDimension = 53,
  ArcAngularDimension = 54,
  DoubleValueLabel = 55,
  ValueLabel = 56,
  Text = 60,
};

namespace slot {
inline constexpr std::size_t kSize = 18;
inline constexpr std::size_t kFlags = 0;
inline constexpr std::size_t kX = 2;
inline constexpr std::size_t kY = 10;
inline constexpr std::uint16_t kLastSlot = 0x8000;
// Roles (low byte of the flags): 0 an ordinary point; in a contour path 1
// the start of a contour, 2 a line to the slot's point, 4, 5 and 6 the first
// control point, the second control point and the end point of a Bezier piece.
inline constexpr std::uint8_t kPoint = 0;
inline constexpr std::uint8_t kContourStart = 1;
inline constexpr std::uint8_t kContourLine = 2;
inline constexpr std::uint8_t kBezierFirst = 4;
inline constexpr std::uint8_t kBezierSecond = 5;
inline constexpr std::uint8_t kBezierEnd = 6;
inline constexpr std::uint8_t kAngle = 0x10;
inline constexpr std::uint8_t kTerminator = 0x20;
inline constexpr std::uint8_t kPolygon = 0x30;
inline constexpr std::uint8_t kTextContinuation = 0x40;
// A text slot holds at most 15 characters in its 16 data bytes.
inline constexpr std::size_t kTextSize = 16;
}  // namespace slot

// The eight i16 words P0..P7 of a parameter slot of dimensions and labels,
// by index (word i lies at slot offset 2 + 2i). P2 is not read.
namespace parameter {
inline constexpr std::size_t kMainHeight = 0;       // 1/100 mm
inline constexpr std::size_t kToleranceHeight = 1;  // 1/100 mm
inline constexpr std::size_t kDisplay = 3;          // 0 switches P4 and P6 off as well
inline constexpr std::size_t kFirstExtension = 4;
inline constexpr std::size_t kStartTerminator = 5;
inline constexpr std::size_t kSecondExtension = 6;
inline constexpr std::size_t kEndTerminator = 7;
}  // namespace parameter

// The word of a polygon slot that holds its corner count (the first two
// bytes of y).
inline constexpr std::size_t kPolygonCornerWord = 4;

// Offset of slot k in a record.
constexpr std::size_t SlotOffset(std::size_t k) { return object::kFirstSlot + slot::kSize * k; }

// The byte-accounting fields: TotalLength and the stored head length of a
// LegacyHead, the RecordSize of a LegacyObject or a SymbolHead.
inline std::int32_t TotalLength(ConstBytes head) { return static_cast<std::int32_t>(GetU32(head, head::kTotalLength)); }
inline std::int16_t LegacyHeadLength(ConstBytes head) { return GetI16(head, head::kHeadLength); }
static_assert(symbol::kRecordSize == object::kRecordSize);
inline std::int32_t RecordSize(ConstBytes record) { return static_cast<std::int32_t>(GetU32(record, object::kRecordSize)); }

enum class HeadResult { Ok, Short, WrongIdentification };

// Reads a head of `size` bytes (796 or 736) and compares its identification
// (byte 23 set to 0 first) with `expected`.
HeadResult ReadLegacyHead(BinaryFile& file, Bytes head, FileKind expected);

enum class RecordResult { Ok, Short, OutOfBounds };

// Reads one LegacyObject: its 90-byte head, then the rest its RecordSize
// names. A RecordSize below 90 or beyond the buffer is out of bounds, never
// read. `record` is set to the record's bytes: seen in place where they lie
// whole in the file's read-ahead buffer (valid until the next read), else
// read into `buffer` (at least 40000 bytes).
RecordResult ReadLegacyObject(BinaryFile& file, Bytes buffer, ConstBytes& record);

// Reads one SymbolHead into `head` (200 bytes). A RecordSize that does not
// even cover the head itself is out of bounds.
RecordResult ReadSymbolHead(BinaryFile& file, Bytes head);

// Fills `head` (796 bytes) with the head of a new MPG drawing: the MPG
// identification, TotalLength 0 (filled in once all objects are written),
// head length 796, empty document texts and the drawing settings.
void BuildMpgHead(Bytes head);

// Writes the drawing settings (offsets 734 to 795) as the VEK converter
// writes them into a head that is zero there: all zero but the double 1.0
// at 736.
void WriteDrawingSettings(Bytes head);

// Copies the seven document texts of a legacy head into the FileHeader of a
// release-2 drawing or library (title, subject, author, time of creation,
// author and time of the last change, comment), each cut at the last byte
// of its field and zero-filled behind its end. The fourth text goes nowhere.
void CopyDocumentTexts(ConstBytes legacyHead, Bytes fileHeader);

// One LegacyObject as read (exactly its RecordSize bytes, at least the head),
// seen through its fields. Nothing is taken from beyond the record: a slot
// that does not lie wholly inside it reads as zero (no flags, point (0, 0),
// empty text), and the record's final slot ends a slot list even when it
// lacks the LastSlot mark.
class LegacyObject {
 public:
  explicit LegacyObject(ConstBytes record) : record_(record) { CheckField(record.size(), 0, object::kHeadSize); }

  legacy::LegacyType Type() const { return static_cast<legacy::LegacyType>(GetU16(record_, object::kType)); }
  std::uint16_t Layer() const { return GetU16(record_, object::kLayer); }
  DrawColor LineColor() const { return ReadDrawColor(record_, object::kLineColor); }
  DrawColor SecondColor() const { return ReadDrawColor(record_, object::kSecondColor); }
  DrawColor FillColor() const { return ReadDrawColor(record_, object::kFillColor); }
  std::uint16_t FillMode() const { return GetU16(record_, object::kFillMode); }
  std::uint16_t LineStyle() const { return GetU16(record_, object::kLineStyle); }
  std::int16_t LineWidth() const { return GetI16(record_, object::kLineWidth); }

  std::size_t SlotCount() const { return (record_.size() - object::kHeadSize) / slot::kSize; }
  bool HasSlot(std::size_t k) const { return k < SlotCount(); }
  std::uint16_t SlotFlags(std::size_t k) const { return HasSlot(k) ? GetU16(record_, SlotOffset(k)) : 0; }
  std::uint8_t SlotRole(std::size_t k) const { return static_cast<std::uint8_t>(SlotFlags(k) & 0xFF); }
  // True for the slot that ends a list "0..last".
  bool EndsList(std::size_t k) const { return (SlotFlags(k) & slot::kLastSlot) != 0 || k + 1 >= SlotCount(); }
  double SlotX(std::size_t k) const { return HasSlot(k) ? GetF64(record_, SlotOffset(k) + slot::kX) : 0.0; }
  double SlotY(std::size_t k) const { return HasSlot(k) ? GetF64(record_, SlotOffset(k) + slot::kY) : 0.0; }
  // Word i (0..7) of the slot's data bytes: the values P0..P7 of a parameter
  // slot; word kPolygonCornerWord is the corner count of a polygon slot.
  std::int16_t SlotWord(std::size_t k, std::size_t i) const {
    return HasSlot(k) ? GetI16(record_, SlotOffset(k) + slot::kX + 2 * i) : std::int16_t{0};
  }
  // The text of a text slot: at most 15 characters.
  std::string_view SlotText(std::size_t k) const {
    return HasSlot(k) ? TextIn(record_, SlotOffset(k) + slot::kX, slot::kTextSize) : std::string_view();
  }

 private:
  ConstBytes record_;
};

// One LegacyObject being built: its 90-byte head and its 18-byte point
// slots, in one buffer of 40000 bytes allocated once and reused for every
// object.
class LegacyObjectWriter {
 public:
  // Starts a new object: head offsets 0 to 15 zero, u16 90 at 16, the four
  // doubles at 18 zero, offsets 50 to 61 zero (so LegacyType is 0), and no
  // slots. Offsets 62 to 89 keep what the object before wrote there: the
  // attributes a source leaves unset keep their earlier values.
  void Begin();

  // The head, for its fields.
  Bytes Head() { return Bytes(buffer_).first(object::kHeadSize); }
  void SetType(LegacyType type) { SetU16(Head(), object::kType, static_cast<std::uint16_t>(type)); }

  // Slots, appended in order. A slot that would not fit the buffer is not
  // written and makes the object too large; later slots are ignored.
  void AddPoint(double x, double y, std::uint8_t role = slot::kPoint);
  // An angle slot: two angles in radians.
  void AddAngles(double first, double second);
  // A polygon slot: the direction of the first corner and the corner count.
  void AddPolygon(double firstCornerAngle, std::int16_t cornerCount);
  // The parameter slot of a line or an arc with terminators: P5 the
  // terminator code at the start, P7 the one at the end, all others 0.
  void AddTerminators(std::int16_t startCode, std::int16_t endCode);

  bool TooLarge() const { return tooLarge_; }
  // Marks the last slot with LastSlot and stores RecordSize; the record's
  // bytes. Only for an object that is not too large.
  ConstBytes Finish();

 private:
  // The 18 bytes of the next slot with its flags written, or an empty span
  // when it does not fit.
  Bytes NextSlot(std::uint8_t role);

  std::array<std::uint8_t, object::kBufferSize> buffer_{};
  std::size_t size_ = object::kHeadSize;
  std::size_t lastSlot_ = 0;  // offset of the last slot written, 0 when none
  bool tooLarge_ = false;
};

}  // namespace kw::legacy
