#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "formats/loaded_document.h"
#include "shell/byte_reader.h"
#include "shell/byte_writer.h"

namespace kemx {

// Records and headers are mostly under 128 bytes: copied inline as two
// overlapping blocks of a fixed size, which beats a call to memcpy. The
// source never lies in the image being written.
template <size_t kBlock>
inline void CopyAsTwoBlocks(uint8_t* to, const uint8_t* from, size_t count) {
  std::memcpy(to, from, kBlock);
  std::memcpy(to + count - kBlock, from + count - kBlock, kBlock);
}

[[gnu::always_inline]] inline void CopyImageBytes(uint8_t* to, const uint8_t* from, size_t count) {
  if (count > 64) {
    if (count > 128) return static_cast<void>(std::memcpy(to, from, count));
    return CopyAsTwoBlocks<64>(to, from, count);
  }
  if (count > 16) {
    if (count > 32) return CopyAsTwoBlocks<32>(to, from, count);
    return CopyAsTwoBlocks<16>(to, from, count);
  }
  if (count >= 8) return CopyAsTwoBlocks<8>(to, from, count);
  for (size_t i = 0; i < count; ++i) to[i] = from[i];
}

// Appends to an image that may never pass kMaxImageSize (offsets use 28
// bits). The vector grows in zero-filled steps of at least `growthStep`
// bytes and is written with plain copies; Finish() cuts it to the bytes
// written. A copy may be worked
// on in a loop and assigned back: its fields then stay in registers, where a
// member would be read again after every byte written.
class CookieImageWriter {
 public:
  static constexpr size_t kDefaultGrowthStep = 256 * 1024;

  explicit CookieImageWriter(std::vector<uint8_t>& image, size_t growthStep = kDefaultGrowthStep)
      : image_(&image), data_(image.data()), room_(image.size()), size_(image.size()), growthStep_(growthStep) {}

  size_t Size() const { return size_; }
  bool Fits(size_t extra) const { return size_ <= kMaxImageSize && extra <= kMaxImageSize - size_; }
  // Inlined into the conversion loops: as a call it costs about a third of
  // the loading time of a large cookie file.
  [[gnu::always_inline]] void Append(ByteSpan bytes) { CopyImageBytes(Reserve(bytes.size()), bytes.data(), bytes.size()); }
  void Append(std::string_view text) { Append(ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size())); }
  void Byte(uint8_t value) { *Reserve(1) = value; }
  void U16Be(uint16_t value) { StoreUnsignedBe(Reserve(2), value, 2); }
  void U32Be(uint32_t value) { StoreUnsignedBe(Reserve(4), value, 4); }
  void Truncate(size_t size) { size_ = size; }
  void Finish() { image_->resize(size_); }

 private:
  uint8_t* Reserve(size_t count) {
    if (count > room_ - size_) Grow(count);
    uint8_t* at = data_ + size_;
    size_ += count;
    return at;
  }
  void Grow(size_t count) {
    image_->resize(size_ + std::max(count, growthStep_));
    data_ = image_->data();
    room_ = image_->size();
  }

  std::vector<uint8_t>* image_;
  uint8_t* data_;
  size_t room_;  // the vector's size: zero-filled bytes the writer may use
  size_t size_;
  size_t growthStep_;
};

}  // namespace kemx
