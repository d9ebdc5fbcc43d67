#pragma once
// The orderings of whole byte strings (zero bytes included): bytes compare as
// unsigned values, a proper prefix sorts first. Location texts are ordered
// by the case-folded one wherever they are (import, paste), so those agree.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "shell/ascii_case.h"

namespace kemx {

// Negative when a sorts before b, zero when equal, positive otherwise.
inline int CompareBytes(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// The order of cookie locations (imported, pasted): ASCII letters compare as
// lower case, texts that are equal so compare by their bytes. Equal only when
// the bytes are.
inline int CompareTextsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
    const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return CompareBytes(a, b);
}

}  // namespace kemx
