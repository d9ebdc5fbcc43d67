#pragma once
// Bounds-checked reading of file, clipboard and image bytes. Every read says
// its byte order and fails (nullopt) instead of reading past the end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace kemx {

using ByteSpan = std::span<const uint8_t>;

// Random access: offset and size checks written so that they cannot overflow.
inline bool InBounds(ByteSpan data, size_t offset, size_t count) {
  return offset <= data.size() && count <= data.size() - offset;
}
inline std::optional<uint8_t> ReadU8(ByteSpan data, size_t offset) {
  if (!InBounds(data, offset, 1)) return std::nullopt;
  return data[offset];
}
// An unsigned big-endian integer of `length` bytes (1 to 8); nothing for
// any other length, so a field of an unexpected size is never half read.
inline std::optional<uint64_t> ReadUnsignedBe(ByteSpan data, size_t offset, size_t length) {
  if (length == 0 || length > 8 || !InBounds(data, offset, length)) return std::nullopt;
  uint64_t value = 0;
  for (size_t i = 0; i < length; ++i) value = value << 8 | data[offset + i];
  return value;
}
inline std::optional<uint16_t> ReadU16Be(ByteSpan data, size_t offset) {
  const std::optional<uint64_t> value = ReadUnsignedBe(data, offset, 2);
  if (!value) return std::nullopt;
  return static_cast<uint16_t>(*value);
}
inline std::optional<uint16_t> ReadU16Le(ByteSpan data, size_t offset) {
  if (!InBounds(data, offset, 2)) return std::nullopt;
  return static_cast<uint16_t>(data[offset + 1] << 8 | data[offset]);
}
inline std::optional<uint32_t> ReadU32Be(ByteSpan data, size_t offset) {
  const std::optional<uint64_t> value = ReadUnsignedBe(data, offset, 4);
  if (!value) return std::nullopt;
  return static_cast<uint32_t>(*value);
}
inline std::optional<uint32_t> ReadU32Le(ByteSpan data, size_t offset) {
  if (!InBounds(data, offset, 4)) return std::nullopt;
  return static_cast<uint32_t>(data[offset + 3]) << 24 | static_cast<uint32_t>(data[offset + 2]) << 16 |
         static_cast<uint32_t>(data[offset + 1]) << 8 | static_cast<uint32_t>(data[offset]);
}
inline std::optional<uint64_t> ReadU64Le(ByteSpan data, size_t offset) {
  const std::optional<uint32_t> low = ReadU32Le(data, offset);
  const std::optional<uint32_t> high = ReadU32Le(data, offset + 4);
  if (!low || !high) return std::nullopt;
  return static_cast<uint64_t>(*high) << 32 | *low;
}
inline std::optional<ByteSpan> ReadBytes(ByteSpan data, size_t offset, size_t count) {
  if (!InBounds(data, offset, count)) return std::nullopt;
  return data.subspan(offset, count);
}

// Sequential reading with a cursor.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan data, size_t offset = 0) : data_(data), offset_(offset) {}

  size_t Offset() const { return offset_; }
  size_t Remaining() const { return offset_ <= data_.size() ? data_.size() - offset_ : 0; }
  bool AtEnd() const { return Remaining() == 0; }

  std::optional<uint8_t> U8() { return Advance(ReadU8(data_, offset_), 1); }
  std::optional<uint16_t> U16Be() { return Advance(ReadU16Be(data_, offset_), 2); }
  std::optional<uint16_t> U16Le() { return Advance(ReadU16Le(data_, offset_), 2); }
  std::optional<uint32_t> U32Be() { return Advance(ReadU32Be(data_, offset_), 4); }
  std::optional<uint32_t> U32Le() { return Advance(ReadU32Le(data_, offset_), 4); }
  std::optional<uint64_t> U64Le() { return Advance(ReadU64Le(data_, offset_), 8); }
  std::optional<ByteSpan> Bytes(size_t count) { return Advance(ReadBytes(data_, offset_, count), count); }
  bool Skip(size_t count) {
    if (count > Remaining()) return false;
    offset_ += count;
    return true;
  }

 private:
  template <typename T>
  std::optional<T> Advance(std::optional<T> value, size_t count) {
    if (value) offset_ += count;
    return value;
  }

  ByteSpan data_;
  size_t offset_;
};

}  // namespace kemx
