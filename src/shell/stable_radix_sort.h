#pragma once
// A stable least-significant-byte-first radix sort of keys with an unsigned
// `value`: linear in the count, no comparisons. Descending order takes the
// buckets from the highest down, so equal values keep their order either way.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace kemx {

// `scratch` is resized to keys.size(); pass the same vector to reuse it.
template <typename Key>
void StableRadixSort(std::span<Key> keys, std::vector<Key>& scratch, bool descending) {
  if (keys.size() < 2) return;
  using Value = decltype(Key::value);
  constexpr size_t kDigits = sizeof(Value);
  std::array<std::array<size_t, 256>, kDigits> counts{};
  for (const Key& key : keys)
    for (size_t digit = 0; digit < kDigits; ++digit) ++counts[digit][(key.value >> (8 * digit)) & 0xFF];

  scratch.resize(keys.size());
  std::span<Key> from = keys;
  std::span<Key> to(scratch.data(), scratch.size());
  for (size_t digit = 0; digit < kDigits; ++digit) {
    std::array<size_t, 256>& count = counts[digit];
    // A digit that is the same in every key changes nothing.
    if (count[(keys[0].value >> (8 * digit)) & 0xFF] == keys.size()) continue;
    size_t next = 0;
    for (size_t i = 0; i < 256; ++i) {
      size_t& bucket = count[descending ? 255 - i : i];
      const size_t size = bucket;
      bucket = next;
      next += size;
    }
    for (const Key& key : from) to[count[(key.value >> (8 * digit)) & 0xFF]++] = key;
    std::swap(from, to);
  }
  if (from.data() != keys.data()) std::copy(from.begin(), from.end(), keys.begin());
}

}  // namespace kemx
