#include "formats/tagged_record.h"

#include <algorithm>

namespace kemx {

bool HasFileHeader(ByteSpan data, const FileHeader& header) {
  const std::optional<ByteSpan> head = ReadBytes(data, 0, header.size());
  return head && std::equal(head->begin(), head->end(), header.begin());
}

std::optional<TaggedItem> ReadTaggedItem(ByteSpan data, size_t offset, OneByteItems oneByteItems) {
  ByteReader reader(data, offset);
  const std::optional<uint8_t> tag = reader.U8();
  if (!tag) return std::nullopt;
  if (oneByteItems == OneByteItems::Allowed && IsOneByteTag(*tag)) return TaggedItem{*tag, offset, 1, {}};
  const std::optional<uint16_t> length = reader.U16Be();
  if (!length) return std::nullopt;
  const std::optional<ByteSpan> bytes = reader.Bytes(*length);
  if (!bytes) return std::nullopt;
  return TaggedItem{*tag, offset, 3u + *length, *bytes};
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
