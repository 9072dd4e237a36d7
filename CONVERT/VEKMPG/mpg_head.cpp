/*
 * Writes the fixed head of a new MPG drawing into a caller's buffer. It clears the head and sets
 * the identification, a total length of 0, the head length and constant drawing settings. The
 * offsets below lay out the settings block from its first word at 734 onward.
 */
#include "CONVERT/VEKMPG/mpg_head.h"

#include "formats/file_header.h"
#include "formats/legacy_file.h"

namespace kw::vekmpg {

namespace {

// Offsets of the drawing settings, from the start of the head.
constexpr std::size_t kSettingsWord1 = legacy::head::kSettings;  // 734
// The settings are packed with no gaps: the word at 734 takes two bytes, so the first double
// starts at 736 and each later double starts 8 bytes after the one before.
constexpr std::size_t kSettingsDouble1 = 736;
constexpr std::size_t kSettingsDouble2 = 744;
constexpr std::size_t kSettingsDouble3 = 752;
constexpr std::size_t kSettingsWord2 = 760;
constexpr std::size_t kSettingsWord3 = 762;
// The last four doubles cover 764 to 795, ending exactly at the head length: 788 + 8 = 796.
constexpr std::size_t kSettingsLastDoubles[] = {764, 772, 780, 788};

}  // namespace

void BuildMpgHead(Bytes head) {
  CheckField(head.size(), 0, legacy::kDrawingHeadSize);
  // Clearing first leaves every field not set below, including the document texts, at zero. Only
  // the first kDrawingHeadSize bytes are touched, so any longer span keeps its tail.
  for (std::uint8_t& byte : head.first(legacy::kDrawingHeadSize)) byte = 0;
  SetIdentification(head, FileKind::MpgDrawing);
  SetU32(head, legacy::head::kTotalLength, 0);
  SetU16(head, legacy::head::kHeadLength, static_cast<std::uint16_t>(legacy::kDrawingHeadSize));
  // The settings are written after the clear, in offset order. Only the double at 736 is non-zero.
  SetI16(head, kSettingsWord1, 0);
  SetF64(head, kSettingsDouble1, 1.0);
  SetF64(head, kSettingsDouble2, 0.0);
  SetF64(head, kSettingsDouble3, 0.0);
  SetI16(head, kSettingsWord2, 0);
  SetI16(head, kSettingsWord3, 0);
  for (std::size_t offset : kSettingsLastDoubles) SetF64(head, offset, 0.0);
}

}  // namespace kw::vekmpg
