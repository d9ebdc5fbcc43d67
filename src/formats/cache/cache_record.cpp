#include "formats/cache/cache_record.h"

#include "shell/byte_writer.h"

namespace kemx {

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
  const std::optional<uint32_t> time1 = reader.U32Le();
  const std::optional<uint32_t> time2 = reader.U32Le();
  const std::optional<uint32_t> size = reader.U32Le();
  const std::optional<ByteSpan> type = reader.Bytes(3);
  if (!time1 || !time2 || !size || !type) return std::nullopt;
  view.time1 = *time1;
  view.time2 = *time2;
  view.size = *size;
  view.type = *type;
  view.length = static_cast<uint32_t>(reader.Offset() - offset);
  return view;
}

void AppendCacheRecord(std::vector<uint8_t>& image, const CacheRecordFields& fields) {
  ByteWriter writer(image);
  for (std::string_view text : {fields.url, fields.name, fields.mime})
    writer.U16Be(static_cast<uint16_t>(text.size())).Text(text);
  writer.U32Le(fields.time1).U32Le(fields.time2).U32Le(fields.size).Bytes(fields.type);
}

}  // namespace kemx
