#include "formats/cookies/cookie_formatter.h"

#include <algorithm>

#include "formats/cookies/cookie_record_fields.h"
#include "formats/tagged_record.h"
#include "formats/zero_terminated.h"

namespace kemx {
namespace {

inline constexpr int kExpiryColumn = 1;
inline constexpr int kLastUseColumn = 2;
inline constexpr int kStateColumn = 3;
inline constexpr int kSiteColumn = 4;
inline constexpr int kCookieColumn = 5;
inline constexpr int kColumnCount = 10;
inline constexpr uint8_t kFieldTagBase = 0x0E;  // columns 6 to 10 show fields 0x14 to 0x18

std::string Text(ByteSpan bytes) { return std::string(bytes.begin(), bytes.end()); }
std::string_view Chars(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// A column's text ends at its first zero byte.
void CutAtZero(std::string& text) { text.resize(ZeroTerminatedView(text).size()); }

// A 4-byte time is the 32-bit signed time it always was (one from 2038 on
// shows empty); a wider one is read as the 64-bit time it holds.
int64_t ShownTime(const CookieFieldTime& time) {
  if (time.width == 4) return static_cast<int32_t>(time.value);
  return static_cast<int64_t>(time.value);
}

uint8_t TimeTag(int column) { return column == kExpiryColumn ? kCookieExpiryTag : kCookieLastUseTag; }

std::optional<CookieFieldTime> ColumnFieldTime(ByteSpan image, uint32_t recordOffset, int column) {
  return CookieTimeOf(CookieRecord::Read(image, recordOffset), TimeTag(column));
}

// Domain labels from the innermost out, then the path components from the
// outermost in: a path is a tree from its first component down.
void SiteInto(const CookieRecord& record, std::string& site) {
  const std::span<const CookieEntry> entries = record.Entries();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->kind != CookieEntryKind::Domain) continue;
    site += Chars(CookieHeaderName(entry->item));
    site += '.';
  }
  if (!site.empty()) site.back() = '/';
  for (const CookieEntry& entry : entries) {
    if (entry.kind != CookieEntryKind::Path) continue;
    site += Chars(CookieHeaderName(entry.item));
    site += '/';
  }
}

// The cookie's first field and the field after it, their tags not examined.
struct NameAndValue {
  ByteSpan name;
  ByteSpan value;
};

// `length` bytes from `start`, cut to what `bytes` holds.
ByteSpan DataCut(ByteSpan bytes, size_t start, size_t length) {
  if (start >= bytes.size()) return {};
  return bytes.subspan(start, std::min(length, bytes.size() - start));
}

NameAndValue CookieNameAndValue(const CookieEntry& cookie) {
  NameAndValue result;
  const std::optional<TaggedItemHead> name = ReadTaggedItemHead(cookie.item, 3);
  if (!name) return result;
  result.name = DataCut(cookie.item, 6, name->length);
  const size_t valueField = 6 + size_t{name->length};
  if (const std::optional<TaggedItemHead> value = ReadTaggedItemHead(cookie.item, valueField))
    result.value = DataCut(cookie.item, valueField + 3, value->length);
  return result;
}

// The text of column 1 to 10 of a record read, into `text`, whose memory a
// row of cells keeps from record to record.
void CellInto(const FormatContext& context, const CookieRecordFields& fields, int column, std::string& text) {
  text.clear();
  const CookieRecord& record = fields.Record();
  if (record.Empty()) return;
  switch (column) {
    case kExpiryColumn:
    case kLastUseColumn:
      if (const std::optional<CookieFieldTime> time = fields.Time(TimeTag(column)))
        FormatDateTimeInto(context.dates, ShownTime(*time), text);
      return;
    case kStateColumn:
      text.assign(fields.StateLetters());
      return;
    case kSiteColumn:
      SiteInto(record, text);
      CutAtZero(text);
      break;
    case kCookieColumn:
      if (const CookieEntry* cookie = record.Cookie()) {
        const NameAndValue cookieText = CookieNameAndValue(*cookie);
        text.append(Chars(cookieText.name)).append(1, '=').append(Chars(cookieText.value));
        CutAtZero(text);
      }
      return;
    default: {
      const std::optional<ByteSpan> field = fields.Field(kFieldTagBase + column);
      if (!field) return;
      text.assign(ZeroTerminatedView(Chars(*field)));
      break;
    }
  }
  context.ConvertIfEnabled(text);
}

}  // namespace

std::optional<std::string> CookieFormatter::ColumnText(ByteSpan image, uint32_t recordOffset, int column) const {
  if (column < 1 || column > kColumnCount || recordOffset == 0) return std::nullopt;
  std::string text;
  CellInto(context_, CookieRecordFields::Read(image, recordOffset), column, text);
  return text;
}

void CookieFormatter::ColumnTexts(ByteSpan image, uint32_t recordOffset, std::span<std::string> texts) const {
  if (recordOffset == 0) {
    for (std::string& text : texts) text.clear();
    return;
  }
  const CookieRecordFields fields = CookieRecordFields::Read(image, recordOffset);
  for (size_t n = 0; n < texts.size(); ++n) {
    if (n < kColumnCount)
      CellInto(context_, fields, static_cast<int>(n) + 1, texts[n]);
    else
      texts[n].clear();
  }
}

std::optional<uint64_t> CookieFormatter::NumericKey(ByteSpan image, uint32_t recordOffset, int column) const {
  if (!HasNumericKey(column) || recordOffset == 0) return std::nullopt;
  const std::optional<CookieFieldTime> time = ColumnFieldTime(image, recordOffset, column);
  return time ? time->value : 0;
}

std::optional<int64_t> CookieFormatter::ColumnTime(ByteSpan image, uint32_t recordOffset, int column) const {
  if (!HasNumericKey(column) || recordOffset == 0) return std::nullopt;
  const std::optional<CookieFieldTime> time = ColumnFieldTime(image, recordOffset, column);
  if (!time) return std::nullopt;
  return ShownTime(*time);
}

std::optional<uint32_t> CookieFormatter::RecordLength(ByteSpan image, uint32_t recordOffset) const {
  if (recordOffset == 0) return std::nullopt;
  const size_t length = CookieRecord::Read(image, recordOffset).Length();
  if (length > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(length);
}

std::optional<std::string> CookieFormatter::ClipboardForm(ByteSpan image, uint32_t recordOffset) const {
  if (recordOffset == 0) return std::nullopt;
  const size_t length = CookieRecord::Read(image, recordOffset).Length();
  const std::optional<ByteSpan> bytes = ReadBytes(image, recordOffset, length);
  if (!bytes) return std::nullopt;
  return Text(*bytes);
}

std::optional<ComparisonText> CookieFormatter::Comparison(ByteSpan image, uint32_t recordOffset) const {
  if (recordOffset == 0) return std::nullopt;
  const CookieRecord record = CookieRecord::Read(image, recordOffset);
  ComparisonText comparison;
  if (record.Empty()) return comparison;
  for (const CookieEntry& entry : record.Entries()) {
    if (entry.kind != CookieEntryKind::Domain && entry.kind != CookieEntryKind::Path) continue;
    comparison.location += ' ';
    const size_t start = std::min(kCookieHeaderNameOffset, entry.bytes.size());
    comparison.location += Text(entry.bytes.subspan(start));
    if (entry.bytes.size() > start && entry.bytes.back() == kCookieEndPath) comparison.location.back() = ' ';
  }
  const CookieEntry* cookie = record.Cookie();
  comparison.name = cookie ? Text(CookieNameAndValue(*cookie).name) : std::string(" ");
  return comparison;
}

}  // namespace kemx
