#pragma once
// Orders byte strings a chunk at a time instead of comparing them whole: by
// their first eight bytes as one number, then each run of equal chunks by the
// next eight, as deep as the strings go. A comparison then costs one number,
// and a string is read once per depth its run reaches.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "shell/stable_radix_sort.h"

namespace kemx {

// Eight bytes of a string from some depth on, with the number of the string
// it belongs to.
struct ChunkKey {
  uint64_t value;
  uint32_t row;
};

// Bytes depth .. depth + 7 of a text, big-endian so that numbers order as the
// bytes do; zero past the text's end. Called for every string at every depth
// its run reaches: a full chunk is one load and a byte swap.
inline uint64_t ChunkOf(std::string_view text, size_t depth) {
  uint64_t chunk = 0;
  if (depth < text.size()) std::memcpy(&chunk, text.data() + depth, std::min<size_t>(8, text.size() - depth));
  if constexpr (std::endian::native == std::endian::little) {
    chunk = (chunk & 0x00000000FFFFFFFF) << 32 | chunk >> 32;
    chunk = (chunk & 0x0000FFFF0000FFFF) << 16 | (chunk >> 16 & 0x0000FFFF0000FFFF);
    chunk = (chunk & 0x00FF00FF00FF00FF) << 8 | (chunk >> 8 & 0x00FF00FF00FF00FF);
  }
  return chunk;
}

namespace text_chunk_sort {

// Runs of tied chunks shorter than this are ordered by comparison; the radix
// sort's fixed cost only pays off for longer ones.
inline constexpr size_t kRadixRunLength = 256;

// Orders `run` by its chunk values, stably; descending swaps the arguments.
// A run already in order stays: strings that share a stretch of bytes (URLs
// of one site) meet it at every depth within that stretch.
inline void SortRun(std::span<ChunkKey> run, std::vector<ChunkKey>& scratch, bool descending) {
  const auto less = [](const ChunkKey& a, const ChunkKey& b) { return a.value < b.value; };
  const auto before = [&](const ChunkKey& a, const ChunkKey& b) { return descending ? less(b, a) : less(a, b); };
  if (std::is_sorted(run.begin(), run.end(), before)) return;
  if (run.size() >= kRadixRunLength) return StableRadixSort(run, scratch, descending);
  std::stable_sort(run.begin(), run.end(), before);
}

}  // namespace text_chunk_sort

// Sorts `keys`, whose values hold the first chunk (depth 0) of their strings.
// `texts.Length(row)` and `texts.ChunkAt(row, depth)` give the length and a
// chunk of string `row`. Every step is stable; the result is the order of
// the strings' unsigned bytes, a prefix first. Strings that end in equal
// chunks differ only in zero bytes at their ends: the shorter comes first.
template <typename Texts>
void SortTextKeys(const Texts& texts, std::vector<ChunkKey>& keys, bool descending) {
  struct Run {
    size_t begin, end, depth;
  };
  std::vector<ChunkKey> scratch;
  std::vector<Run> pending{{0, keys.size(), 0}};
  while (!pending.empty()) {
    const Run run = pending.back();
    pending.pop_back();
    const std::span<ChunkKey> part = std::span(keys).subspan(run.begin, run.end - run.begin);
    if (run.depth > 0)
      for (ChunkKey& key : part) key.value = texts.ChunkAt(key.row, run.depth);
    text_chunk_sort::SortRun(part, scratch, descending);

    const size_t deeper = run.depth + 8;
    for (size_t begin = 0; begin < part.size();) {
      size_t end = begin + 1;
      bool goesDeeper = texts.Length(part[begin].row) > deeper;
      for (; end < part.size() && part[end].value == part[begin].value; ++end)
        goesDeeper = goesDeeper || texts.Length(part[end].row) > deeper;
      if (end - begin > 1 && goesDeeper) pending.push_back({run.begin + begin, run.begin + end, deeper});
      if (end - begin > 1 && !goesDeeper) {
        const auto byLength = [&](const ChunkKey& a, const ChunkKey& b) {
          return descending ? texts.Length(b.row) < texts.Length(a.row) : texts.Length(a.row) < texts.Length(b.row);
        };
        std::stable_sort(part.begin() + static_cast<std::ptrdiff_t>(begin),
                         part.begin() + static_cast<std::ptrdiff_t>(end), byLength);
      }
      begin = end;
    }
  }
}

}  // namespace kemx
