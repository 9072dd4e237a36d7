/*
 * Tests how the 24-byte identification field at the start of a file head is read and written.
 * IdentifyKind maps the field to a FileKind, and the Required and Overwritten terminator rules
 * decide whether byte 22 must be zero. SetIdentification writes a kind's text into a head, and
 * TerminateTextFields then puts a zero byte at the end of each text field.
 */
#include "formats/file_header.h"

#include <gtest/gtest.h>

#include <array>

namespace kw {
namespace {

// Copies at most 24 bytes of text and leaves the rest zero, then forces byte 22. For a
// 22-character identification, byte 22 is the terminator position, so byte22 decides which
// terminator rule applies.
std::array<std::uint8_t, 24> Field(std::string_view text, std::uint8_t byte22) {
  std::array<std::uint8_t, 24> field{};
  for (std::size_t i = 0; i < text.size() && i < 24; ++i) field[i] = static_cast<std::uint8_t>(text[i]);
  field[22] = byte22;
  return field;
}

TEST(Identification, KnownTextsAndTheTerminatorRule) {
  for (const Identification& entry : kIdentifications) {
    EXPECT_EQ(entry.text.size(), 22u);
    // Every known text is exactly 22 bytes, so with byte 22 zero the strict rule must still
    // recognise each kind.
    EXPECT_EQ(IdentifyKind(Field(entry.text, 0), TerminatorRule::Required), entry.kind) << entry.text;
  }
  // A space where the zero terminator belongs is accepted only when the field may have been
  // overwritten.
  const auto spaced = Field("Kestrelwright KVG 3.00", ' ');
  EXPECT_EQ(IdentifyKind(spaced, TerminatorRule::Overwritten), FileKind::Release3Drawing);
  EXPECT_EQ(IdentifyKind(spaced, TerminatorRule::Required), FileKind::None);
  // The comparison is case sensitive: a lower-case first letter matches no kind under either rule.
  EXPECT_EQ(IdentifyKind(Field("kestrelwright KVG 3.00", 0), TerminatorRule::Required), FileKind::None);
  // This text has 21 characters, so byte 21 is zero and a prefix of a known text does not match
  // even under the relaxed rule.
  EXPECT_EQ(IdentifyKind(Field("Kestrelwright KVG 3.0", 0), TerminatorRule::Overwritten), FileKind::None);
  // An input one byte shorter than the field gives None instead of being read past its end.
  const std::array<std::uint8_t, 23> tooShort{};
  EXPECT_EQ(IdentifyKind(tooShort, TerminatorRule::Overwritten), FileKind::None);
}

TEST(Identification, WrittenWithTerminatorAndTextFieldsClosed) {
  std::array<std::uint8_t, kDrawingHeadSize> head;
  // Every byte starts as 'x', so any byte the two calls do not write still reads 'x'.
  head.fill('x');
  SetIdentification(head, FileKind::Release2Library);
  TerminateTextFields(head);
  EXPECT_EQ(GetText(head, 0, 24), "Kestrelwright KVL 2.01");
  EXPECT_EQ(head[22], 0);
  EXPECT_EQ(head[23], 0);
  // Reading the title with kShortText gives 63 'x' bytes, so the title's final byte was turned
  // into a terminator.
  EXPECT_EQ(GetText(head, head::kTitle, head::kShortText), std::string(63, 'x'));
  // The field ends at 89 through 409 lie 64 bytes apart, and 665 lies 256 after 409. Byte 666,
  // outside every text field, must stay untouched.
  for (std::size_t last : {89, 153, 217, 281, 345, 409, 665}) EXPECT_EQ(head[last], 0) << last;
  EXPECT_EQ(head[666], 'x');
}

}  // namespace
}  // namespace kw
