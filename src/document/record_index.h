#pragma once
// The per-window index of record offsets with selection bits, and SortKey.
#include <cstdint>
#include <vector>

#include "shell/doc_kind.h"

namespace kemx {

inline constexpr uint32_t OffsetMask = 0x0FFFFFFF;
inline constexpr uint32_t SelectedBit = 0x10000000;
inline constexpr uint32_t FocusMarkBit = 0x20000000;

// recordCount entries, one per row in row order, then the end entry (the
// offset just past the last record).
using RecordIndex = std::vector<uint32_t>;

// 16-bit row order: bits 12-15 kind + 1, bit 11 descending, bits 0-7 the
// 1-based column (0 = file order).
using SortKey = uint16_t;
inline constexpr SortKey kDescendingBit = 0x800;

inline constexpr SortKey FileOrderKeyOf(DocKind kind) {
  return static_cast<SortKey>((static_cast<int>(kind) + 1) << 12);
}
inline constexpr int SortColumnOf(SortKey key) { return key & 0xFF; }
inline constexpr bool IsDescending(SortKey key) { return (key & kDescendingBit) != 0; }

}  // namespace kemx
