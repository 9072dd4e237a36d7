#include "CONVERT/DXFK3G/dxf_reader.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kw::dxfk3g {

namespace {

constexpr std::int16_t kCommentGroup = 999;
constexpr std::int16_t kNameGroup = 2;

}  // namespace

DxfReader::DxfReader(BinaryFile& source, StickyStatus& status, LinePulse pulse, std::size_t bufferCapacity)
    : lines_(source, bufferCapacity), status_(status), pulse_(std::move(pulse)) {}

std::int32_t DxfReader::UnitCount() const {
  return static_cast<std::int32_t>(std::min<std::int64_t>(lineCount_, std::numeric_limits<std::int32_t>::max()));
}

bool DxfReader::LineFailed(LineResult result) {
  switch (result) {
    case LineResult::Line:
      ++lineCount_;
      return true;
    case LineResult::TooLong:
      // The line is counted: the failure names it.
      ++lineCount_;
      status_.Set(DxfStatus::FaultyLine);
      return false;
    case LineResult::EndOfFile:
      status_.Set(DxfStatus::FaultyLine);
      return false;
    case LineResult::ReadError:
      status_.Set(DxfStatus::ReadError);
      return false;
  }
  return false;
}

void DxfReader::ReadPair() {
  while (!status_.IsSet()) {
    if (pulse_ && lineCount_ % 32 == 0) pulse_(UnitCount());
    std::string_view groupLine;
    if (!ReadLine(groupLine)) return;
    // The group line lies in the buffer only until the value line is read:
    // it is parsed now, and a fault in it counts once both lines are in.
    std::int16_t code = 0;
    const bool isNumber = ParseGroupCode(groupLine, code);
    if (!ReadLine(groupValue_)) return;
    if (!isNumber) {
      status_.Set(DxfStatus::FaultyLine);
      return;
    }
    groupCode_ = code;
    if (groupCode_ != kCommentGroup) return;
  }
}

void DxfReader::LookUpKeyword() { keyword_ = dxfk3g::LookUpKeyword(groupValue_); }

Keyword DxfReader::FindSection() {
  while (!status_.IsSet()) {
    ReadPair();
    if (status_.IsSet() || groupCode_ != 0) continue;
    LookUpKeyword();
    if (keyword_ == Keyword::Eof) return Keyword::Eof;
    if (keyword_ != Keyword::Section) continue;
    // The pair after SECTION names the section; any other pair is passed
    // over like the rest.
    ReadPair();
    LookUpKeyword();
    if (!status_.IsSet() && groupCode_ == kNameGroup) return keyword_;
  }
  return Keyword::None;
}

void DxfReader::SkipItem() {
  do {
    ReadPair();
  } while (!status_.IsSet() && groupCode_ != 0);
  LookUpKeyword();
}

}  // namespace kw::dxfk3g
