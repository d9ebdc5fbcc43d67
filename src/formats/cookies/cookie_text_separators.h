#pragma once
// The tabs and line ends (line feed, carriage return) of a cookies.txt in
// order: one pass over the text finds every field and line, sixteen bytes at
// a time with SSE2 (eight elsewhere), where a search per field started over
// for each of them.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "shell/byte_search.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kemx {

class CookieTextSeparators {
 public:
  CookieTextSeparators(std::string_view text, size_t from) : text_(text), blockStart_(from), marks_(MarksAt(from)) {}

  // The next separator's position; the text's size once none is left.
  [[gnu::always_inline]] size_t Next() {
    while (marks_ == 0) {
      if (text_.size() - blockStart_ <= kBlock) return text_.size();
      blockStart_ += kBlock;
      marks_ = MarksAt(blockStart_);
    }
    const size_t at = blockStart_ + static_cast<size_t>(std::countr_zero(marks_)) / kBitsPerByte;
    marks_ &= marks_ - 1;
    return at;
  }

 private:
#if defined(__SSE2__)
  using Marks = uint32_t;  // one bit per byte
  static constexpr size_t kBlock = 16;
  static constexpr int kBitsPerByte = 1;

  static Marks MarksOf(const char* block) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
    const __m128i separators = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')),
                                                         _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                                            _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
    return static_cast<Marks>(_mm_movemask_epi8(separators));
  }
#else
  using Marks = uint64_t;  // the high bit of each byte, the first byte lowest
  static constexpr size_t kBlock = 8;
  static constexpr int kBitsPerByte = 8;

  static Marks MarksOf(const char* block) {
    uint64_t word;
    std::memcpy(&word, block, kBlock);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return BytesEqualTo(word, '\t') | BytesEqualTo(word, '\n') | BytesEqualTo(word, '\r');
  }
#endif

  // The marks of the block from `start`; a block at the end is read from a
  // copy padded with zero bytes, which are no separators.
  Marks MarksAt(size_t start) const {
    if (start >= text_.size()) return 0;
    if (text_.size() - start >= kBlock) return MarksOf(text_.data() + start);
    char padded[kBlock] = {};
    std::memcpy(padded, text_.data() + start, text_.size() - start);
    return MarksOf(padded);
  }

  std::string_view text_;
  size_t blockStart_;
  Marks marks_;  // the separators of the block not yet returned
};

}  // namespace kemx
