#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "docs/loaded_document.h"
#include "shell/byte_reader.h"

namespace kemx {

// Appends to an image that may never pass kMaxImageSize (offsets use 28
// bits). The vector grows in large zero-filled steps and is written with
// plain copies; Finish() cuts it to the bytes written.
class CookieImageWriter {
 public:
  explicit CookieImageWriter(std::vector<uint8_t>& image) : image_(image), size_(image.size()) {}

  size_t Size() const { return size_; }
  bool Fits(size_t extra) const { return size_ <= kMaxImageSize && extra <= kMaxImageSize - size_; }
  void Append(ByteSpan bytes) {
    if (!bytes.empty()) std::memcpy(Reserve(bytes.size()), bytes.data(), bytes.size());
  }
  void Append(std::string_view text) { Append(ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size())); }
  void Byte(uint8_t value) { *Reserve(1) = value; }
  void U16Be(uint16_t value) {
    Byte(static_cast<uint8_t>(value >> 8));
    Byte(static_cast<uint8_t>(value & 0xFF));
  }
  void U32Be(uint32_t value) {
    U16Be(static_cast<uint16_t>(value >> 16));
    U16Be(static_cast<uint16_t>(value & 0xFFFF));
  }
  void Truncate(size_t size) { size_ = size; }
  void Finish() { image_.resize(size_); }

 private:
  static constexpr size_t kGrowthStep = 256 * 1024;

  uint8_t* Reserve(size_t count) {
    if (count > image_.size() - size_) image_.resize(size_ + std::max(count, kGrowthStep));
    uint8_t* at = image_.data() + size_;
    size_ += count;
    return at;
  }

  std::vector<uint8_t>& image_;
  size_t size_;
};

}  // namespace kemx
