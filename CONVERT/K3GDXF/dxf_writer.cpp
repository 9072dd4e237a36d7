/*
 * Formats DXF groups straight into a growable buffer. A record runs from one code-0 group to the
 * next, and MakeRoom writes only the records before the open one to the file. A non-finite real
 * drops the open record instead of writing a number no reader could parse. A POLYLINE, or an
 * INSERT with attributes, whose own record was dropped sets dropSequence_, so its VERTEX, ATTRIB
 * and SEQEND records are dropped too. Each Put reserves kMaxGroup bytes first, and a failed write
 * is recorded in the shared ConvError.
 */
#include "CONVERT/K3GDXF/dxf_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "CONVERT/K3GDXF/arc_geometry.h"
#include "CONVERT/K3GDXF/dxf_attributes.h"
#include "CONVERT/K3GDXF/dxf_string_value.h"
#include "base/number_text.h"

namespace kw::k3gdxf {

namespace {

// Text gathers here and leaves in writes of about this size.
constexpr std::size_t kOutputBufferSize = 64 * 1024;
// The exporter's own degrees per radian (not 180/π to the last digit).
constexpr double kDegreesPerRadian = 57.29577951308;
// Attributes are stacked this far apart at the block's origin, this high.
constexpr double kAttributeSpacing = 0.15;
constexpr double kAttributeHeight = 0.1;

// The longest lines of a group: the code of any int ("-2147483648") and
// the value of a real, both with their line ends.
constexpr std::size_t kMaxCodeLine = 11 + 2;
// The code line, a real's digits and their CR LF make the longest group. The static_assert keeps a
// string group, whose value is at most 255 bytes, within the same bound.
constexpr std::size_t kMaxGroup = kMaxCodeLine + number_text::kMaxFixedSixLength + 2;
static_assert(kMaxStringValue < number_text::kMaxFixedSixLength);

// The code lines of every group the export writes are made once, each
// padded to eight bytes so that it is copied in one move.
struct CodeLine {
  // All seven bytes are copied every time. Those past length are zeros that the next write
  // overwrites, and the Put's kMaxGroup room covers them.
  std::array<char, 7> text;
  std::uint8_t length;
};
constexpr std::size_t kCachedCodes = 1072;
constexpr std::array<CodeLine, kCachedCodes> kCodeLines = [] {
  std::array<CodeLine, kCachedCodes> lines{};
  for (std::size_t code = 0; code < kCachedCodes; ++code) {
    CodeLine& line = lines[code];
    std::size_t digits = 1;
    // For code 345, rest runs 34, 3, 0, so digits is 3. The next loop fills text[2], text[1] and
    // text[0] with 5, 4 and 3, then adds CR LF for a length of 5.
    for (std::size_t rest = code / 10; rest != 0; rest /= 10) ++digits;
    for (std::size_t k = digits, rest = code; k-- > 0; rest /= 10) line.text[k] = static_cast<char>('0' + rest % 10);
    line.text[digits] = '\r';
    line.text[digits + 1] = '\n';
    line.length = static_cast<std::uint8_t>(digits + 2);
  }
  return lines;
}();

char* PutLineEnd(char* out) {
  out[0] = '\r';
  out[1] = '\n';
  return out + 2;
}

// Each Put writes at `out`, which has room for kMaxGroup bytes, and
// returns the end of what it wrote.
char* PutCode(char* out, int code) {
  // Codes from 0 to kCachedCodes − 1 come from the table. Any other int, negatives included, is
  // formatted on the spot.
  if (code >= 0 && static_cast<std::size_t>(code) < kCachedCodes) {
    const CodeLine& line = kCodeLines[static_cast<std::size_t>(code)];
    std::memcpy(out, line.text.data(), line.text.size());
    return out + line.length;
  }
  const auto digits = number_text::NumberChars::Decimal(code);
  return PutLineEnd(std::copy(digits.View().begin(), digits.View().end(), out));
}

char* PutStringGroup(char* out, int code, std::string_view text) {
  return PutLineEnd(PutStringValue(PutCode(out, code), text));
}

char* PutIntGroup(char* out, int code, std::int16_t value) {
  const auto digits = number_text::NumberChars::Decimal(value);
  return PutLineEnd(std::copy(digits.View().begin(), digits.View().end(), PutCode(out, code)));
}

// `value` is a number.
char* PutRealGroup(char* out, int code, double value) {
  return PutLineEnd(number_text::PutFixedSix(PutCode(out, code), value));
}

}  // namespace

DxfWriter::DxfWriter(BinaryFile& target, ConvError& error, double unitScale)
    : target_(target), error_(error), unitScale_(unitScale), output_(kOutputBufferSize) {
  // Gives vertexHead_ a complete VERTEX prefix (layer 0, default colour) before the first polyline
  // sets its own.
  SetVertexHead(0, DrawColor{});
}

bool DxfWriter::WriteBytes(const char* bytes, std::size_t count) {
  // A failed WriteExact is stored in error_, a reference to the export's error, so the export's
  // status reports it.
  if (target_.WriteExact(ConstBytes(reinterpret_cast<const std::uint8_t*>(bytes), count))) return true;
  error_ = ConvError::Write;
  return false;
}

bool DxfWriter::MakeRoom(std::size_t bytes) {
  if (Silent()) return false;
  // The complete records leave; the open one moves to the front.
  if (recordStart_ > 0) {
    if (!WriteBytes(output_.data(), recordStart_)) return false;
    // memmove is needed because the open record may overlap the place it moves to.
    std::memmove(output_.data(), output_.data() + recordStart_, fill_ - recordStart_);
    fill_ -= recordStart_;
    recordStart_ = 0;
  }
  // An open record that fills the buffer alone makes it larger.
  if (output_.size() - fill_ < bytes) output_.resize(std::max(2 * output_.size(), fill_ + bytes));
  return true;
}

bool DxfWriter::DxfAppend(std::string_view text) {
  if (Silent()) return false;
  CommitRecord();
  if (!Room(std::min(text.size(), output_.size()))) return false;
  // Longer than the whole buffer, which Room has emptied: it goes
  // straight from its place.
  if (text.size() > output_.size() - fill_) return WriteBytes(text.data(), text.size());
  fill_ = static_cast<std::size_t>(std::copy(text.begin(), text.end(), output_.data() + fill_) - output_.data());
  CommitRecord();
  return true;
}

bool DxfWriter::DxfFlush() {
  if (Silent()) return false;
  CommitRecord();
  // fill_ and recordStart_ are reset even when the write fails, so no byte is written twice.
  const bool written = WriteBytes(output_.data(), fill_);
  fill_ = 0;
  recordStart_ = 0;
  if (!written) return false;
  if (target_.Flush()) return true;
  error_ = ConvError::Write;
  return false;
}

void DxfWriter::DxfPutString(int code, std::string_view text) {
  if (Silent()) return;
  // A code-0 group opens a new record, so the open one is committed first. Every other group joins
  // the open record and is skipped while recordKept_ is false.
  if (code == 0) CommitRecord();
  if (!recordKept_ || !Room(kMaxGroup)) return;
  fill_ = static_cast<std::size_t>(PutStringGroup(output_.data() + fill_, code, text) - output_.data());
}

void DxfWriter::DxfPutInt(int code, std::int16_t value) {
  if (Silent() || !recordKept_ || !Room(kMaxGroup)) return;
  fill_ = static_cast<std::size_t>(PutIntGroup(output_.data() + fill_, code, value) - output_.data());
}

void DxfWriter::DxfPutReal(int code, double value) {
  if (Silent() || !recordKept_) return;
  // A NaN or infinite value, such as a scaled coordinate that overflowed, drops the whole open
  // record.
  if (!std::isfinite(value)) {
    DropRecord();
    return;
  }
  if (!Room(kMaxGroup)) return;
  fill_ = static_cast<std::size_t>(PutRealGroup(output_.data() + fill_, code, value) - output_.data());
}

void DxfWriter::DxfPutColor(DrawColor color) { DxfPutInt(62, DxfColorNumber(color)); }

void DxfWriter::DxfPutLineType(std::int16_t lineStyle) { DxfPutString(6, LineTypeName(lineStyle)); }

void DxfWriter::DxfPutLayer(std::int16_t layer) { DxfPutString(8, LayerName(layer)); }

void DxfWriter::BeginEntity(std::string_view name, bool inSequence) {
  DxfPutString(0, name);
  // A sequence member inherits the drop of its head entity, so no VERTEX, ATTRIB or SEQEND is left
  // whose head is missing.
  if (inSequence && dropSequence_) DropRecord();
}

void DxfWriter::SetVertexHead(std::int16_t layer, DrawColor color) {
  // Three groups fit, because each takes at most kMaxGroup bytes.
  char head[3 * kMaxGroup];
  char* out = PutStringGroup(head, 0, "VERTEX");
  out = PutStringGroup(out, 8, LayerName(layer));
  out = PutIntGroup(out, 62, DxfColorNumber(color));
  vertexHead_.assign(head, out);
}

void DxfWriter::DxfBeginPolyline(std::int16_t layer, DrawColor color, std::int16_t lineStyle, double width,
                                 bool closed) {
  if (Silent()) return;
  BeginEntity("POLYLINE", false);
  DxfPutLayer(layer);
  DxfPutColor(color);
  DxfPutLineType(lineStyle);
  DxfPutInt(66, 1);
  DxfPutReal(40, width * unitScale_);
  DxfPutReal(41, width * unitScale_);
  if (closed) DxfPutInt(70, 1);
  SetVertexHead(layer, color);
  // This is read after every head group has been written. If any of them dropped the record, the
  // vertices and the SEQEND are dropped as well.
  dropSequence_ = !recordKept_;
}

// The most frequent entity by far: its first groups are copied whole.
void DxfWriter::DxfVertex(Point point) {
  if (Silent()) return;
  // The VERTEX head is copied in without DxfPutString, so the previous record has to be committed
  // here.
  CommitRecord();
  const double x = point.x * unitScale_;
  const double y = point.y * unitScale_;
  if (dropSequence_ || !std::isfinite(x) || !std::isfinite(y)) {
    DropRecord();
    return;
  }
  // The copied head plus two real groups is the most this vertex writes.
  if (!Room(vertexHead_.size() + 2 * kMaxGroup)) return;
  char* out = std::copy(vertexHead_.begin(), vertexHead_.end(), output_.data() + fill_);
  out = PutRealGroup(out, 10, x);
  out = PutRealGroup(out, 20, y);
  fill_ = static_cast<std::size_t>(out - output_.data());
}

void DxfWriter::DxfBulgeVertex(Point point, double arcParameter, bool counterClockwise) {
  if (Silent()) return;
  // Group 42 is written before DxfVertex opens the new VERTEX record, so it goes into the record
  // before it. DXF reads it there as the bulge of the segment that ends at `point`.
  DxfPutReal(42, Bulge(arcParameter, counterClockwise));
  DxfVertex(point);
}

void DxfWriter::DxfSeqEnd() {
  if (Silent()) return;
  BeginEntity("SEQEND", true);
  dropSequence_ = false;
}

void DxfWriter::DxfTextEntity(const DxfText& text) {
  if (Silent()) return;
  BeginEntity("TEXT", false);
  DxfPutLayer(text.layer);
  DxfPutColor(text.color);
  DxfPutLineType(text.lineStyle);
  DxfPutReal(10, text.at.x * unitScale_);
  DxfPutReal(20, text.at.y * unitScale_);
  DxfPutReal(11, text.at.x * unitScale_);
  DxfPutReal(21, text.at.y * unitScale_);
  DxfPutReal(40, text.height * unitScale_);
  DxfPutReal(41, text.widthFactor);
  DxfPutString(1, text.text);
  // Radians become degrees by the writer's own factor: 0.5 rad gives about 28.6479.
  DxfPutReal(50, text.rotation * kDegreesPerRadian);
  DxfPutReal(51, text.obliqueAngle * kDegreesPerRadian);
  // Group 71 sets 2 for backwards and 4 for upside down, so a text mirrored both ways gets 6.
  DxfPutInt(71, static_cast<std::int16_t>((text.mirroredUpsideDown ? 4 : 0) + (text.mirroredBackwards ? 2 : 0)));
  DxfPutInt(72, text.justification);
}

void DxfWriter::DxfBeginInsert(bool attributesFollow, Point at, double xScale, double yScale, double rotation,
                               std::string_view blockName) {
  if (Silent()) return;
  BeginEntity("INSERT", false);
  DxfPutString(8, "0");
  if (attributesFollow) DxfPutInt(66, 1);
  DxfPutReal(10, at.x * unitScale_);
  DxfPutReal(20, at.y * unitScale_);
  DxfPutReal(41, xScale);
  DxfPutReal(42, yScale);
  DxfPutReal(50, rotation * kDegreesPerRadian);
  DxfPutString(2, blockName);
  attributeCount_ = 0;
  attributesFollow_ = attributesFollow;
  // Only an INSERT with attributes opens a sequence, so only then can its dropped record drop the
  // ATTRIBs and SEQEND after it.
  dropSequence_ = attributesFollow && !recordKept_;
}

void DxfWriter::DxfAttrib(std::string_view tag, std::string_view value) {
  if (Silent()) return;
  BeginEntity("ATTRIB", true);
  DxfPutReal(10, 0.0);
  // Attributes stack upward from the origin 0.15 apart, so the third sits at y = 0.3.
  DxfPutReal(20, attributeCount_ * kAttributeSpacing);
  DxfPutReal(40, kAttributeHeight);
  DxfPutString(2, tag);
  DxfPutString(1, value);
  DxfPutInt(72, 0);
  ++attributeCount_;
}

void DxfWriter::DxfEndInsert() {
  // An INSERT without attributes opened no sequence, so no SEQEND follows it.
  if (Silent() || !attributesFollow_) return;
  BeginEntity("SEQEND", true);
  dropSequence_ = false;
}

void DxfWriter::DxfBeginBlock(std::string_view blockName, bool hasAttributes) {
  if (Silent()) return;
  BeginEntity("BLOCK", false);
  DxfPutString(2, blockName);
  DxfPutString(8, "0");
  // 66 is 64 plus 2 and marks a block that carries attribute definitions.
  DxfPutInt(70, hasAttributes ? 66 : 64);
  DxfPutReal(10, 0.0);
  DxfPutReal(20, 0.0);
  // Restarts the stacking, so the block's ATTDEFs begin at y = 0 just as each INSERT's ATTRIBs do.
  attributeCount_ = 0;
}

void DxfWriter::DxfAttdef(std::string_view tag, std::string_view defaultValue) {
  if (Silent()) return;
  BeginEntity("ATTDEF", false);
  DxfPutString(8, "0");
  DxfPutReal(10, 0.0);
  DxfPutReal(20, attributeCount_ * kAttributeSpacing);
  DxfPutReal(40, kAttributeHeight);
  DxfPutString(2, tag);
  DxfPutString(1, defaultValue);
  // The tag also serves as the prompt in group 3.
  DxfPutString(3, tag);
  DxfPutInt(70, 0);
  DxfPutInt(72, 0);
  ++attributeCount_;
}

void DxfWriter::DxfEndBlock() {
  if (Silent()) return;
  BeginEntity("ENDBLK", false);
}

}  // namespace kw::k3gdxf
