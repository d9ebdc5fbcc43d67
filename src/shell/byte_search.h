#pragma once
// The first of a few bytes in a text, how often a byte occurs, and whether a text is ASCII, sixteen
// bytes at a time where the processor has SSE2 and eight at a time
// otherwise: the checks and indexes of history lines and the exports' cells
// ask it of every byte they read.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kemx {

// The high bit of each byte of `word` that is `byte` set, and no other bit:
// exact for every byte (no borrow runs into the next one), so all the marks
// of a word can be walked.
inline uint64_t BytesEqualTo(uint64_t word, uint8_t byte) {
  constexpr uint64_t kLow = 0x7F7F7F7F7F7F7F7F;
  const uint64_t differing = word ^ (0x0101010101010101 * byte);
  return ~(((differing & kLow) + kLow) | differing | kLow);
}

// The offset of the first byte of [begin, end) of `data` that is one of
// `Bytes`, or `end`. Nothing outside the range is read.
template <uint8_t... Bytes>
size_t FindAnyOf(const uint8_t* data, size_t begin, size_t end) {
  size_t at = begin;
#if defined(__SSE2__)
  for (; end - at >= 16; at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
    const __m128i equal = (_mm_cmpeq_epi8(block, _mm_set1_epi8(static_cast<char>(Bytes))) | ...);
    if (const int mask = _mm_movemask_epi8(equal)) return at + static_cast<size_t>(std::countr_zero(unsigned(mask)));
  }
#endif
  for (; end - at >= 8; at += 8) {
    uint64_t word;
    std::memcpy(&word, data + at, 8);
    // One test of all the bytes' marks: no branch per byte looked for.
    if (const uint64_t marks = (BytesEqualTo(word, Bytes) | ...)) {
      if constexpr (std::endian::native == std::endian::little) return at + (std::countr_zero(marks) >> 3);
      break;  // the bytes below are looked at one by one
    }
  }
  for (; at < end; ++at)
    if (((data[at] == Bytes) || ...)) return at;
  return end;
}

// How many bytes of [begin, end) of `data` are `Byte`.
template <uint8_t Byte>
size_t CountOf(const uint8_t* data, size_t begin, size_t end) {
  size_t count = 0;
  size_t at = begin;
#if defined(__SSE2__)
  // Each byte lane counts its matches up to 255 times, then the lanes are summed.
  const __m128i wanted = _mm_set1_epi8(static_cast<char>(Byte));
  while (end - at >= 16) {
    __m128i lanes = _mm_setzero_si128();
    for (size_t steps = std::min<size_t>((end - at) / 16, 255); steps > 0; --steps, at += 16)
      lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at)), wanted));
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    count += static_cast<size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
  }
#endif
  for (; end - at >= 8; at += 8) {
    uint64_t word;
    std::memcpy(&word, data + at, 8);
    // The marks as ones in each byte, summed into the top byte by one multiplication.
    count += static_cast<size_t>(((BytesEqualTo(word, Byte) >> 7) * 0x0101010101010101) >> 56);
  }
  for (; at < end; ++at) count += data[at] == Byte;
  return count;
}

// Whether no byte of `text` has its high bit set.
inline bool IsAscii(std::string_view text) {
  const auto* data = reinterpret_cast<const uint8_t*>(text.data());
  size_t at = 0;
#if defined(__SSE2__)
  for (; text.size() - at >= 16; at += 16)
    if (_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at))) != 0) return false;
#endif
  for (; text.size() - at >= 8; at += 8) {
    uint64_t word;
    std::memcpy(&word, data + at, 8);
    if (word & 0x8080808080808080) return false;
  }
  for (; at < text.size(); ++at)
    if (data[at] & 0x80) return false;
  return true;
}

template <char... Bytes>
bool HoldsAnyOf(std::string_view text) {
  const auto* data = reinterpret_cast<const uint8_t*>(text.data());
  return FindAnyOf<static_cast<uint8_t>(Bytes)...>(data, 0, text.size()) != text.size();
}

}  // namespace kemx
