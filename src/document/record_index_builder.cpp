#include "document/record_index_builder.h"

#include <cstring>

#include "formats/loaded_document.h"
#include "formats/tagged_record.h"

namespace kemx {
namespace {

inline constexpr uint32_t kVisitedLinksFirstRecord = 12;
inline constexpr uint32_t kCookieFirstRecord = 12;
inline constexpr uint32_t kCacheFirstRecord = 0;

// Records of 3 + L bytes, L big-endian in bytes 1-2; a tail of fewer than 9
// bytes is not indexed.
std::optional<RecordIndex> VisitedLinksIndex(ByteSpan data, uint32_t count) {
  RecordIndex index;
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

// A record starts after every third line feed; the last three bytes are not
// examined, so the final line feed never starts an empty record.
std::optional<RecordIndex> GlobalHistoryIndex(ByteSpan data, uint32_t count) {
  RecordIndex index;
  index.reserve(size_t{count} + 1);
  if (count > 0) index.push_back(0);
  const size_t scanEnd = data.size() > 3 ? data.size() - 3 : 0;
  int lines = 0;
  size_t p = 0;
  while (p < scanEnd && index.size() < count) {
    const void* found = std::memchr(data.data() + p, '\n', scanEnd - p);
    if (!found) break;
    p = static_cast<size_t>(static_cast<const uint8_t*>(found) - data.data()) + 1;
    if (++lines == 3) {
      lines = 0;
      index.push_back(static_cast<uint32_t>(p));
    }
  }
  if (index.size() != count) return std::nullopt;
  index.push_back(static_cast<uint32_t>(data.size()));
  return index;
}

// Records measured by the formatter; a length of 0 or one that leaves the
// data would loop or leave the image, so it fails the build.
std::optional<RecordIndex> MeasuredIndex(ByteSpan image, ByteSpan data, uint32_t firstRecord, uint32_t count,
                                         const RowFormatter& formatter) {
  RecordIndex index;
  index.reserve(size_t{count} + 1);
  size_t offset = firstRecord;
  for (uint32_t i = 0; i < count; ++i) {
    if (offset >= data.size()) return std::nullopt;
    const std::optional<uint32_t> length = formatter.RecordLength(image, static_cast<uint32_t>(offset));
    if (!length || *length == 0 || *length > data.size() - offset) return std::nullopt;
    index.push_back(static_cast<uint32_t>(offset));
    offset += *length;
  }
  index.push_back(static_cast<uint32_t>(offset));
  return index;
}

}  // namespace

std::optional<RecordIndex> BuildRecordIndex(DocKind kind, ByteSpan image, uint32_t size, uint32_t count,
                                            const RowFormatter& formatter) {
  if (size > image.size() || size > kMaxImageSize) return std::nullopt;
  const ByteSpan data = image.first(size);
  switch (kind) {
    case DocKind::VL:
      return VisitedLinksIndex(data, count);
    case DocKind::GH:
      return GlobalHistoryIndex(data, count);
    case DocKind::Co:
      return MeasuredIndex(image, data, kCookieFirstRecord, count, formatter);
    case DocKind::Ca:
      return MeasuredIndex(image, data, kCacheFirstRecord, count, formatter);
  }
  return std::nullopt;
}

int HistoryOrder(const RecordIndex& index, uint32_t count, ByteSpan image, const RowFormatter& formatter) {
  int32_t rises = 0;
  int32_t previous = 0;
  for (uint32_t row = 0; row < count && row < index.size(); ++row) {
    const std::optional<uint32_t> time = formatter.NumericKey(image, index[row] & OffsetMask, 1);
    if (!time) return 0;
    const int32_t value = static_cast<int32_t>(*time);
    if (value > previous) ++rises;
    if (value < previous) --rises;
    previous = value;
  }
  return rises >= 1 ? 1 : -1;
}

}  // namespace kemx
