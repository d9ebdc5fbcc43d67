#pragma once
// Whether a text holds any of a few bytes, eight bytes at a time: an export
// asks it of every cell, a history paste of every title and URL.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kemx {

// The high bit of each byte of `word` that is `byte` set (and maybe of a
// byte above one that is: only whether any is set counts here).
inline uint64_t BytesEqualTo(uint64_t word, uint8_t byte) {
  constexpr uint64_t kOnes = 0x0101010101010101;
  const uint64_t zeroWhereEqual = word ^ (kOnes * byte);
  return (zeroWhereEqual - kOnes) & ~zeroWhereEqual & (kOnes << 7);
}

template <char... Bytes>
bool HoldsAnyOf(std::string_view text) {
  size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    // One test of all the bytes' marks: no branch per byte looked for.
    if ((BytesEqualTo(word, static_cast<uint8_t>(Bytes)) | ...)) return true;
  }
  for (; at < text.size(); ++at)
    if (((text[at] == Bytes) || ...)) return true;
  return false;
}

}  // namespace kemx
