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
  // As Decoded, for a text used at once: the bytes themselves where they are
  // ASCII (the decoding leaves them as they are), else decoded into `buffer`.
  std::string_view DecodedView(std::string_view bytes, std::string& buffer) const;
  // The formatter's text of `column`, decoded; empty when it has none.
  std::string ColumnText(uint32_t recordOffset, int column) const;
  // A text of `column` as the formatter makes it, decoded as ColumnText decodes it.
  std::string ColumnDecoded(std::string text, int column) const;
  // The formatter's numeric key of `column` as a time value (0: null).
  FieldValue ColumnTime(uint32_t recordOffset, int column) const;
};

enum class TimelineEvent { PageVisited, LinkVisited, CookieExpires, CookieLastUsed, Cached, CacheExpires };

// A text of an event: the record's bytes, decoded only when the event is
// written (most are ASCII and written as they are), or a text made decoded.
struct EventText {
  std::string_view text;
  bool decoded = true;
};

// An event's texts are views: of the document, or of the EventScratch its
// record's events were made in, until the next record's.
struct TimelineEntry {
  int64_t time = 0;
  TimelineEvent event = TimelineEvent::PageVisited;
  EventText url;    // or a cookie's site
  EventText title;  // or a cookie's name
};

// What a record's events keep their made texts in; its memory is kept from record to record.
struct EventScratch {
  std::vector<FieldValue> values;
  std::vector<std::string> texts;
};

struct KindFields {
  std::span<const FieldSpec> fields;
  // One value per field, in the table's order, into `values`: each is set,
  // and a text may keep the memory of the record read before.
  void (*read)(const RecordSource& source, uint32_t recordOffset, std::vector<FieldValue>& values);
  // The timeline entries of one record, appended always in the same order.
  void (*events)(const RecordSource& source, uint32_t recordOffset, EventScratch& scratch,
                 std::vector<TimelineEntry>& entries);
  // The times of those entries, in their order, read without the other fields where a kind sets it:
  // a timeline keeps only the times until it writes.
  void (*times)(const RecordSource& source, uint32_t recordOffset, std::vector<int64_t>& times) = nullptr;
};

const KindFields& KindFieldsOf(DocKind kind);

const KindFields& CookieFields();
const KindFields& GlobalHistoryFields();
const KindFields& VisitedLinksFields();
const KindFields& CacheFields();

// The decoded text `value` holds, as an event's text; empty for a value that is no text.
EventText DecodedText(const FieldValue& value);

// Appends an entry for `time` when it is a time (not null).
void AddTimelineEntry(const FieldValue& time, TimelineEvent event, EventText url, EventText title,
                      std::vector<TimelineEntry>& entries);

}  // namespace kemx
