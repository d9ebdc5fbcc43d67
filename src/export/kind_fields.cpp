#include "export/kind_fields.h"

#include <array>
#include <cstring>

#include "shell/byte_search.h"
#include "shell/utf8_text.h"

namespace kemx {
namespace {

const std::string& TextOf(const FieldValue& value) {
  static const std::string kNone;
  const std::string* text = std::get_if<std::string>(&value.value);
  return text ? *text : kNone;
}

std::string ToUtf8(const RecordSource& source, std::string bytes, bool converted) {
  if (CellIsUnicode(bytes, converted, source.unicodeDisplay)) return bytes;
  return source.cells.ToUtf8(bytes);
}

}  // namespace

std::string RecordSource::Decoded(std::string bytes) const {
  context.ConvertIfEnabled(bytes);
  return ToUtf8(*this, std::move(bytes), context.Converting());
}

void RecordSource::DecodeInto(std::string_view bytes, FieldValue& value) const {
  // ASCII leaves the conversion and the decoding as it is: most texts are only copied.
  if (IsAscii(bytes)) {
    HeldText(value).assign(bytes);
    return;
  }
  value.value = Decoded(std::string(bytes));
}

std::string_view RecordSource::DecodedView(std::string_view bytes, std::string& buffer) const {
  if (IsAscii(bytes)) return bytes;
  buffer = Decoded(std::string(bytes));
  return buffer;
}

std::string RecordSource::ColumnText(uint32_t recordOffset, int column) const {
  return ColumnDecoded(formatter.ColumnText(image, recordOffset, column).value_or(std::string()), column);
}

std::string RecordSource::ColumnDecoded(std::string text, int column) const {
  return ToUtf8(*this, std::move(text), formatter.ConvertsColumn(column));
}

FieldValue RecordSource::ColumnTime(uint32_t recordOffset, int column) const {
  return TimeValue(formatter.NumericKey(image, recordOffset, column).value_or(0));
}

const KindFields& KindFieldsOf(DocKind kind) {
  // In the order of the kinds' values: VL, GH, Co, Ca.
  static const std::array<const KindFields*, 4> kKinds{&VisitedLinksFields(), &GlobalHistoryFields(), &CookieFields(),
                                                       &CacheFields()};
  return *kKinds[static_cast<size_t>(kind)];
}

EventText DecodedText(const FieldValue& value) { return {TextOf(value)}; }

void AddTimelineEntry(const FieldValue& time, TimelineEvent event, EventText url, EventText title,
                      std::vector<TimelineEntry>& entries) {
  const int64_t* seconds = std::get_if<int64_t>(&time.value);
  if (!seconds) return;
  entries.push_back({*seconds, event, url, title});
}

}  // namespace kemx
