#include "formats/cookies/text_sort_order.h"

#include "shell/text_chunk_sort.h"

namespace kemx {
namespace {

class TextList {
 public:
  explicit TextList(std::span<const std::string_view> texts) : texts_(texts) {}
  size_t Length(uint32_t row) const { return texts_[row].size(); }
  uint64_t ChunkAt(uint32_t row, size_t depth) const { return ChunkOf(texts_[row], depth); }
  uint64_t FoldedChunkAt(uint32_t row, size_t depth) const { return FoldAsciiCase(ChunkAt(row, depth)); }

 private:
  std::span<const std::string_view> texts_;
};

}  // namespace

std::vector<uint32_t> TextSortOrder(std::span<const std::string_view> texts) {
  const TextList list(texts);
  std::vector<ChunkKey> keys(texts.size());
  for (uint32_t row = 0; row < texts.size(); ++row) keys[row] = {list.ChunkAt(row, 0), row};
  SortTextKeys<TextOrder::IgnoringAsciiCase>(list, keys, false);
  std::vector<uint32_t> order(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].row;
  return order;
}

}  // namespace kemx
