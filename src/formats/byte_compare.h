#pragma once
// One ordering for whole byte strings (zero bytes included): bytes compare as
// unsigned values, a proper prefix sorts first. Used wherever location texts
// and cookie names are ordered, so every such ordering agrees.
#include <algorithm>
#include <cstddef>
#include <string_view>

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

}  // namespace kemx
