#pragma once
// Among the cookies read since the last domain or path header, a cookie with
// a zero expiry takes the expiry of the nearest earlier cookie with a
// non-zero one; zero-expiry cookies before the first non-zero one take the
// first non-zero expiry that follows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "formats/cookies/cookie_layout.h"
#include "formats/tagged_record.h"
#include "shell/byte_reader.h"

namespace kemx {

// Applied once per cookie of a large file, so it is defined here to be
// inlined into the conversion loop.
class CookieExpiryGroup {
 public:
  void Clear() {
    count_ = 0;
    firstNonZero_ = false;
  }

  // Applies the rule to `cookie`, exactly the record (head and fields) just
  // copied to `image` (the bytes written so far) at `cookieOffset`; it is
  // read where it came from, which is faster than reading the bytes just
  // written.
  void Apply(std::span<uint8_t> image, size_t cookieOffset, ByteSpan cookie) {
    if (count_ == kCapacity) return;
    const size_t data = ExpiryData(cookie);
    if (data == 0) return;
    const size_t expiry = cookieOffset + data;
    const uint64_t time = ReadUnsignedBe(cookie, data, kTimeSize).value_or(0);
    if (count_ == 0) {
      entries_[0] = expiry;
      count_ = 1;
      firstNonZero_ = time != 0;
    } else if (firstNonZero_) {
      if (time == 0)
        CopyTime(image, entries_[0], expiry);
      else
        entries_[0] = expiry;
    } else if (time == 0) {
      entries_[count_++] = expiry;
    } else {
      for (size_t i = 0; i < count_; ++i) CopyTime(image, expiry, entries_[i]);
      entries_[0] = expiry;
      count_ = 1;
      firstNonZero_ = true;
    }
  }

  // Offset in the cookie record of the data of its expiry field, or 0 when
  // there is none; only a field that holds a whole time counts, so a patch
  // never spills into the next field. The walk steps over one-byte flags and
  // stops at an item that does not fit: one running past the end leaves the
  // loop, so only the expiry field's own length needs a check.
  static size_t ExpiryData(ByteSpan cookie) {
    const size_t end = cookie.size();
    size_t position = 3;
    while (position < end) {
      const uint8_t tag = cookie[position];
      if (IsOneByteTag(tag)) {
        ++position;
        continue;
      }
      const std::optional<TaggedItemHead> head = ReadTaggedItemHead(cookie, position);
      if (!head) return 0;
      const size_t fieldLength = head->length;
      if (tag == kCookieExpiryTag)
        return fieldLength < kTimeSize || fieldLength > end - position - 3 ? 0 : position + 3;
      position += 3 + fieldLength;
    }
    return 0;
  }

 private:
  static constexpr size_t kCapacity = 32;
  static constexpr size_t kTimeSize = 4;

  static void CopyTime(std::span<uint8_t> image, size_t from, size_t to) {
    std::memcpy(image.subspan(to, kTimeSize).data(), image.subspan(from, kTimeSize).data(), kTimeSize);
  }

  std::array<size_t, kCapacity> entries_{};  // image offsets of 4-byte expiry data; entry 0 is the first
  size_t count_ = 0;
  bool firstNonZero_ = false;
};

}  // namespace kemx
