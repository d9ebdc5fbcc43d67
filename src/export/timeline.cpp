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
  out += "{\"time\":";
  AppendJsonString(time, out);
  out += ",\"event\":";
  AppendJsonString(TimelineEventName(entry.event), out);
  out += ",\"url\":";
  AppendJsonString(entry.url, out);
  out += ",\"title\":";
  AppendJsonString(entry.title, out);
  out += ",\"source\":";
  AppendJsonString(source, out);
  out += "}\n";
}

}  // namespace

std::string_view TimelineEventName(TimelineEvent event) {
  static constexpr std::array<std::string_view, 6> kNames{"page visited",   "link visited", "cookie expires",
                                                          "cookie last used", "cached",       "cache expires"};
  return kNames[static_cast<size_t>(event)];
}

void Timeline::Add(const RecordSource& source, const RecordIndex& index, uint32_t count, std::string sourceName) {
  const KindFields& kind = KindFieldsOf(source.formatter.Kind());
  const auto document = static_cast<uint32_t>(documents_.size());
  documents_.push_back({source, std::move(sourceName)});
  std::vector<FieldValue> values;
  std::vector<TimelineEntry> recordEntries;
  std::vector<int64_t> times;
  const size_t rows = std::min<size_t>(count, index.size());
  for (size_t row = 0; row < rows; ++row) {
    const uint32_t offset = index[row] & OffsetMask;
    times.clear();
    if (kind.times) {
      kind.times(source, offset, times);
    } else {
      kind.read(source, offset, values);
      recordEntries.clear();
      kind.events(values, recordEntries);
      for (const TimelineEntry& entry : recordEntries) times.push_back(entry.time);
    }
    for (size_t number = 0; number < times.size(); ++number) {
      const int64_t time = times[number];
      if ((range_.from && time < *range_.from) || (range_.to && time > *range_.to)) continue;
      events_.push_back({time, static_cast<uint32_t>(events_.size()), document, offset, static_cast<uint32_t>(number)});
    }
  }
}

bool Timeline::Write(TimelineForm form, TextSink& sink) {
  // Unique keys: the sort is stable without a stable sort's buffer.
  std::sort(events_.begin(), events_.end(), [](const EventPlace& a, const EventPlace& b) {
    return a.time != b.time ? a.time < b.time : a.sequence < b.sequence;
  });
  std::string out;
  if (form == TimelineForm::Csv) out += "time,event,url,title,source\r\n";
  std::string time;
  std::vector<FieldValue> values;
  std::vector<TimelineEntry> recordEntries;
  for (const EventPlace& place : events_) {
    // The record gives its events again, in the same order, with their texts.
    const Document& document = documents_[place.document];
    const KindFields& kind = KindFieldsOf(document.source.formatter.Kind());
    (kind.eventValues ? kind.eventValues : kind.read)(document.source, place.recordOffset, values);
    recordEntries.clear();
    kind.events(values, recordEntries);
    if (place.number >= recordEntries.size()) continue;
    const TimelineEntry& entry = recordEntries[place.number];
    time.clear();
    AppendIsoTime(time, entry.time);
    if (form == TimelineForm::Csv)
      AppendCsvEvent(entry, time, document.name, out);
    else
      AppendJsonEvent(entry, time, document.name, out);
    if (out.size() >= kFlushSize) {
      if (!sink.Write(out)) return false;
      out.clear();
    }
  }
  return sink.Write(out);
}

}  // namespace kemx
