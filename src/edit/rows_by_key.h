#pragma once
// Rows of a document by a byte-string key that lives in the document itself.
// The image may grow (and move) while the table is in use, so the table keeps
// only hashes and rows, and asks for a row's key when two hashes meet.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "shell/byte_reader.h"

namespace kemx {

class RowsByKey {
 public:
  explicit RowsByKey(size_t expectedRows);

  // Inline: it runs once for every held and every pasted key.
  static uint32_t Hash(ByteSpan key) {
    // Two lanes of eight bytes each, so that their multiplications overlap;
    // the last bytes are read once more, overlapping, in place of a byte loop.
    const uint8_t* bytes = key.data();
    const size_t size = key.size();
    uint64_t first = size * kOdd1;
    uint64_t second = kOdd2;
    if (size >= 16) {
      for (size_t at = 0; size - at > 16; at += 16) {
        first = Step(first, Load64(bytes + at));
        second = Step(second, Load64(bytes + at + 8));
      }
      first = Step(first, Load64(bytes + size - 16));
      second = Step(second, Load64(bytes + size - 8));
    } else if (size >= 8) {
      first = Step(first, Load64(bytes));
      second = Step(second, Load64(bytes + size - 8));
    } else if (size >= 4) {
      first = Step(first, Load32(bytes) | uint64_t{Load32(bytes + size - 4)} << 32);
    } else if (size > 0) {
      first = Step(first, bytes[0] | uint64_t{bytes[size / 2]} << 8 | uint64_t{bytes[size - 1]} << 16);
    }
    uint64_t hash = first ^ RotateLeft(second, 31);
    hash ^= hash >> 32;
    hash *= 0xD6E8FEB86659FD93ULL;
    return static_cast<uint32_t>(hash ^ (hash >> 32));
  }

  static constexpr uint32_t kNotFound = UINT32_MAX;

  // The row added first under `key`; `keyOf(row)` gives the key of a row.
  template <typename KeyOf>
  std::optional<uint32_t> Find(ByteSpan key, uint32_t hash, KeyOf keyOf) const {
    const uint32_t row = RowOf(key, hash, keyOf);
    if (row == kNotFound) return std::nullopt;
    return row;
  }

  // Find for hot loops: a plain number, kNotFound when the key is not there.
  template <typename KeyOf>
  uint32_t RowOf(ByteSpan key, uint32_t hash, KeyOf keyOf) const {
    for (size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
      const Slot& entry = slots_[slot];
      if (entry.row == kEmpty) return kNotFound;
      if (entry.hash == hash && Equal(keyOf(entry.row), key)) return entry.row;
    }
  }

  // RowOf, and when the key is not there, adds `row` under it.
  template <typename KeyOf>
  uint32_t RowOfOrAdd(ByteSpan key, uint32_t hash, uint32_t row, KeyOf keyOf) {
    if (NeedsGrowth()) Grow();
    for (size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
      Slot& entry = slots_[slot];
      if (entry.row == kEmpty) {
        entry = {hash, row};
        ++used_;
        return kNotFound;
      }
      if (entry.hash == hash && Equal(keyOf(entry.row), key)) return entry.row;
    }
  }

  // Adds a row under a key that Find did not find.
  void Add(uint32_t hash, uint32_t row);

  // Asks for the slot of a hash ahead of its look-up: the table is too
  // large for the cache, and a look-up otherwise waits for memory.
  void Prefetch(uint32_t hash) const {
#if defined(__has_builtin)
#if __has_builtin(__builtin_prefetch)
    __builtin_prefetch(&slots_[hash & mask_]);
#endif
#endif
  }

 private:
  static constexpr uint32_t kEmpty = kNotFound;
  static constexpr uint64_t kOdd1 = 0x9E3779B97F4A7C15ULL;
  static constexpr uint64_t kOdd2 = 0xC2B2AE3D27D4EB4FULL;
  struct Slot {
    uint32_t hash = 0;
    uint32_t row = kEmpty;
  };

  static bool Equal(ByteSpan held, ByteSpan key) {
    return held.size() == key.size() && std::equal(held.begin(), held.end(), key.begin());
  }
  bool NeedsGrowth() const { return 2 * (used_ + 1) > slots_.size(); }
  void Grow();

  static uint64_t RotateLeft(uint64_t value, int bits) { return value << bits | value >> (64 - bits); }
  // The rotation brings the high bits of the last product, which depend on
  // every byte so far, down to where the next multiplication spreads them.
  static uint64_t Step(uint64_t hash, uint64_t word) { return (RotateLeft(hash, 23) ^ word) * kOdd1; }
  static uint64_t Load64(const uint8_t* at) {
    uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
  }
  static uint32_t Load32(const uint8_t* at) {
    uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t used_ = 0;
};

}  // namespace kemx
