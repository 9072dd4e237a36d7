// Little-endian (and, for VEK files, big-endian) field access over fixed byte
// buffers.
//
// Every on-file record is handled as a span of bytes and its fields are read
// and written at named offsets with these helpers; no struct is ever laid over
// file bytes. An offset outside the span is a programming error and stops the
// program at once instead of touching foreign memory.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace kw {

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

inline void CheckField(std::size_t spanSize, std::size_t offset, std::size_t width) {
  if (offset > spanSize || width > spanSize - offset) std::abort();
}

// On a little-endian machine a field is the value's own bytes: one copy
// instead of a loop over them.
inline constexpr bool kLittleEndianHost = std::endian::native == std::endian::little;

inline std::uint16_t GetU16(ConstBytes bytes, std::size_t offset) {
  CheckField(bytes.size(), offset, 2);
  if constexpr (kLittleEndianHost) {
    std::uint16_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  }
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

inline std::int16_t GetI16(ConstBytes bytes, std::size_t offset) {
  return static_cast<std::int16_t>(GetU16(bytes, offset));
}

inline std::uint32_t GetU32(ConstBytes bytes, std::size_t offset) {
  CheckField(bytes.size(), offset, 4);
  if constexpr (kLittleEndianHost) {
    std::uint32_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  }
  return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) | (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

inline double GetF64(ConstBytes bytes, std::size_t offset) {
  CheckField(bytes.size(), offset, 8);
  if constexpr (kLittleEndianHost) {
    double value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  }
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
  return std::bit_cast<double>(bits);
}

inline void SetU16(Bytes bytes, std::size_t offset, std::uint16_t value) {
  CheckField(bytes.size(), offset, 2);
  if constexpr (kLittleEndianHost) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return;
  }
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void SetI16(Bytes bytes, std::size_t offset, std::int16_t value) {
  SetU16(bytes, offset, static_cast<std::uint16_t>(value));
}

inline void SetU32(Bytes bytes, std::size_t offset, std::uint32_t value) {
  CheckField(bytes.size(), offset, 4);
  if constexpr (kLittleEndianHost) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return;
  }
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void SetF64(Bytes bytes, std::size_t offset, double value) {
  CheckField(bytes.size(), offset, 8);
  if constexpr (kLittleEndianHost) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return;
  }
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < 8; ++i) bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// Big-endian fields, most significant byte first: the VEK vector files.
inline std::uint16_t GetBE16(ConstBytes bytes, std::size_t offset) {
  CheckField(bytes.size(), offset, 2);
  return static_cast<std::uint16_t>((bytes[offset] << 8) | bytes[offset + 1]);
}

inline std::uint32_t GetBE32(ConstBytes bytes, std::size_t offset) {
  CheckField(bytes.size(), offset, 4);
  return (static_cast<std::uint32_t>(bytes[offset]) << 24) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 16) |
         (static_cast<std::uint32_t>(bytes[offset + 2]) << 8) | static_cast<std::uint32_t>(bytes[offset + 3]);
}

inline void SetBE16(Bytes bytes, std::size_t offset, std::uint16_t value) {
  CheckField(bytes.size(), offset, 2);
  bytes[offset] = static_cast<std::uint8_t>(value >> 8);
  bytes[offset + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

inline void SetBE32(Bytes bytes, std::size_t offset, std::uint32_t value) {
  CheckField(bytes.size(), offset, 4);
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Copies `width` bytes from `from` at `fromOffset` to `to` at `toOffset`.
inline void CopyField(ConstBytes from, std::size_t fromOffset, Bytes to, std::size_t toOffset, std::size_t width) {
  CheckField(from.size(), fromOffset, width);
  CheckField(to.size(), toOffset, width);
  for (std::size_t i = 0; i < width; ++i) to[toOffset + i] = from[fromOffset + i];
}

// A zero-terminated text in a fixed field: the bytes up to the first zero, at
// most width - 1 of them (the last byte of a field is always treated as zero).
inline std::string GetText(ConstBytes bytes, std::size_t offset, std::size_t width) {
  CheckField(bytes.size(), offset, width);
  std::string text;
  for (std::size_t i = 0; i + 1 < width && bytes[offset + i] != 0; ++i) text.push_back(static_cast<char>(bytes[offset + i]));
  return text;
}

// The same text as GetText, seen in place: no copy is made.
inline std::string_view TextIn(ConstBytes bytes, std::size_t offset, std::size_t width) {
  CheckField(bytes.size(), offset, width);
  std::size_t length = 0;
  while (length + 1 < width && bytes[offset + length] != 0) ++length;
  return std::string_view(reinterpret_cast<const char*>(bytes.data() + offset), length);
}

// Writes a text into a fixed field, cut to width - 1 bytes, and zero-fills the
// rest of the field.
inline void SetText(Bytes bytes, std::size_t offset, std::size_t width, std::string_view text) {
  CheckField(bytes.size(), offset, width);
  std::size_t i = 0;
  for (; i + 1 < width && i < text.size(); ++i) bytes[offset + i] = static_cast<std::uint8_t>(text[i]);
  for (; i < width; ++i) bytes[offset + i] = 0;
}

}  // namespace kw
