#include "document/record_index_builder.h"

#include "formats/kind_traits.h"
#include "formats/loaded_document.h"

namespace kemx {

std::optional<RecordIndex> BuildRecordIndex(DocKind kind, ByteSpan image, uint32_t size, uint32_t count,
                                            const RowFormatter& formatter) {
  if (size > image.size() || size > kMaxImageSize) return std::nullopt;
  return TraitsOf(kind).indexRule(image, image.first(size), count, formatter);
}

int HistoryOrder(const RecordIndex& index, uint32_t count, ByteSpan image, const RowFormatter& formatter) {
  int32_t rises = 0;
  int32_t previous = 0;
  for (uint32_t row = 0; row < count && row < index.size(); ++row) {
    const std::optional<uint64_t> time = formatter.NumericKey(image, index[row] & OffsetMask, 1);
    if (!time) return 0;
    const int32_t value = static_cast<int32_t>(*time);
    if (value > previous) ++rises;
    if (value < previous) --rises;
    previous = value;
  }
  return rises >= 1 ? 1 : -1;
}

}  // namespace kemx
