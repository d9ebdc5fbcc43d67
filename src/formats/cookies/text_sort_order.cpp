#include "formats/cookies/text_sort_order.h"

#include <algorithm>
#include <cstddef>

namespace kemx {
namespace {

inline constexpr size_t kWordSize = 8;
// The bytes a text has left from a depth, counted up to one more than a word:
// among equal words, a text ending within this one comes first (the zeros
// it is padded with match the other's bytes), and only texts going on past
// it are compared at the next depth.
inline constexpr uint32_t kGoesOn = kWordSize + 1;

struct Word {
  uint64_t bytes;  // big-endian, so that integer order is byte order
  uint32_t left;   // the bytes left, at most kGoesOn
  uint32_t text;
  bool operator<(const Word& other) const { return bytes != other.bytes ? bytes < other.bytes : left < other.left; }
  bool SameStart(const Word& other) const { return bytes == other.bytes && left == other.left; }
};

Word WordAt(std::string_view text, size_t depth, uint32_t index) {
  const size_t left = text.size() - depth;
  uint64_t bytes = 0;
  for (size_t i = 0; i < kWordSize; ++i)
    bytes = bytes << 8 | (i < left ? static_cast<uint8_t>(text[depth + i]) : 0);
  return Word{bytes, static_cast<uint32_t>(std::min<size_t>(left, kGoesOn)), index};
}

struct Group {
  size_t begin, end, depth;
};

}  // namespace

std::vector<uint32_t> TextSortOrder(std::span<const std::string_view> texts) {
  std::vector<Word> words(texts.size());
  for (uint32_t i = 0; i < texts.size(); ++i) words[i].text = i;
  // Groups of texts equal up to their depth, worked off a list rather than
  // by recursion: texts may share tens of thousands of words.
  std::vector<Group> groups;
  if (words.size() > 1) groups.push_back({0, words.size(), 0});
  while (!groups.empty()) {
    const Group group = groups.back();
    groups.pop_back();
    for (size_t i = group.begin; i < group.end; ++i)
      words[i] = WordAt(texts[words[i].text], group.depth, words[i].text);
    const auto begin = words.begin() + static_cast<ptrdiff_t>(group.begin);
    const auto end = words.begin() + static_cast<ptrdiff_t>(group.end);
    // Locations mostly share their first words: a group all of one word
    // needs no sorting to go one word deeper.
    if (std::all_of(begin, end, [&](const Word& word) { return word.SameStart(*begin); })) {
      if (begin->left == kGoesOn) groups.push_back({group.begin, group.end, group.depth + kWordSize});
      continue;
    }
    std::sort(begin, end);
    for (size_t run = group.begin; run < group.end;) {
      size_t runEnd = run + 1;
      while (runEnd < group.end && words[runEnd].SameStart(words[run])) ++runEnd;
      // Distinct texts equal so far all go on past this word.
      if (runEnd - run > 1 && words[run].left == kGoesOn) groups.push_back({run, runEnd, group.depth + kWordSize});
      run = runEnd;
    }
  }
  std::vector<uint32_t> order(words.size());
  for (size_t i = 0; i < words.size(); ++i) order[i] = words[i].text;
  return order;
}

}  // namespace kemx
