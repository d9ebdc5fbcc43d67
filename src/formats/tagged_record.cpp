#include "formats/tagged_record.h"

#include <algorithm>

namespace kemx {

bool HasFileHeader(ByteSpan data, const FileHeader& header) {
  const std::optional<ByteSpan> head = ReadBytes(data, 0, header.size());
  return head && std::equal(head->begin(), head->end(), header.begin());
}

std::optional<TaggedItem> TaggedItemWalker::Next() {
  if (malformed_ || offset_ >= data_.size()) return std::nullopt;
  std::optional<TaggedItem> item = ReadTaggedItem(data_, offset_, oneByteItems_);
  if (!item) {
    malformed_ = true;
    return std::nullopt;
  }
  offset_ += item->size;
  return item;
}

}  // namespace kemx
