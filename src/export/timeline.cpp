#include "export/timeline.h"

#include <algorithm>
#include <array>

#include "export/csv_cell.h"
#include "export/iso_time.h"
#include "export/json_output.h"
#include "shell/ordered_blocks.h"
#include "shell/stable_radix_sort.h"

namespace kemx {
namespace {

// Records or events a block, made on one worker.
constexpr size_t kItemsPerBlock = 1024;
constexpr uint64_t kSignBit = uint64_t{1} << 63;

// An event's texts as they are written: decoded, each into a buffer of its own where it must be.
struct EventTexts {
  std::string_view url;
  std::string_view title;
};

class EventDecoder {
 public:
  EventTexts Decode(const RecordSource& source, const TimelineEntry& entry) {
    return {Text(source, entry.url, url_), Text(source, entry.title, title_)};
  }

 private:
  static std::string_view Text(const RecordSource& source, const EventText& text, std::string& buffer) {
    return text.decoded ? text.text : source.DecodedView(text.text, buffer);
  }
  std::string url_, title_;
};

// `source` is the source field as its cell is written: a CSV cell or a JSON string.
void AppendCsvEvent(const TimelineEntry& entry, const EventTexts& texts, std::string_view source,
                    std::string& out) {
  AppendIsoTime(out, entry.time);  // digits, dashes and colons: never quoted
  out += ',';
  out += TimelineEventName(entry.event);  // letters and blanks only
  out += ',';
  AppendCsvCell(texts.url, out);
  out += ',';
  AppendCsvCell(texts.title, out);
  out += ',';
  out += source;
  out += "\r\n";
}

void AppendJsonEvent(const TimelineEntry& entry, const EventTexts& texts, std::string_view source,
                     std::string& out) {
  out += "{\"time\":\"";
  AppendIsoTime(out, entry.time);  // nothing to escape
  out += "\",\"event\":\"";
  out += TimelineEventName(entry.event);
  out += "\",\"url\":";
  AppendJsonString(texts.url, out);
  out += ",\"title\":";
  AppendJsonString(texts.title, out);
  out += ",\"source\":";
  out += source;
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
  struct Reading {
    EventScratch scratch;
    std::vector<TimelineEntry> recordEntries;
    std::vector<int64_t> times;
  };
  const size_t rows = std::min<size_t>(count, index.size());
  // Most records give one or two events; room not used is never touched.
  events_.reserve(events_.size() + 2 * rows);
  MakeBlocksInOrder<std::vector<EventPlace>>(
      rows, kItemsPerBlock, workers_, [] { return Reading(); },
      [&](Reading& reading, size_t first, size_t end, std::vector<EventPlace>& block) {
        block.clear();
        for (size_t row = first; row < end; ++row) {
          const uint32_t offset = index[row] & OffsetMask;
          reading.times.clear();
          if (kind.times) {
            kind.times(source, offset, reading.times);
          } else {
            reading.recordEntries.clear();
            kind.events(source, offset, reading.scratch, reading.recordEntries);
            for (const TimelineEntry& entry : reading.recordEntries) reading.times.push_back(entry.time);
          }
          for (size_t number = 0; number < reading.times.size(); ++number) {
            const int64_t time = reading.times[number];
            if ((range_.from && time < *range_.from) || (range_.to && time > *range_.to)) continue;
            block.push_back(
                {static_cast<uint64_t>(time) ^ kSignBit, document, offset, static_cast<uint32_t>(number)});
          }
        }
      },
      [&](const std::vector<EventPlace>& block) {
        events_.insert(events_.end(), block.begin(), block.end());
        return true;
      });
}

void Timeline::SortByTime() {
  // A history is often in the order of its visits already, oldest or newest first: neither needs
  // the sort's passes. Reversing keeps it stable only where no two events share a second.
  const auto earlier = [](const EventPlace& a, const EventPlace& b) { return a.value < b.value; };
  const auto notLater = [](const EventPlace& a, const EventPlace& b) { return a.value <= b.value; };
  if (std::is_sorted(events_.begin(), events_.end(), earlier)) return;
  if (std::adjacent_find(events_.begin(), events_.end(), notLater) == events_.end()) {
    std::reverse(events_.begin(), events_.end());
    return;
  }
  // Stable: events of one second keep the order they were added in.
  std::vector<EventPlace> scratch;
  StableRadixSort(std::span(events_), scratch, false);
}

bool Timeline::Write(TimelineForm form, TextSink& sink) {
  SortByTime();
  // A document's source field is the same in each of its events: its cell is made once.
  std::vector<std::string> sourceCells;
  for (const Document& document : documents_) {
    std::string& cell = sourceCells.emplace_back();
    if (form == TimelineForm::Csv)
      AppendCsvCell(document.name, cell);
    else
      AppendJsonString(document.name, cell);
  }
  std::string header;
  if (form == TimelineForm::Csv) header += "time,event,url,title,source\r\n";
  if (!sink.Write(header)) return false;
  struct Writing {
    EventScratch eventScratch;
    std::vector<TimelineEntry> recordEntries;
    EventDecoder decoder;
  };
  return MakeBlocksInOrder<std::string>(
      events_.size(), kItemsPerBlock, workers_, [] { return Writing(); },
      [&](Writing& writing, size_t first, size_t end, std::string& block) {
        block.clear();
        for (size_t number = first; number < end; ++number) {
          // The record gives its events again, in the same order, with their texts.
          const EventPlace& place = events_[number];
          const Document& document = documents_[place.document];
          const KindFields& kind = KindFieldsOf(document.source.formatter.Kind());
          writing.recordEntries.clear();
          kind.events(document.source, place.recordOffset, writing.eventScratch, writing.recordEntries);
          if (place.number >= writing.recordEntries.size()) continue;
          const TimelineEntry& entry = writing.recordEntries[place.number];
          const EventTexts texts = writing.decoder.Decode(document.source, entry);
          if (form == TimelineForm::Csv)
            AppendCsvEvent(entry, texts, sourceCells[place.document], block);
          else
            AppendJsonEvent(entry, texts, sourceCells[place.document], block);
        }
      },
      [&](const std::string& block) { return block.empty() || sink.Write(block); });
}

}  // namespace kemx
