#pragma once
// Orders byte strings a chunk at a time instead of comparing them whole: by
// their first eight bytes as one number, then each run of equal chunks by the
// next eight, as deep as the strings go. A comparison then costs one number,
// and a string is read once per depth its run reaches. Shown texts order
// their ASCII letters as lower case, and texts that differ only there by
// their bytes.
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

// A chunk with its ASCII capitals (each byte on its own) made lower case;
// zero padding stays zero, so the folded chunks order as the folded bytes.
// For texts without multi-byte characters (cookie locations).
inline constexpr uint64_t FoldAsciiCase(uint64_t chunk) {
  constexpr uint64_t kHigh = 0x8080808080808080;
  constexpr uint64_t kOnes = 0x0101010101010101;
  // Low seven bits plus an offset set a byte's top bit from a bound on; no carry leaves a byte.
  const uint64_t low = chunk & ~kHigh;
  const uint64_t fromA = low + kOnes * (0x80 - 'A');
  const uint64_t pastZ = low + kOnes * (0x80 - 'Z' - 1);
  const uint64_t capitals = fromA & ~pastZ & ~chunk & kHigh;
  return chunk | capitals >> 2;  // 0x80 >> 2 is the case bit 0x20
}

// Bytes: as unsigned bytes throughout (lookups that need equal texts side by
// side, prefixes first). IgnoringAsciiCase: by a case-folded form first,
// ties by the bytes, as list windows and imports order texts.
enum class TextOrder { Bytes, IgnoringAsciiCase };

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

// Strings of one length in part[begin, end) are equal once folded: each such
// tie is sorted again by the strings' own bytes, from depth 0.
template <typename Texts, typename Run>
void PendTies(const Texts& texts, std::span<ChunkKey> part, size_t begin, size_t end, size_t partStart,
              std::vector<Run>& pending) {
  for (size_t first = begin; first < end;) {
    size_t last = first + 1;
    while (last < end && texts.Length(part[last].row) == texts.Length(part[first].row)) ++last;
    if (last - first > 1) pending.push_back({partStart + first, partStart + last, 0, false});
    first = last;
  }
}

}  // namespace text_chunk_sort

// Sorts `keys`, whose values hold the first chunk (depth 0) of their strings.
// `texts.Length(row)` and `texts.ChunkAt(row, depth)` give the length and a
// chunk of string `row`; ordering IgnoringAsciiCase, `texts.FoldedChunkAt`
// gives the chunk of its case-folded form (of the same length), which orders
// first. Every step is stable; the result is the order of the strings'
// unsigned bytes, a prefix first. Strings that end in equal chunks differ
// only in zero bytes at their ends: the shorter comes first.
template <TextOrder order, typename Texts>
void SortTextKeys(const Texts& texts, std::vector<ChunkKey>& keys, bool descending) {
  struct Run {
    size_t begin, end, depth;
    bool folded;  // the values are folded chunks; false: the strings' own
  };
  constexpr bool kFolding = order == TextOrder::IgnoringAsciiCase;
  std::vector<ChunkKey> scratch;
  std::vector<Run> pending{{0, keys.size(), 0, kFolding}};
  while (!pending.empty()) {
    const Run run = pending.back();
    pending.pop_back();
    const std::span<ChunkKey> part = std::span(keys).subspan(run.begin, run.end - run.begin);
    // Depth 0 comes with the strings' own chunks; a tie among folded strings is sorted again by them.
    if constexpr (kFolding) {
      if (run.folded)
        for (ChunkKey& key : part) key.value = texts.FoldedChunkAt(key.row, run.depth);
      else
        for (ChunkKey& key : part) key.value = texts.ChunkAt(key.row, run.depth);
    } else if (run.depth > 0) {
      for (ChunkKey& key : part) key.value = texts.ChunkAt(key.row, run.depth);
    }
    text_chunk_sort::SortRun(part, scratch, descending);

    const size_t deeper = run.depth + 8;
    for (size_t begin = 0; begin < part.size();) {
      size_t end = begin + 1;
      bool goesDeeper = texts.Length(part[begin].row) > deeper;
      for (; end < part.size() && part[end].value == part[begin].value; ++end)
        goesDeeper = goesDeeper || texts.Length(part[end].row) > deeper;
      if (end - begin > 1 && goesDeeper) pending.push_back({run.begin + begin, run.begin + end, deeper, run.folded});
      if (end - begin > 1 && !goesDeeper) {
        const auto byLength = [&](const ChunkKey& a, const ChunkKey& b) {
          return descending ? texts.Length(b.row) < texts.Length(a.row) : texts.Length(a.row) < texts.Length(b.row);
        };
        std::stable_sort(part.begin() + static_cast<std::ptrdiff_t>(begin),
                         part.begin() + static_cast<std::ptrdiff_t>(end), byLength);
        if (run.folded) text_chunk_sort::PendTies(texts, part, begin, end, run.begin, pending);
      }
      begin = end;
    }
  }
}

}  // namespace kemx
