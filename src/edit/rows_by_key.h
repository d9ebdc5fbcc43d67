#pragma once
// Rows of a document by a byte-string key that lives in the document itself.
// The image may grow (and move) while the table is in use, so the table keeps
// only hashes and rows, and asks for a row's key when two hashes meet.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/byte_reader.h"

namespace kemx {

class RowsByKey {
 public:
  explicit RowsByKey(size_t expectedRows);

  static uint32_t Hash(ByteSpan key);

  // The row added first under `key`; `keyOf(row)` gives the key of a row.
  template <typename KeyOf>
  std::optional<uint32_t> Find(ByteSpan key, uint32_t hash, KeyOf keyOf) const {
    for (size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
      const Slot& entry = slots_[slot];
      if (entry.row == kEmpty) return std::nullopt;
      if (entry.hash != hash) continue;
      const ByteSpan held = keyOf(entry.row);
      if (held.size() == key.size() && std::equal(held.begin(), held.end(), key.begin())) return entry.row;
    }
  }

  // Adds a row under a key that Find did not find.
  void Add(uint32_t hash, uint32_t row);

  // Asks for the slot of a hash ahead of its Find or Add: the table is too
  // large for the cache, and a look-up otherwise waits for memory.
  void Prefetch(uint32_t hash) const {
#if defined(__has_builtin)
#if __has_builtin(__builtin_prefetch)
    __builtin_prefetch(&slots_[hash & mask_]);
#endif
#endif
  }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;
  struct Slot {
    uint32_t hash = 0;
    uint32_t row = kEmpty;
  };

  void Place(Slot entry);

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t used_ = 0;
};

}  // namespace kemx
