#include "document/sort_records.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shell/stable_radix_sort.h"
#include "shell/text_case_fold.h"
#include "shell/text_chunk_sort.h"

namespace kemx {
namespace {

// How often key extraction looks for a key press or Cancel.
constexpr uint32_t kCheckInterval = 4096;

struct NumberKey {
  uint64_t value;
  uint32_t row;
};

// All text keys of one sort back to back, as they are and case-folded: key
// `row` is bytes start[row] to start[row + 1] of each.
struct TextKeys {
  std::string bytes;
  std::string folded;
  std::vector<size_t> start;

  size_t Length(uint32_t row) const { return start[row + 1] - start[row]; }

  uint64_t ChunkAt(uint32_t row, size_t depth) const {
    return ChunkOf(std::string_view(bytes).substr(start[row], Length(row)), depth);
  }
  uint64_t FoldedChunkAt(uint32_t row, size_t depth) const {
    return ChunkOf(std::string_view(folded).substr(start[row], Length(row)), depth);
  }
};

// Walks the rows, asking `extract(row)` for each key; false from extract means
// the formatter had no answer. Returns why the walk stopped, or nothing.
template <typename Extract>
std::optional<Error> ExtractKeys(uint32_t n, ProgressPort& progress, Extract extract) {
  for (uint32_t row = 0; row < n; ++row) {
    if (row % kCheckInterval == 0) {
      progress.Progress(row, n);
      if (progress.CancelRequested()) return Error{ErrorCode::Interrupted, {}};
    }
    if (!extract(row)) return Error{ErrorCode::OutOfMemory, {""}};
  }
  progress.Progress(n, n);
  return std::nullopt;
}

// Writes the entries back whole (flag bits included) in the order of `keys`.
template <typename Key>
void Permute(RecordIndex& index, const std::vector<Key>& keys) {
  std::vector<uint32_t> sorted;
  sorted.reserve(keys.size());
  for (const Key& key : keys) sorted.push_back(index[key.row]);
  std::copy(sorted.begin(), sorted.end(), index.begin());
}

Result<Done> SortByFileOrder(RecordIndex& index, uint32_t n) {
  std::vector<NumberKey> keys(n);
  for (uint32_t row = 0; row < n; ++row) keys[row] = {index[row] & OffsetMask, row};
  std::vector<NumberKey> scratch;
  StableRadixSort(std::span(keys), scratch, false);
  Permute(index, keys);
  return Done{};
}

Result<Done> SortByNumber(RecordIndex& index, uint32_t n, ByteSpan image, int column, bool descending,
                 const RowFormatter& formatter, ProgressPort& progress) {
  std::vector<NumberKey> keys(n);
  const auto stop = ExtractKeys(n, progress, [&](uint32_t row) {
    const auto value = formatter.NumericKey(image, index[row] & OffsetMask, column);
    if (!value) return false;
    keys[row] = {*value, row};
    return true;
  });
  if (stop) return *stop;
  // A stable sort leaves keys already in order where they are: saving a
  // history that is in date order need not sort it again.
  const auto outOfOrder = [descending](const NumberKey& a, const NumberKey& b) {
    return descending ? b.value > a.value : b.value < a.value;
  };
  if (std::adjacent_find(keys.begin(), keys.end(), outOfOrder) == keys.end()) return Done{};
  std::vector<NumberKey> scratch;
  StableRadixSort(std::span(keys), scratch, descending);
  Permute(index, keys);
  return Done{};
}

Result<Done> SortByText(RecordIndex& index, uint32_t n, ByteSpan image, int column, bool descending,
               const RowFormatter& formatter, ProgressPort& progress) {
  TextKeys texts;
  texts.start.reserve(size_t{n} + 1);
  texts.start.push_back(0);
  const auto stop = ExtractKeys(n, progress, [&](uint32_t row) {
    const auto text = formatter.ColumnText(image, index[row] & OffsetMask, column);
    if (!text) return false;
    // A text key is a zero-terminated string: bytes from a zero on do not count.
    const std::string_view key(text->data(), ::strnlen(text->data(), text->size()));
    texts.bytes.append(key);
    AppendCaseFolded(texts.folded, key);
    texts.start.push_back(texts.bytes.size());
    return true;
  });
  if (stop) return *stop;
  std::vector<ChunkKey> keys(n);
  for (uint32_t row = 0; row < n; ++row) keys[row] = {texts.ChunkAt(row, 0), row};
  SortTextKeys<TextOrder::IgnoringAsciiCase>(texts, keys, descending);
  Permute(index, keys);
  return Done{};
}

}  // namespace

Result<Done> SortRecords(RecordIndex& index, uint32_t recordCount, ByteSpan image, SortKey key,
                const RowFormatter& formatter, ProgressPort& progress) {
  // The end entry is never sorted; a count beyond the index is held to it.
  const uint32_t n = static_cast<uint32_t>(
      std::min<size_t>(recordCount, index.empty() ? 0 : index.size() - 1));
  if (n <= 1) return Done{};
  const int column = SortColumnOf(key);
  if (column == 0) return SortByFileOrder(index, n);
  if (formatter.HasNumericKey(column))
    return SortByNumber(index, n, image, column, IsDescending(key), formatter, progress);
  return SortByText(index, n, image, column, IsDescending(key), formatter, progress);
}

}  // namespace kemx
