#pragma once
// The writer twin of ByteReader: builds records for the savers and for tests.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kemx {

class ByteWriter {
 public:
  explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

  size_t Size() const { return out_.size(); }
  ByteWriter& U8(uint8_t value) {
    out_.push_back(value);
    return *this;
  }
  ByteWriter& U16Be(uint16_t value) { return U8(value >> 8).U8(value & 0xFF); }
  ByteWriter& U16Le(uint16_t value) { return U8(value & 0xFF).U8(value >> 8); }
  ByteWriter& U32Be(uint32_t value) { return U16Be(value >> 16).U16Be(value & 0xFFFF); }
  ByteWriter& U32Le(uint32_t value) { return U16Le(value & 0xFFFF).U16Le(value >> 16); }
  ByteWriter& Bytes(std::span<const uint8_t> bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  ByteWriter& Text(std::string_view text) {
    out_.insert(out_.end(), text.begin(), text.end());
    return *this;
  }

 private:
  std::vector<uint8_t>& out_;
};

}  // namespace kemx
