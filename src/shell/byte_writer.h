#pragma once
// The writer twin of ByteReader: builds records for the savers and for tests.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kemx {

// The one big-endian encoding of the writers: `length` bytes (1 to 8) of
// `value` at `at`, which has room for them.
inline void StoreUnsignedBe(uint8_t* at, uint64_t value, size_t length) {
  for (size_t i = length; i-- > 0; value >>= 8) at[i] = static_cast<uint8_t>(value);
}

class ByteWriter {
 public:
  explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

  size_t Size() const { return out_.size(); }
  ByteWriter& U8(uint8_t value) {
    out_.push_back(value);
    return *this;
  }
  ByteWriter& U16Be(uint16_t value) { return UnsignedBe(value, 2); }
  ByteWriter& U16Le(uint16_t value) { return U8(value & 0xFF).U8(value >> 8); }
  ByteWriter& U32Be(uint32_t value) { return UnsignedBe(value, 4); }
  ByteWriter& U32Le(uint32_t value) { return U16Le(value & 0xFFFF).U16Le(value >> 16); }
  ByteWriter& U64Le(uint64_t value) { return U32Le(value & 0xFFFFFFFF).U32Le(value >> 32); }
  ByteWriter& Bytes(std::span<const uint8_t> bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  ByteWriter& Text(std::string_view text) {
    out_.insert(out_.end(), text.begin(), text.end());
    return *this;
  }
 private:
  ByteWriter& UnsignedBe(uint64_t value, size_t length) {
    out_.resize(out_.size() + length);
    StoreUnsignedBe(out_.data() + out_.size() - length, value, length);
    return *this;
  }

  std::vector<uint8_t>& out_;
};

}  // namespace kemx
