// The exported fields of a global-history record: its title and URL lines
// whole, its time, and the popularity of a four-line record (null in a
// three-line file).
#include <array>
#include <charconv>

#include "export/kind_fields.h"
#include "formats/global_history/history_record.h"

namespace kemx {
namespace {

enum Field { kTime, kTitle, kUrl, kPopularity, kFieldCount };

constexpr std::array<FieldSpec, kFieldCount> kFields{{
    {"time", FieldType::Time},
    {"title", FieldType::Text},
    {"url", FieldType::Text},
    {"popularity", FieldType::Number},  // the fourth line: -1, or a positive count
}};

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

std::string_view Chars(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

void Read(const RecordSource& source, uint32_t offset, std::vector<FieldValue>& values) {
  values.resize(kFieldCount);
  // Read once for all its fields; its time is the list's sort key.
  const HistoryRecord record = ReadHistoryRecord(source.image, offset).value_or(HistoryRecord{});
  values[kTime] = TimeValue(record.time);
  source.DecodeInto(Chars(record.title), values[kTitle]);
  source.DecodeInto(Chars(record.url), values[kUrl]);
  values[kPopularity] = Popularity(source, offset);
}

// The texts are the record's lines as they are: decoded, if at all, when the event is written.
void Events(const RecordSource& source, uint32_t offset, EventScratch&, std::vector<TimelineEntry>& entries) {
  const std::optional<HistoryRecord> record = ReadHistoryRecord(source.image, offset);
  if (!record) return;
  AddTimelineEntry(TimeValue(record->time), TimelineEvent::PageVisited, {Chars(record->url), false},
                   {Chars(record->title), false}, entries);
}

}  // namespace

const KindFields& GlobalHistoryFields() {
  static const KindFields fields{kFields, Read, Events};
  return fields;
}

}  // namespace kemx
