#pragma once
// Character boundaries in code page 932 text. A double-byte character is a
// lead byte (0x81-0x9F, 0xE0-0xFC) followed by a trail byte (0x40-0x7E,
// 0x80-0xFC); a lead byte without a valid trail byte (before CR, LF, the end
// or another control byte) counts as one byte, so line ends and the
// terminating zero are never swallowed. Carets, breaks and cuts only fall on
// these boundaries.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kemx {

inline bool IsShiftJisLeadByte(uint8_t byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }
inline bool IsShiftJisTrailByte(uint8_t byte) { return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC); }

// Length of the character that starts at `position` (a boundary): 2 or 1, 0 at the end.
inline size_t CharLengthAt(std::string_view text, size_t position) {
  if (position >= text.size()) return 0;
  const auto lead = static_cast<uint8_t>(text[position]);
  if (IsShiftJisLeadByte(lead) && position + 1 < text.size() &&
      IsShiftJisTrailByte(static_cast<uint8_t>(text[position + 1])))
    return 2;
  return 1;
}

// The longest prefix of `text` of at most `limit` bytes that ends on a boundary.
inline size_t BoundaryAtOrBefore(std::string_view text, size_t limit) {
  size_t position = 0;
  while (position < text.size()) {
    const size_t next = position + CharLengthAt(text, position);
    if (next > limit) break;
    position = next;
  }
  return position;
}

}  // namespace kemx
