#pragma once
// Among the cookies read since the last domain or path header, a cookie with
// a zero expiry takes the expiry of the nearest earlier cookie with a
// non-zero one; zero-expiry cookies before the first non-zero one take the
// first non-zero expiry that follows. Expiries are whole values of 1 to 8
// bytes: a value is zero when all its bytes are, and a copy is written in the
// width of the field it goes to.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "formats/cookies/cookie_layout.h"
#include "formats/tagged_record.h"
#include "shell/byte_reader.h"
#include "shell/byte_writer.h"

namespace kemx {

// Where a cookie's expiry value lies in the cookie record, and its width.
struct CookieExpiryField {
  size_t offset = 0;
  size_t width = 0;
};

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
  [[gnu::always_inline]] void Apply(std::span<uint8_t> image, size_t cookieOffset, ByteSpan cookie) {
    if (count_ == kCapacity) return;
    const std::optional<CookieExpiryField> field = FindExpiry(cookie);
    if (!field) return;
    const CookieExpiryField expiry{cookieOffset + field->offset, field->width};
    const bool zero = IsZeroValue(cookie.subspan(field->offset, field->width));
    if (count_ == 0) {
      entries_[0] = expiry;
      count_ = 1;
      firstNonZero_ = !zero;
    } else if (firstNonZero_) {
      if (zero)
        CopyTime(image, entries_[0], expiry);
      else
        entries_[0] = expiry;
    } else if (zero) {
      entries_[count_++] = expiry;
    } else {
      for (size_t i = 0; i < count_; ++i) CopyTime(image, expiry, entries_[i]);
      entries_[0] = expiry;
      count_ = 1;
      firstNonZero_ = true;
    }
  }

  // The cookie record's expiry field, when it holds a whole value of 1 to 8
  // bytes inside the record, so a copy never spills into the next field. The
  // walk steps over one-byte flags and stops at an item that does not fit:
  // one running past the end leaves the loop, so only the expiry field's own
  // length needs a check.
  static std::optional<CookieExpiryField> FindExpiry(ByteSpan cookie) {
    const size_t end = cookie.size();
    size_t position = 3;
    while (position < end) {
      const uint8_t tag = cookie[position];
      if (IsOneByteTag(tag)) {
        ++position;
        continue;
      }
      const std::optional<TaggedItemHead> head = ReadTaggedItemHead(cookie, position);
      if (!head) return std::nullopt;
      const size_t fieldLength = head->length;
      if (tag == kCookieExpiryTag) {
        if (fieldLength == 0 || fieldLength > kMaxTimeWidth || fieldLength > end - position - 3) return std::nullopt;
        return CookieExpiryField{position + 3, fieldLength};
      }
      position += 3 + fieldLength;
    }
    return std::nullopt;
  }

 private:
  static constexpr size_t kCapacity = 32;
  static constexpr size_t kMaxTimeWidth = 8;

  // Tested for every cookie: the widths files use, 4 and 8 bytes, as one
  // load each rather than a byte at a time.
  static bool IsZeroValue(ByteSpan value) {
    if (value.size() == 8) return LoadRaw<uint64_t>(value.data()) == 0;
    if (value.size() == 4) return LoadRaw<uint32_t>(value.data()) == 0;
    return std::all_of(value.begin(), value.end(), [](uint8_t byte) { return byte == 0; });
  }
  template <typename T>
  static T LoadRaw(const uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }

  // A value wider than the target field takes the largest one it holds.
  static void CopyTime(std::span<uint8_t> image, const CookieExpiryField& from, const CookieExpiryField& to) {
    const uint64_t value = ReadUnsignedBe(image, from.offset, from.width).value_or(0);
    const uint64_t largest = to.width == kMaxTimeWidth ? UINT64_MAX : (uint64_t{1} << (8 * to.width)) - 1;
    StoreUnsignedBe(image.subspan(to.offset, to.width).data(), std::min(value, largest), to.width);
  }

  std::array<CookieExpiryField, kCapacity> entries_{};  // in the image; entry 0 is the first
  size_t count_ = 0;
  bool firstNonZero_ = false;
};

}  // namespace kemx
