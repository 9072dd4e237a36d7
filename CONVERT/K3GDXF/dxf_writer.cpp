#include "CONVERT/K3GDXF/dxf_writer.h"

#include <array>
#include <cmath>
#include <cstring>

#include "CONVERT/K3GDXF/arc_geometry.h"
#include "CONVERT/K3GDXF/dxf_attributes.h"
#include "CONVERT/K3GDXF/dxf_string_value.h"
#include "base/number_text.h"

namespace kw::k3gdxf {

namespace {

// Text gathers here and leaves in writes of this size.
constexpr std::size_t kOutputBufferSize = 64 * 1024;
// Room for the largest record: a TEXT entity with eight reals of up to 317
// characters and a 255-byte string fits into 3.5 KB.
constexpr std::size_t kRecordReserve = 4096;
// The exporter's own degrees per radian (not 180/π to the last digit).
constexpr double kDegreesPerRadian = 57.29577951308;
// Attributes are stacked this far apart at the block's origin, this high.
constexpr double kAttributeSpacing = 0.15;
constexpr double kAttributeHeight = 0.1;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kCachedCodes = 1072;

}  // namespace

DxfWriter::DxfWriter(BinaryFile& target, ConvError& error, double unitScale)
    : target_(target), error_(error), unitScale_(unitScale), output_(new char[kOutputBufferSize]) {
  record_.reserve(kRecordReserve);
}

bool DxfWriter::WriteOutput() {
  if (fill_ == 0) return true;
  const bool written = target_.WriteExact(ConstBytes(reinterpret_cast<const std::uint8_t*>(output_.get()), fill_));
  fill_ = 0;
  if (!written) error_ = ConvError::Write;
  return written;
}

bool DxfWriter::Append(std::string_view bytes) {
  if (Silent()) return false;
  if (fill_ + bytes.size() > kOutputBufferSize && !WriteOutput()) return false;
  if (bytes.size() > kOutputBufferSize) {
    if (target_.WriteExact(ConstBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
      return true;
    error_ = ConvError::Write;
    return false;
  }
  std::memcpy(output_.get() + fill_, bytes.data(), bytes.size());
  fill_ += bytes.size();
  return true;
}

void DxfWriter::CommitRecord() {
  if (recordKept_ && !record_.empty()) Append(record_);
  record_.clear();
  recordKept_ = true;
}

bool DxfWriter::DxfAppend(std::string_view text) {
  if (Silent()) return false;
  CommitRecord();
  return Append(text);
}

bool DxfWriter::DxfFlush() {
  if (Silent()) return false;
  CommitRecord();
  if (!WriteOutput()) return false;
  if (target_.Flush()) return true;
  error_ = ConvError::Write;
  return false;
}

void DxfWriter::PutCode(int code) {
  // The codes of every group the export writes are small: their lines are
  // made once.
  static const std::array<std::string, kCachedCodes> codeLines = [] {
    std::array<std::string, kCachedCodes> lines;
    for (std::size_t c = 0; c < lines.size(); ++c) {
      const auto digits = number_text::NumberChars::Decimal(static_cast<std::int64_t>(c));
      lines[c] = std::string(digits.View()) + std::string(kLineEnd);
    }
    return lines;
  }();
  if (code >= 0 && static_cast<std::size_t>(code) < codeLines.size()) {
    record_ += codeLines[static_cast<std::size_t>(code)];
    return;
  }
  const auto digits = number_text::NumberChars::Decimal(code);
  record_ += digits.View();
  record_ += kLineEnd;
}

void DxfWriter::DxfPutString(int code, std::string_view text) {
  if (Silent()) return;
  if (code == 0) CommitRecord();
  PutCode(code);
  AppendStringValue(record_, text);
  record_ += kLineEnd;
}

void DxfWriter::DxfPutInt(int code, std::int16_t value) {
  if (Silent()) return;
  PutCode(code);
  const auto digits = number_text::NumberChars::Decimal(value);
  record_ += digits.View();
  record_ += kLineEnd;
}

void DxfWriter::DxfPutReal(int code, double value) {
  if (Silent()) return;
  if (!std::isfinite(value)) {
    recordKept_ = false;
    return;
  }
  PutCode(code);
  const auto digits = number_text::NumberChars::FixedSix(value);
  record_ += digits.View();
  record_ += kLineEnd;
}

void DxfWriter::DxfPutColor(DrawColor color) { DxfPutInt(62, DxfColorNumber(color)); }

void DxfWriter::DxfPutLineType(std::int16_t lineStyle) { DxfPutString(6, LineTypeName(lineStyle)); }

void DxfWriter::DxfPutLayer(std::int16_t layer) { DxfPutString(8, LayerName(layer)); }

void DxfWriter::BeginEntity(std::string_view name, bool inSequence) {
  DxfPutString(0, name);
  if (inSequence && dropSequence_) recordKept_ = false;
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
  currentLayer_ = layer;
  currentColor_ = color;
  dropSequence_ = !recordKept_;
}

void DxfWriter::DxfVertex(Point point) {
  if (Silent()) return;
  BeginEntity("VERTEX", true);
  DxfPutLayer(currentLayer_);
  DxfPutColor(currentColor_);
  DxfPutReal(10, point.x * unitScale_);
  DxfPutReal(20, point.y * unitScale_);
}

void DxfWriter::DxfBulgeVertex(Point point, double arcParameter, bool counterClockwise) {
  if (Silent()) return;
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
  DxfPutReal(50, text.rotation * kDegreesPerRadian);
  DxfPutReal(51, text.obliqueAngle * kDegreesPerRadian);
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
  dropSequence_ = attributesFollow && !recordKept_;
}

void DxfWriter::DxfAttrib(std::string_view tag, std::string_view value) {
  if (Silent()) return;
  BeginEntity("ATTRIB", true);
  DxfPutReal(10, 0.0);
  DxfPutReal(20, attributeCount_ * kAttributeSpacing);
  DxfPutReal(40, kAttributeHeight);
  DxfPutString(2, tag);
  DxfPutString(1, value);
  DxfPutInt(72, 0);
  ++attributeCount_;
}

void DxfWriter::DxfEndInsert() {
  if (Silent() || !attributesFollow_) return;
  BeginEntity("SEQEND", true);
  dropSequence_ = false;
}

void DxfWriter::DxfBeginBlock(std::string_view blockName, bool hasAttributes) {
  if (Silent()) return;
  BeginEntity("BLOCK", false);
  DxfPutString(2, blockName);
  DxfPutString(8, "0");
  DxfPutInt(70, hasAttributes ? 66 : 64);
  DxfPutReal(10, 0.0);
  DxfPutReal(20, 0.0);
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
