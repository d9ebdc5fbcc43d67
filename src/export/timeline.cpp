#include "export/timeline.h"

#include <algorithm>
#include <array>

#include "export/csv_cell.h"
#include "export/iso_time.h"
#include "export/json_output.h"

namespace kemx {
namespace {

constexpr size_t kFlushSize = 64 * 1024;

void AppendCsvEvent(const TimelineEntry& entry, std::string_view time, std::string_view source, std::string& out) {
  out += time;
  out += ',';
  out += TimelineEventName(entry.event);
  out += ',';
  AppendCsvCell(entry.url, out);
  out += ',';
  AppendCsvCell(entry.title, out);
  out += ',';
  AppendCsvCell(source, out);
  out += "\r\n";
}

void AppendJsonEvent(const TimelineEntry& entry, std::string_view time, std::string_view source, std::string& out) {
  thread_local JsonText text;  // its buffer is kept from event to event
  JsonWriter& writer = text.Writer();
  writer.StartObject();
  WriteJsonKey(writer, "time");
  WriteJsonString(writer, time);
  WriteJsonKey(writer, "event");
  WriteJsonString(writer, TimelineEventName(entry.event));
  WriteJsonKey(writer, "url");
  WriteJsonString(writer, entry.url);
  WriteJsonKey(writer, "title");
  WriteJsonString(writer, entry.title);
  WriteJsonKey(writer, "source");
  WriteJsonString(writer, source);
  writer.EndObject();
  text.AppendTo(out);
  out += '\n';
}

}  // namespace

std::string_view TimelineEventName(TimelineEvent event) {
  static constexpr std::array<std::string_view, 6> kNames{"page visited",   "link visited", "cookie expires",
                                                          "cookie last used", "cached",       "cache expires"};
  return kNames[static_cast<size_t>(event)];
}

void Timeline::Add(const RecordSource& source, const RecordIndex& index, uint32_t count, std::string sourceName) {
  const KindFields& kind = KindFieldsOf(source.formatter.Kind());
  const auto sourceNumber = static_cast<uint32_t>(sources_.size());
  sources_.push_back(std::move(sourceName));
  std::vector<FieldValue> values;
  std::vector<TimelineEntry> recordEntries;
  const size_t rows = std::min<size_t>(count, index.size());
  for (size_t row = 0; row < rows; ++row) {
    kind.read(source, index[row] & OffsetMask, values);
    recordEntries.clear();
    kind.events(values, recordEntries);
    for (TimelineEntry& entry : recordEntries) {
      if ((range_.from && entry.time < *range_.from) || (range_.to && entry.time > *range_.to)) continue;
      entry.source = sourceNumber;
      entries_.push_back(std::move(entry));
    }
  }
}

bool Timeline::Write(TimelineForm form, TextSink& sink) {
  // Sorted as (time, number in adding order) pairs, unique keys: stable, and no entry is moved.
  std::vector<std::pair<int64_t, uint32_t>> order(entries_.size());
  for (size_t at = 0; at < entries_.size(); ++at) order[at] = {entries_[at].time, static_cast<uint32_t>(at)};
  std::sort(order.begin(), order.end());
  std::string out;
  if (form == TimelineForm::Csv) out += "time,event,url,title,source\r\n";
  std::string time;
  for (const auto& key : order) {
    const TimelineEntry& entry = entries_[key.second];
    time.clear();
    AppendIsoTime(time, entry.time);
    const std::string& source = sources_[entry.source];
    if (form == TimelineForm::Csv)
      AppendCsvEvent(entry, time, source, out);
    else
      AppendJsonEvent(entry, time, source, out);
    if (out.size() >= kFlushSize) {
      if (!sink.Write(out)) return false;
      out.clear();
    }
  }
  return sink.Write(out);
}

}  // namespace kemx
