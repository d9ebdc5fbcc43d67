// The exported fields of a cache index record. Its times: 0x04 the last
// visit, 0x05 the load time (as the HTTP Date header gives it). Where the
// body is: its own file, a slot of a shared file, or the index itself;
// 0x16 the expiry, which no column shows.
#include <array>

#include "export/kind_fields.h"
#include "formats/cache/cache_record.h"
#include "formats/zero_terminated.h"

namespace kemx {
namespace {

// The list columns these fields share texts and numbers with.
inline constexpr int kLastVisitedColumn = 2;
inline constexpr int kSizeColumn = 3;
inline constexpr int kTypeColumn = 4;
inline constexpr int kMimeColumn = 5;
inline constexpr int kLoadTimeColumn = 6;

enum Field {
  kUrl, kFile, kBody, kSlot, kSize, kType, kMime, kLoadTime, kLastVisited, kExpires, kEncoding, kFieldCount
};

constexpr std::array<FieldSpec, kFieldCount> kFields{{
    {"url", FieldType::Text},
    {"file", FieldType::Text},    // the body's file, within the cache folder; null for a body in the index
    {"body", FieldType::Text},    // "own file", "shared file" or "index"
    {"slot", FieldType::Number},  // the body's slot in a shared file
    {"size", FieldType::Number},
    {"type", FieldType::Text},
    {"mime", FieldType::Text},
    {"load_time", FieldType::Time},
    {"last_visited", FieldType::Time},
    {"expires", FieldType::Time},
    {"encoding", FieldType::Text},
}};

std::string_view BodyPlaceName(CacheBodyPlace place) {
  switch (place) {
    case CacheBodyPlace::OwnFile: return "own file";
    case CacheBodyPlace::ContainerSlot: return "shared file";
    case CacheBodyPlace::Inline: break;
  }
  return "index";
}

// The content encoding of a stored body, as the HTTP record names it; null for none.
FieldValue EncodingValue(ContentEncoding encoding) {
  switch (encoding) {
    case ContentEncoding::Gzip: return {std::string("gzip")};
    case ContentEncoding::Deflate: return {std::string("deflate")};
    case ContentEncoding::None: break;
  }
  return {};
}

void Read(const RecordSource& source, uint32_t offset, std::vector<FieldValue>& values) {
  values.clear();
  values.resize(kFieldCount);
  const std::optional<CacheRecordView> record = ReadCacheRecord(source.image, offset);
  if (!record) return;
  values[kUrl] = {source.Decoded(ZeroTerminated({reinterpret_cast<const char*>(record->url.data()), record->url.size()}))};
  if (record->place != CacheBodyPlace::Inline) values[kFile] = {source.Decoded(std::string(RecordFileName(*record)))};
  values[kBody] = {std::string(BodyPlaceName(record->place))};
  if (record->place == CacheBodyPlace::ContainerSlot) values[kSlot] = {int64_t{record->slot}};
  if (const std::optional<uint64_t> size = source.formatter.NumericKey(source.image, offset, kSizeColumn))
    values[kSize] = NumberValue(*size);
  values[kType] = {source.ColumnText(offset, kTypeColumn)};
  values[kMime] = {source.ColumnText(offset, kMimeColumn)};
  values[kLoadTime] = source.ColumnTime(offset, kLoadTimeColumn);
  values[kLastVisited] = source.ColumnTime(offset, kLastVisitedColumn);
  values[kExpires] = TimeValue(record->expiry.value);  // as the other times: their fields' value
  values[kEncoding] = EncodingValue(record->encoding);
}

void Events(const RecordSource& source, uint32_t offset, EventScratch& scratch, std::vector<TimelineEntry>& entries) {
  std::vector<FieldValue>& values = scratch.values;
  Read(source, offset, values);
  AddTimelineEntry(values[kLoadTime], TimelineEvent::Cached, DecodedText(values[kUrl]), {}, entries);
  AddTimelineEntry(values[kExpires], TimelineEvent::CacheExpires, DecodedText(values[kUrl]), {}, entries);
  AddTimelineEntry(values[kLastVisited], TimelineEvent::PageVisited, DecodedText(values[kUrl]), {}, entries);
}

}  // namespace

const KindFields& CacheFields() {
  static const KindFields fields{kFields, Read, Events};
  return fields;
}

}  // namespace kemx
