#include "formats/visited_links/visited_links_index.h"

#include "formats/tagged_record.h"

namespace kemx {
namespace {

inline constexpr uint32_t kVisitedLinksFirstRecord = 12;

}  // namespace

// Records of 3 + L bytes, L big-endian in bytes 1-2; a tail of fewer than 9
// bytes is not indexed.
std::optional<RecordOffsets> VisitedLinksIndex(ByteSpan, ByteSpan data, uint32_t count, const RowFormatter&) {
  RecordOffsets index;
  index.reserve(size_t{count} + 1);
  size_t offset = kVisitedLinksFirstRecord;
  while (offset < data.size() && index.size() < count) {
    const std::optional<TaggedItem> record = ReadTaggedItem(data, offset, OneByteItems::NotAllowed);
    if (!record) return std::nullopt;
    index.push_back(static_cast<uint32_t>(offset));
    offset += record->size;
  }
  if (index.size() != count) return std::nullopt;
  index.push_back(static_cast<uint32_t>(offset));
  return index;
}

}  // namespace kemx
