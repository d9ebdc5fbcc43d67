#include "formats/cache/cache_formatter.h"

#include <algorithm>
#include <string_view>

#include "formats/cache/cache_record.h"
#include "formats/zero_terminated.h"
#include "shell/byte_writer.h"

namespace kemx {
namespace {

enum Column { kFileName = 1, kTime1, kSize, kFileType, kMime, kTime2, kScheme, kSite };

constexpr uint32_t kMaxStringsLength = 7153;

std::string_view AsText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// The scheme part runs to the first ":" anywhere in the URL and the "/"
// bytes that follow it; without a colon it is the whole URL.
std::pair<std::string_view, std::string_view> SplitUrl(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return {url, {}};
  size_t end = colon + 1;
  while (end < url.size() && url[end] == '/') ++end;
  return {url.substr(0, end), url.substr(end)};
}

}  // namespace

std::string BodyPlaceText(const CacheRecordView& record) {
  switch (record.place) {
    case CacheBodyPlace::Inline:
      return std::string(kInlineBodyMarker);
    case CacheBodyPlace::ContainerSlot:
      return std::string(RecordFileName(record)) + "#" + std::to_string(record.slot);
    default:
      return std::string(RecordFileName(record));
  }
}

std::optional<std::string> CacheFormatter::ColumnText(ByteSpan image, uint32_t recordOffset, int column) const {
  if (column < kFileName || column > kSite) return std::nullopt;
  const std::optional<CacheRecordView> record = ReadCacheRecord(image, recordOffset);
  if (!record) return std::nullopt;
  switch (column) {
    case kFileName:
      return BodyPlaceText(*record);
    case kTime1:
      return FormatDateTime(context_.dates, ShownTime(record->time1));
    case kSize:
      return std::to_string(record->size);
    case kFileType:
      return ZeroTerminated(AsText(record->type));
    case kMime:
      return ZeroTerminated(AsText(record->mime));
    case kTime2:
      return FormatDateTime(context_.dates, ShownTime(record->time2));
    case kScheme:
      return ZeroTerminated(SplitUrl(AsText(record->url)).first);
    default: {
      std::string site = ZeroTerminated(SplitUrl(AsText(record->url)).second);
      context_.ConvertIfEnabled(site);
      return site;
    }
  }
}

bool CacheFormatter::HasNumericKey(int column) const {
  return column == kTime1 || column == kSize || column == kTime2;
}

std::optional<uint64_t> CacheFormatter::NumericKey(ByteSpan image, uint32_t recordOffset, int column) const {
  if (!HasNumericKey(column)) return std::nullopt;
  const std::optional<CacheRecordView> record = ReadCacheRecord(image, recordOffset);
  if (!record) return std::nullopt;
  if (column == kTime1) return record->time1.value;
  if (column == kSize) return record->size;
  return record->time2.value;
}

std::optional<int64_t> CacheFormatter::ColumnTime(ByteSpan image, uint32_t recordOffset, int column) const {
  if (column != kTime1 && column != kTime2) return std::nullopt;
  const std::optional<CacheRecordView> record = ReadCacheRecord(image, recordOffset);
  if (!record) return std::nullopt;
  return ShownTime(column == kTime1 ? record->time1 : record->time2);
}

std::optional<uint32_t> CacheFormatter::RecordLength(ByteSpan image, uint32_t recordOffset) const {
  ByteReader reader(image, recordOffset);
  uint32_t total = 0;
  for (int text = 0; text < 3; ++text) {
    const std::optional<uint16_t> length = reader.U16Be();
    if (!length) return std::nullopt;
    total += *length + 2u;
    if (total > kMaxStringsLength || !reader.Skip(*length)) return std::nullopt;
  }
  const std::optional<CacheRecordView> record = ReadCacheRecord(image, recordOffset);
  if (!record) return std::nullopt;
  return record->length;
}

std::optional<std::string> CacheFormatter::ClipboardForm(ByteSpan image, uint32_t recordOffset) const {
  const std::optional<CacheRecordView> record = ReadCacheRecord(image, recordOffset);
  if (!record) return std::nullopt;
  std::vector<uint8_t> form;
  form.reserve(record->url.size() + 8);
  // The form's time has 32 bits: a later one becomes the largest it holds.
  const auto time = static_cast<uint32_t>(std::min<uint64_t>(record->time2.value, UINT32_MAX));
  ByteWriter(form).U16Be(0).U16Be(static_cast<uint16_t>(record->url.size())).Bytes(record->url).U32Le(time);
  return std::string(form.begin(), form.end());
}

}  // namespace kemx
