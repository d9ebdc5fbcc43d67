#pragma once
// Among the cookies read since the last domain or path header, a cookie with
// a zero expiry takes the expiry of the nearest earlier cookie with a
// non-zero one; zero-expiry cookies before the first non-zero one take the
// first non-zero expiry that follows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/byte_reader.h"

namespace kemx {

class CookieExpiryGroup {
 public:
  void Clear() {
    count_ = 0;
    firstNonZero_ = false;
  }
  // Applies the rule to `cookie`, the record just copied to `image` at
  // `cookieOffset`; it is read where it came from, which is faster than
  // reading the bytes just written.
  void Apply(std::vector<uint8_t>& image, size_t cookieOffset, ByteSpan cookie);

 private:
  static constexpr size_t kCapacity = 32;

  std::array<size_t, kCapacity> entries_{};  // image offsets of 4-byte expiry data; entry 0 is the first
  size_t count_ = 0;
  bool firstNonZero_ = false;
};

}  // namespace kemx
