#include "docs/cookie_expiry_group.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "docs/cookie_layout.h"
#include "docs/tagged_record.h"

namespace kemx {
namespace {

inline constexpr size_t kTimeSize = 4;

// Offset in the cookie record of the data of its expiry field; only a field
// that holds a whole time counts, so a patch never spills into the next
// field. The walk steps over one-byte flags and stops at an item that does
// not fit.
std::optional<size_t> ExpiryData(ByteSpan cookie) {
  const std::optional<uint16_t> length = ReadU16Be(cookie, 1);
  if (!length || !InBounds(cookie, 0, 3u + *length)) return std::nullopt;
  const size_t end = 3u + *length;
  size_t position = 3;
  while (position < end) {
    const uint8_t tag = cookie[position];
    if (IsOneByteTag(tag)) {
      ++position;
      continue;
    }
    if (end - position < 3) return std::nullopt;
    const size_t fieldLength = size_t{cookie[position + 1]} << 8 | cookie[position + 2];
    if (fieldLength > end - position - 3) return std::nullopt;
    if (tag == kCookieExpiryTag) {
      if (fieldLength < kTimeSize) return std::nullopt;
      return position + 3;
    }
    position += 3 + fieldLength;
  }
  return std::nullopt;
}

void CopyTime(std::vector<uint8_t>& image, size_t from, size_t to) {
  std::memcpy(image.data() + to, image.data() + from, kTimeSize);
}

}  // namespace

void CookieExpiryGroup::Apply(std::vector<uint8_t>& image, size_t cookieOffset, ByteSpan cookie) {
  const std::optional<size_t> data = ExpiryData(cookie);
  if (!data || count_ == kCapacity) return;
  const size_t expiry = cookieOffset + *data;
  const ByteSpan time = cookie.subspan(*data, kTimeSize);
  const bool zero = std::all_of(time.begin(), time.end(), [](uint8_t b) { return b == 0; });
  if (count_ == 0) {
    entries_[0] = expiry;
    count_ = 1;
    firstNonZero_ = !zero;
    return;
  }
  if (firstNonZero_) {
    if (zero)
      CopyTime(image, entries_[0], expiry);
    else
      entries_[0] = expiry;
    return;
  }
  if (zero) {
    entries_[count_++] = expiry;
    return;
  }
  for (size_t i = 0; i < count_; ++i) CopyTime(image, expiry, entries_[i]);
  entries_[0] = expiry;
  count_ = 1;
  firstNonZero_ = true;
}

}  // namespace kemx
