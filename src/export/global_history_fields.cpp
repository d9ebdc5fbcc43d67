// The exported fields of a global-history record: its title and URL lines
// whole, its time, and the popularity of a four-line record (null in a
// three-line file).
#include <array>
#include <algorithm>
#include <charconv>
#include <cstring>

#include "export/kind_fields.h"

namespace kemx {
namespace {

inline constexpr int kTimeColumn = 1;

enum Field { kTime, kTitle, kUrl, kPopularity, kFieldCount };

constexpr std::array<FieldSpec, kFieldCount> kFields{{
    {"time", FieldType::Time},
    {"title", FieldType::Text},
    {"url", FieldType::Text},
    {"popularity", FieldType::Number},  // the fourth line: -1, or a positive count
}};

// The line at `begin` without its line feed, and where the next one starts.
std::string_view LineAt(ByteSpan image, size_t& begin) {
  begin = std::min(begin, image.size());
  const void* found = std::memchr(image.data() + begin, '\n', image.size() - begin);
  const size_t end = found ? static_cast<size_t>(static_cast<const uint8_t*>(found) - image.data()) : image.size();
  const std::string_view line(reinterpret_cast<const char*>(image.data()) + begin, end - begin);
  begin = found ? end + 1 : end;
  return line;
}

// The fourth line, the one field of a record beyond the columns, as a number.
FieldValue Popularity(const RecordSource& source, uint32_t offset) {
  const std::vector<DetailField> beyond = source.formatter.FieldsBeyondColumns(source.image, offset);
  if (beyond.empty()) return {};
  const std::string& text = beyond.front().text;
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return {number};
}

void Read(const RecordSource& source, uint32_t offset, std::vector<FieldValue>& values) {
  values.clear();
  values.resize(kFieldCount);
  size_t next = offset;
  const std::string_view title = LineAt(source.image, next);
  const std::string_view url = LineAt(source.image, next);
  values[kTime] = source.ColumnTime(offset, kTimeColumn);
  values[kTitle] = {source.Decoded(std::string(title))};
  values[kUrl] = {source.Decoded(std::string(url))};
  values[kPopularity] = Popularity(source, offset);
}

void Events(std::span<const FieldValue> values, std::vector<TimelineEntry>& entries) {
  AddTimelineEntry(values[kTime], TimelineEvent::PageVisited, values[kUrl], values[kTitle], entries);
}

}  // namespace

const KindFields& GlobalHistoryFields() {
  static const KindFields fields{kFields, Read, Events};
  return fields;
}

}  // namespace kemx
