#include "formats/vek_file.h"

#include <optional>

namespace kw::vek {

namespace {

// How much of a record's values a function reads.
enum class DataShape {
  Fixed,      // a fixed number of value bytes from offset 28
  PointList,  // whole points from P28 to the end of the record, at least one
  Path,       // P28, then the tagged sub-lists checked by the path reader
};

struct FunctionData {
  DataShape shape;
  std::size_t valueBytes;  // Fixed: the bytes read from offset 28; else the least
};

// A fixed number of points, followed by `values` single values.
constexpr FunctionData Points(std::size_t count, std::size_t values = 0) {
  return {DataShape::Fixed, count * record::kPointSize + values * record::kValueSize};
}

// The data of every accepted function; nothing for the others.
std::optional<FunctionData> DataOf(std::uint8_t function) {
  if (function >= 203 && function <= 211) return FunctionData{DataShape::PointList, record::kPointSize};
  if (function >= 109 && function <= 117) return Points(2);  // lines, lines with arrowheads
  if (function >= 118 && function <= 120) return Points(4);  // arcs with arrowheads
  switch (function) {
    case 50: return Points(1);
    case 51:
    case 61:
    case 67:
    case 126:
    case 127:
    case 128:
    case 132:
    case 133:
    case 135: return Points(2);
    case 52: return FunctionData{DataShape::PointList, record::kPointSize};
    case 53:
    case 64:
    case 66:
    case 70: return Points(3);
    case 54:
    case 55:
    case 56:
    case 59:
    case 60:
    case 62:
    case 63:
    case 68:
    case 69:
    case 129:
    case 130:
    case 134:
    case 136: return Points(4);
    case 57: return Points(4, 1);  // the corner count at offset 60
    case 58: return Points(2, 1);  // the corner count at offset 44
    case 65:
    case 71: return Points(5);
    case 215: return FunctionData{DataShape::Path, record::kPointSize};
    default: return std::nullopt;
  }
}

// True when the record holds every value its function reads. A point list
// must end with a whole point: half a point would be completed from bytes
// that are not the record's.
bool HoldsItsData(std::size_t length, const FunctionData& data) {
  if (length < record::kFirstValue + data.valueBytes) return false;
  if (data.shape == DataShape::PointList) return (length - record::kFirstValue) % record::kPointSize == 0;
  return true;
}

}  // namespace

bool IsAcceptedFunction(std::uint8_t functionNumber) { return DataOf(functionNumber).has_value(); }

bool ReadVekHeader(BinaryFile& file, VekHeader& header) {
  std::array<std::uint8_t, header::kFirstRecordOffset + 2> head{};
  const Bytes bytes(head);
  if (!file.ReadExact(bytes.first(header::kVersionMarkEnd))) return false;
  for (std::size_t i = 0; i < kVersionMark.size(); ++i)
    if (bytes[header::kVersionMark + i] != static_cast<std::uint8_t>(kVersionMark[i])) return false;
  if (!file.ReadExact(bytes.subspan(header::kVersionMarkEnd, header::kUnusedSize))) return false;
  if (!file.Seek(header::kFirstRecordOffset)) return false;
  if (!file.ReadExact(bytes.subspan(header::kFirstRecordOffset, 2))) return false;
  header.firstRecordOffset = GetBE16(bytes, header::kFirstRecordOffset);
  return file.Seek(header.firstRecordOffset);
}

VekReadResult ReadVekRecord(BinaryFile& file, Bytes buffer, VekRecord& record) {
  const std::size_t capacity = buffer.size() < record::kBufferSize ? buffer.size() : record::kBufferSize;
  for (;;) {
    const std::optional<std::size_t> got = file.ReadSome(buffer.first(2));
    if (!got) return VekReadResult::Faulty;
    if (*got == 0) return VekReadResult::End;
    // One byte more is the start of a record that the file cuts short.
    if (*got < 2) return VekReadResult::Faulty;

    const std::size_t length = GetBE16(buffer, record::kLength);
    if (length < record::kFixedSize || length > capacity) return VekReadResult::Faulty;
    if (!file.ReadExact(buffer.subspan(2, length - 2))) return VekReadResult::Faulty;

    const std::uint8_t function = buffer[record::kFunctionNumber];
    const std::optional<FunctionData> data = DataOf(function);
    if (!data) continue;
    if (!HoldsItsData(length, *data)) return VekReadResult::Faulty;
    record = VekRecord(buffer.first(length));
    return VekReadResult::Record;
  }
}

}  // namespace kw::vek
