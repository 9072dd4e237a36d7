// The identification and document-information head that starts every file of
// the drafting program.
//
// Drawing head (release 2 and 3), 686 bytes:
//   offset width  meaning
//   0      24     identification: 22 characters, a zero at 22, byte 23 free (0)
//   24     2      u16 head length: 686 (release 3), 9950 (release 2), 682 (libraries)
//   26     64     title            90  64  subject          154 64  author
//   218    64     time of creation 282 64  last author      346 64  time of last change
//   410    256    comment (may hold line breaks)
//   666    2      i16 sheet format number (1 = "DIN A4")
//   668    2      i16 sheet orientation (1 portrait, 2 landscape, 0 any)
//   670    8      double sheet width in mm
//   678    8      double sheet height in mm
// Library heads end after 666 + 16 bytes of their own (682 in all); the short
// head of the other known kinds is 538 bytes (identification, 2 bytes, title,
// subject, author, time of creation, comment of 256 bytes at 282).
// Every text field keeps its last byte zero.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "formats/byte_fields.h"

namespace kw {

inline constexpr std::size_t kDrawingHeadSize = 686;
inline constexpr std::size_t kLibraryHeadSize = 682;
inline constexpr std::size_t kShortHeadSize = 538;
inline constexpr std::size_t kIdentificationFieldSize = 24;
inline constexpr std::size_t kIdentificationLength = 22;

namespace head {
inline constexpr std::size_t kIdentification = 0;
inline constexpr std::size_t kHeadLength = 24;
inline constexpr std::size_t kTitle = 26;
inline constexpr std::size_t kSubject = 90;
inline constexpr std::size_t kAuthor = 154;
inline constexpr std::size_t kCreated = 218;
inline constexpr std::size_t kLastAuthor = 282;
inline constexpr std::size_t kLastChange = 346;
inline constexpr std::size_t kComment = 410;
inline constexpr std::size_t kShortText = 64;
inline constexpr std::size_t kCommentSize = 256;
inline constexpr std::size_t kSheetFormat = 666;
inline constexpr std::size_t kSheetOrientation = 668;
inline constexpr std::size_t kSheetWidth = 670;
inline constexpr std::size_t kSheetHeight = 678;
// Short head of the KVB, KVI, SYM and INF kinds: the comment starts at 282.
inline constexpr std::size_t kShortHeadComment = 282;
}  // namespace head

// A zero-terminated text in a fixed field of a head.
struct TextField {
  std::size_t offset;
  std::size_t width;
};

// The seven document texts of a drawing or library head.
inline constexpr std::array<TextField, 7> kDocumentTexts{{
    {.offset = head::kTitle, .width = head::kShortText},
    {.offset = head::kSubject, .width = head::kShortText},
    {.offset = head::kAuthor, .width = head::kShortText},
    {.offset = head::kCreated, .width = head::kShortText},
    {.offset = head::kLastAuthor, .width = head::kShortText},
    {.offset = head::kLastChange, .width = head::kShortText},
    {.offset = head::kComment, .width = head::kCommentSize},
}};
static_assert(head::kComment + head::kCommentSize == head::kSheetFormat);

enum class FileKind {
  None,
  Release3Drawing,  // "Kestrelwright KVG 3.00", .k3g
  Release3Library,  // "Kestrelwright KVL 3.00", .k3l
  Release2Drawing,  // "Kestrelwright KVG 2.01", .k2g
  Release2Library,  // "Kestrelwright KVL 2.01", .k2l
  Kvb200,           // short head, release-2 family
  Kvi200,           // short head, release-2 family
  Kvi210,           // short head, release-2 family
  Sym033,           // short head, release-3 family
  Inf033,           // short head, release-3 family
  Release1Drawing,  // "Kestrelwright KVG 1.00", .kvg
  MpgDrawing,       // "Kestrelwright MPG 1.00", .mpg
  Release1Library,  // "Kestrelwright KVL 1.00", .kvl
};

struct Identification {
  FileKind kind;
  std::string_view text;  // exactly 22 characters
};

inline constexpr std::array<Identification, 12> kIdentifications{{
    {FileKind::Release3Drawing, "Kestrelwright KVG 3.00"},
    {FileKind::Release3Library, "Kestrelwright KVL 3.00"},
    {FileKind::Release2Drawing, "Kestrelwright KVG 2.01"},
    {FileKind::Release2Library, "Kestrelwright KVL 2.01"},
    {FileKind::Kvb200, "Kestrelwright KVB 2.00"},
    {FileKind::Kvi200, "Kestrelwright KVI 2.00"},
    {FileKind::Kvi210, "Kestrelwright KVI 2.10"},
    {FileKind::Sym033, "Kestrelwright SYM 0.33"},
    {FileKind::Inf033, "Kestrelwright INF 0.33"},
    {FileKind::Release1Drawing, "Kestrelwright KVG 1.00"},
    {FileKind::MpgDrawing, "Kestrelwright MPG 1.00"},
    {FileKind::Release1Library, "Kestrelwright KVL 1.00"},
}};

std::string_view IdentificationText(FileKind kind);

// How the zero byte after the 22 identification characters is treated.
enum class TerminatorRule {
  Required,     // compared as a terminated string: byte 22 must be zero
  Overwritten,  // byte 22 is forced to zero first (release-3 readers)
};

// Identifies the 24-byte identification field; FileKind::None when the text
// is not one of the known ones (case matters).
FileKind IdentifyKind(ConstBytes identificationField, TerminatorRule rule);

// Writes the identification with its terminator and a zero byte 23.
void SetIdentification(Bytes head, FileKind kind);

// Forces the last byte of every text field of a drawing or library head to 0.
void TerminateTextFields(Bytes head);

// Copies the seven document texts from one drawing or library head to
// another as texts: each up to its zero or the last byte of its field, the
// rest of the target field zero.
void CopyHeadTexts(ConstBytes from, Bytes to);

}  // namespace kw
