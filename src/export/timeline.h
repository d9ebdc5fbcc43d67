#pragma once
// One timeline of many documents: every time of every record as one event,
// sorted by time (events of the same second keep the order they were added
// in), within an optional range. Memory grows with the events kept, the
// sort takes n log n.
#include <optional>
#include <string>
#include <vector>

#include "document/record_index.h"
#include "export/kind_fields.h"
#include "shell/text_sink.h"

namespace kemx {

enum class TimelineForm { Csv, JsonLines };

struct TimeRange {
  std::optional<int64_t> from;  // the first second kept
  std::optional<int64_t> to;    // the last second kept
};

// "page visited", "link visited", "cookie expires", "cookie last used", "cached", "cache expires".
std::string_view TimelineEventName(TimelineEvent event);

class Timeline {
 public:
  // `workers`: the threads that read the records and make the text (0: as many as the machine has).
  explicit Timeline(TimeRange range, unsigned workers = 0) : range_(range), workers_(workers) {}

  // The events of the first `count` records of `index`; `sourceName` is the
  // text of the source field for them. An event keeps where its record is,
  // not its texts, which are read again when it is written: the document,
  // formatter and decoder of `source` must stay until Write.
  void Add(const RecordSource& source, const RecordIndex& index, uint32_t count, std::string sourceName);
  // Fields time (ISO 8601 UTC), event, url, title, source, in that order;
  // CSV with a header line. False when the sink refused a piece.
  bool Write(TimelineForm form, TextSink& sink);

  size_t EventCount() const { return events_.size(); }

 private:
  struct Document {
    RecordSource source;
    std::string name;
  };
  // An event as it is kept until it is written: its time and where its record is.
  struct EventPlace {
    uint64_t value;  // the time, its sign bit flipped: unsigned order is time order
    uint32_t document;
    uint32_t recordOffset;
    uint32_t number;  // among the events its record gives
  };

  // Stable: events of one second keep the order they were added in.
  void SortByTime();

  TimeRange range_;
  unsigned workers_;
  std::vector<EventPlace> events_;
  std::vector<Document> documents_;
};

}  // namespace kemx
