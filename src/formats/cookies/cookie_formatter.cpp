#include "formats/cookies/cookie_formatter.h"

#include <algorithm>

#include "formats/cookies/cookie_record.h"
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
inline constexpr size_t kMaxStateLetters = 63;

std::string Text(ByteSpan bytes) { return std::string(bytes.begin(), bytes.end()); }

// The items of a cookie entry after its 3-byte head; one-byte flags step by 1
// in every walk, the times' too, so a flag before a time never hides it.
std::optional<TaggedItem> FindCookieField(const CookieEntry& cookie, uint8_t tag) {
  if (cookie.item.size() < 3) return std::nullopt;
  TaggedItemWalker walker(cookie.item.subspan(3), OneByteItems::Allowed);
  while (std::optional<TaggedItem> item = walker.Next())
    if (item->tag == tag) return item;
  return std::nullopt;
}

// A time field's value and its width: the width decides how it shows.
struct FieldTime {
  uint64_t value = 0;
  size_t width = 0;
};

std::optional<FieldTime> FindFieldTime(const CookieEntry* cookie, uint8_t tag) {
  if (!cookie) return std::nullopt;
  const std::optional<TaggedItem> field = FindCookieField(*cookie, tag);
  if (!field) return std::nullopt;
  const std::optional<uint64_t> value = ReadUnsignedBe(field->data, 0, field->data.size());
  if (!value) return std::nullopt;
  return FieldTime{*value, field->data.size()};
}

// A 4-byte time is the 32-bit signed time it always was (one from 2038 on
// shows empty); a wider one is read as the 64-bit time it holds.
int64_t ShownTime(const FieldTime& time) {
  if (time.width == 4) return static_cast<int32_t>(time.value);
  return static_cast<int64_t>(time.value);
}

std::string TimeText(const DateDisplay& dates, const FieldTime& time) { return FormatDateTime(dates, ShownTime(time)); }

uint8_t TimeTag(int column) { return column == kExpiryColumn ? kCookieExpiryTag : kCookieLastUseTag; }

std::optional<char> StateLetter(const TaggedItem& item) {
  switch (item.tag) {
    case 0x99: return 's';
    case 0x9B: return 'o';
    case 0x9C: return 'p';
    case 0xA0: return 't';
    case 0xA2: return 'v';
    case 0xA3: return 'w';
    case 0xA4: return 'x';
    case 0xA7: return 'h';
    default: break;
  }
  // A setting is the value of all its bytes: the later versions write four.
  const std::optional<uint64_t> setting = ReadUnsignedBe(item.data, 0, item.data.size());
  if (!setting) return std::nullopt;
  const uint64_t value = *setting;
  switch (item.tag) {
    case 0x1F: return static_cast<char>(0x30 | value);
    case 0x21: return static_cast<char>(0x34 + value);
    case 0x25: return value == 4 ? 'A' : static_cast<char>(0x36 + value);
    default: return std::nullopt;
  }
}

}  // namespace

std::string CookieStateLetters(const CookieRecord& record) {
  std::string letters;
  for (const CookieEntry& entry : record.Entries()) {
    if (entry.kind != CookieEntryKind::Domain && entry.kind != CookieEntryKind::Cookie) continue;
    if (entry.item.size() < 3) continue;
    TaggedItemWalker walker(entry.item.subspan(3), OneByteItems::Allowed);
    while (std::optional<TaggedItem> item = walker.Next()) {
      const std::optional<char> letter = StateLetter(*item);
      if (!letter) continue;
      if (letters.size() == kMaxStateLetters) return letters;
      letters += *letter;
    }
  }
  return ZeroTerminated(letters);
}

namespace {

// Domain labels from the innermost out, then the path components from the
// outermost in: a path is a tree from its first component down.
std::string SiteText(const CookieRecord& record) {
  const std::span<const CookieEntry> entries = record.Entries();
  std::string site;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->kind != CookieEntryKind::Domain) continue;
    site += Text(CookieHeaderName(entry->item));
    site += '.';
  }
  if (!site.empty()) site.back() = '/';
  for (const CookieEntry& entry : entries) {
    if (entry.kind != CookieEntryKind::Path) continue;
    site += Text(CookieHeaderName(entry.item));
    site += '/';
  }
  return site;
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

// The text of column 1 to 10 of a record read.
std::string CellText(const FormatContext& context, const CookieRecord& record, int column) {
  if (record.Empty()) return std::string();
  const CookieEntry* cookie = record.Cookie();
  std::string text;
  switch (column) {
    case kExpiryColumn:
    case kLastUseColumn: {
      const std::optional<FieldTime> time = FindFieldTime(cookie, TimeTag(column));
      return time ? TimeText(context.dates, *time) : std::string();
    }
    case kStateColumn:
      return CookieStateLetters(record);
    case kSiteColumn:
      text = ZeroTerminated(SiteText(record));
      break;
    case kCookieColumn: {
      if (!cookie) return std::string();
      const NameAndValue cookieText = CookieNameAndValue(*cookie);
      return ZeroTerminated(Text(cookieText.name) + '=' + Text(cookieText.value));
    }
    default: {
      if (!cookie) return std::string();
      const std::optional<TaggedItem> field = FindCookieField(*cookie, static_cast<uint8_t>(kFieldTagBase + column));
      if (!field) return std::string();
      text = ZeroTerminated(Text(field->data));
      break;
    }
  }
  context.ConvertIfEnabled(text);
  return text;
}

}  // namespace

std::optional<std::string> CookieFormatter::ColumnText(ByteSpan image, uint32_t recordOffset, int column) const {
  if (column < 1 || column > kColumnCount || recordOffset == 0) return std::nullopt;
  return CellText(context_, CookieRecord::Read(image, recordOffset), column);
}

void CookieFormatter::ColumnTexts(ByteSpan image, uint32_t recordOffset, std::span<std::string> texts) const {
  if (recordOffset == 0) {
    for (std::string& text : texts) text.clear();
    return;
  }
  const CookieRecord record = CookieRecord::Read(image, recordOffset);
  for (size_t n = 0; n < texts.size(); ++n)
    texts[n] = n < kColumnCount ? CellText(context_, record, static_cast<int>(n) + 1) : std::string();
}

std::optional<uint64_t> CookieFormatter::NumericKey(ByteSpan image, uint32_t recordOffset, int column) const {
  if (!HasNumericKey(column) || recordOffset == 0) return std::nullopt;
  const CookieRecord record = CookieRecord::Read(image, recordOffset);
  const std::optional<FieldTime> time = FindFieldTime(record.Cookie(), TimeTag(column));
  return time ? time->value : 0;
}

std::optional<int64_t> CookieFormatter::ColumnTime(ByteSpan image, uint32_t recordOffset, int column) const {
  if (!HasNumericKey(column) || recordOffset == 0) return std::nullopt;
  const CookieRecord record = CookieRecord::Read(image, recordOffset);
  const std::optional<FieldTime> time = FindFieldTime(record.Cookie(), TimeTag(column));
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
