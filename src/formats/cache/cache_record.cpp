#include "formats/cache/cache_record.h"

#include <algorithm>

#include "shell/byte_writer.h"

namespace kemx {

namespace {

constexpr uint8_t kTime1Wide = 0x01;
constexpr uint8_t kTime2Wide = 0x02;
constexpr uint8_t kExpiryWide = 0x04;

}  // namespace

int64_t ShownTime(CacheTime time) {
  if (!time.wide) return static_cast<int32_t>(static_cast<uint32_t>(time.value));
  return static_cast<int64_t>(std::min<uint64_t>(time.value, INT64_MAX));
}

std::string_view RecordFileName(const CacheRecordView& record) {
  const std::string_view name(reinterpret_cast<const char*>(record.name.data()), record.name.size());
  return name.substr(0, name.find('\0'));
}

std::optional<CacheRecordView> ReadCacheRecord(ByteSpan image, uint32_t offset) {
  ByteReader reader(image, offset);
  CacheRecordView view;
  for (ByteSpan* text : {&view.url, &view.name, &view.mime}) {
    const std::optional<uint16_t> length = reader.U16Be();
    if (!length) return std::nullopt;
    const std::optional<ByteSpan> bytes = reader.Bytes(*length);
    if (!bytes) return std::nullopt;
    *text = *bytes;
  }
  const std::optional<uint64_t> time1 = reader.U64Le();
  const std::optional<uint64_t> time2 = reader.U64Le();
  const std::optional<uint64_t> size = reader.U64Le();
  const std::optional<uint64_t> expiry = reader.U64Le();
  const std::optional<ByteSpan> type = reader.Bytes(3);
  const std::optional<uint8_t> place = reader.U8();
  const std::optional<uint8_t> slot = reader.U8();
  const std::optional<uint8_t> encoding = reader.U8();
  const std::optional<uint8_t> widths = reader.U8();
  const std::optional<uint32_t> inlineLength = reader.U32Le();
  if (!time1 || !time2 || !size || !expiry || !type || !place || !slot || !encoding || !widths || !inlineLength)
    return std::nullopt;
  if (*place > static_cast<uint8_t>(CacheBodyPlace::Inline) || *encoding > static_cast<uint8_t>(ContentEncoding::Deflate))
    return std::nullopt;
  const std::optional<ByteSpan> inlineBody = reader.Bytes(*inlineLength);
  if (!inlineBody) return std::nullopt;
  view.time1 = {*time1, (*widths & kTime1Wide) != 0};
  view.time2 = {*time2, (*widths & kTime2Wide) != 0};
  view.size = *size;
  view.expiry = {*expiry, (*widths & kExpiryWide) != 0};
  view.type = *type;
  view.place = static_cast<CacheBodyPlace>(*place);
  view.slot = *slot;
  view.encoding = static_cast<ContentEncoding>(*encoding);
  view.inlineBody = *inlineBody;
  view.length = static_cast<uint32_t>(reader.Offset() - offset);
  return view;
}

size_t CacheRecordSize(const CacheRecordFields& fields) {
  return 6 + fields.url.size() + fields.name.size() + fields.mime.size() + kCacheRecordFixedSize +
         fields.inlineBody.size();
}

void AppendCacheRecord(std::vector<uint8_t>& image, const CacheRecordFields& fields) {
  ByteWriter writer(image);
  for (std::string_view text : {fields.url, fields.name, fields.mime})
    writer.U16Be(static_cast<uint16_t>(text.size())).Text(text);
  writer.U64Le(fields.time1.value).U64Le(fields.time2.value).U64Le(fields.size).U64Le(fields.expiry.value);
  writer.Bytes(fields.type).U8(static_cast<uint8_t>(fields.place)).U8(fields.slot);
  const uint8_t widths = (fields.time1.wide ? kTime1Wide : 0) | (fields.time2.wide ? kTime2Wide : 0) |
                         (fields.expiry.wide ? kExpiryWide : 0);
  writer.U8(static_cast<uint8_t>(fields.encoding)).U8(widths).U32Le(static_cast<uint32_t>(fields.inlineBody.size()));
  writer.Bytes(fields.inlineBody);
}

}  // namespace kemx
