#pragma once
// The fields each kind exports, in one table per kind (kept in its own
// file): names and types, how one record gives their values, and the
// timeline events those values make. Exports and the timeline read records
// only through these tables.
#include <span>
#include <string>
#include <vector>

#include "export/field_value.h"
#include "formats/format_context.h"
#include "formats/row_formatter.h"
#include "shell/code_page_decoder.h"
#include "shell/doc_kind.h"

namespace kemx {

// What reading a record's fields needs: the document's formatter and image,
// the context the formatter converts texts with, and the decoding of them to
// UTF-8 as the list shows them: the display code page, or the text itself
// where it is UTF-8 left unconverted and the Unicode display is on.
struct RecordSource {
  const RowFormatter& formatter;
  const FormatContext& context;
  ByteSpan image;
  const CodePageDecoder& cells;
  bool unicodeDisplay;

  // A document text read from the record: converted as the context says, then decoded.
  std::string Decoded(std::string bytes) const;
  // As Decoded, into the text `value` holds (see HeldText).
  void DecodeInto(std::string_view bytes, FieldValue& value) const;
  // The formatter's text of `column`, decoded; empty when it has none.
  std::string ColumnText(uint32_t recordOffset, int column) const;
  // A text of `column` as the formatter makes it, decoded as ColumnText decodes it.
  std::string ColumnDecoded(std::string text, int column) const;
  // The formatter's numeric key of `column` as a time value (0: null).
  FieldValue ColumnTime(uint32_t recordOffset, int column) const;
};

enum class TimelineEvent { PageVisited, LinkVisited, CookieExpires, CookieLastUsed, Cached, CacheExpires };

struct TimelineEntry {
  int64_t time = 0;
  TimelineEvent event = TimelineEvent::PageVisited;
  std::string url;    // or a cookie's site
  std::string title;  // or a cookie's name
};

struct KindFields {
  std::span<const FieldSpec> fields;
  // One value per field, in the table's order, into `values`: each is set,
  // and a text may keep the memory of the record read before.
  void (*read)(const RecordSource& source, uint32_t recordOffset, std::vector<FieldValue>& values);
  // The timeline entries of one record's values, always in the same order.
  void (*events)(std::span<const FieldValue> values, std::vector<TimelineEntry>& entries);
  // The times of those entries, in their order, read without the other fields where a kind sets it:
  // a timeline keeps only the times until it writes.
  void (*times)(const RecordSource& source, uint32_t recordOffset, std::vector<int64_t>& times) = nullptr;
  // As `read`, but only the values `events` uses, the others left as they are, where a kind sets it:
  // a timeline reads a record again for each of its events.
  void (*eventValues)(const RecordSource& source, uint32_t recordOffset, std::vector<FieldValue>& values) = nullptr;
};

const KindFields& KindFieldsOf(DocKind kind);

const KindFields& CookieFields();
const KindFields& GlobalHistoryFields();
const KindFields& VisitedLinksFields();
const KindFields& CacheFields();

// Appends an entry for `time` when it is a time (not null).
void AddTimelineEntry(const FieldValue& time, TimelineEvent event, const FieldValue& url, const FieldValue& title,
                      std::vector<TimelineEntry>& entries);

}  // namespace kemx
