#include "support/cookieperf_reference_cookie_rows.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_record.h"
#include "formats/tagged_record.h"
#include "formats/zero_terminated.h"

namespace kemx::test {
namespace {

inline constexpr int kExpiryColumn = 1;
inline constexpr int kLastUseColumn = 2;
inline constexpr int kStateColumn = 3;
inline constexpr int kSiteColumn = 4;
inline constexpr int kCookieColumn = 5;
inline constexpr int kColumnCount = 10;
inline constexpr uint8_t kFieldTagBase = 0x0E;
inline constexpr size_t kMaxStateLetters = 63;

std::string Text(ByteSpan bytes) { return std::string(bytes.begin(), bytes.end()); }

std::optional<TaggedItem> FindCookieField(const CookieEntry& cookie, uint8_t tag) {
  if (cookie.item.size() < 3) return std::nullopt;
  TaggedItemWalker walker(cookie.item.subspan(3), OneByteItems::Allowed);
  while (std::optional<TaggedItem> item = walker.Next())
    if (item->tag == tag) return item;
  return std::nullopt;
}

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

int64_t ShownTime(const FieldTime& time) {
  if (time.width == 4) return static_cast<int32_t>(time.value);
  return static_cast<int64_t>(time.value);
}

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

std::string StateLetters(const CookieRecord& record) {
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

ByteSpan DataCut(ByteSpan bytes, size_t start, size_t length) {
  if (start >= bytes.size()) return {};
  return bytes.subspan(start, std::min(length, bytes.size() - start));
}

std::string NameEqualsValue(const CookieEntry& cookie) {
  const std::optional<TaggedItemHead> name = ReadTaggedItemHead(cookie.item, 3);
  if (!name) return "=";
  std::string text = Text(DataCut(cookie.item, 6, name->length)) + '=';
  const size_t valueField = 6 + size_t{name->length};
  if (const std::optional<TaggedItemHead> value = ReadTaggedItemHead(cookie.item, valueField))
    text += Text(DataCut(cookie.item, valueField + 3, value->length));
  return text;
}

// The exported fields, in the cookie field table's order.
enum Field {
  kDomain, kPath, kName, kValue, kExpires, kLastUsed, kSecure, kHttpOnly, kHostOnly, kExactPath, kState,
  kComment, kCommentUrl, kReceivedDomain, kReceivedPath, kPort, kFieldCount
};

std::optional<Field> FieldOfTag(uint8_t tag) {
  switch (tag) {
    case 0x10: return kName;
    case 0x11: return kValue;
    case 0x12: return kExpires;
    case 0x13: return kLastUsed;
    case 0x14: return kComment;
    case 0x15: return kCommentUrl;
    case 0x16: return kReceivedDomain;
    case 0x17: return kReceivedPath;
    case 0x18: return kPort;
    case 0x99: return kSecure;
    case 0xA7: return kHttpOnly;
    case 0x9B: return kHostOnly;
    case 0xA0: return kExactPath;
    default: return std::nullopt;
  }
}

bool IsFlag(int field) { return field >= kSecure && field <= kExactPath; }
bool IsTime(int field) { return field == kExpires || field == kLastUsed; }

std::string TextUpToZero(ByteSpan bytes) { return ZeroTerminated(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())); }

}  // namespace

std::optional<std::string> ReferenceCookieColumnText(const FormatContext& context, ByteSpan image,
                                                     uint32_t recordOffset, int column) {
  if (column < 1 || column > kColumnCount || recordOffset == 0) return std::nullopt;
  const CookieRecord record = CookieRecord::Read(image, recordOffset);
  if (record.Empty()) return std::string();
  const CookieEntry* cookie = record.Cookie();
  std::string text;
  switch (column) {
    case kExpiryColumn:
    case kLastUseColumn: {
      const std::optional<FieldTime> time = FindFieldTime(cookie, TimeTag(column));
      return time ? FormatDateTime(context.dates, ShownTime(*time)) : std::string();
    }
    case kStateColumn:
      return StateLetters(record);
    case kSiteColumn:
      text = ZeroTerminated(SiteText(record));
      break;
    case kCookieColumn:
      if (!cookie) return std::string();
      return ZeroTerminated(NameEqualsValue(*cookie));
    default: {
      if (!cookie) return std::string();
      const std::optional<TaggedItem> field = FindCookieField(*cookie, kFieldTagBase + column);
      if (!field) return std::string();
      text = ZeroTerminated(Text(field->data));
      break;
    }
  }
  context.ConvertIfEnabled(text);
  return text;
}

std::optional<uint64_t> ReferenceCookieNumericKey(ByteSpan image, uint32_t recordOffset, int column) {
  if ((column != kExpiryColumn && column != kLastUseColumn) || recordOffset == 0) return std::nullopt;
  const CookieRecord record = CookieRecord::Read(image, recordOffset);
  const std::optional<FieldTime> time = FindFieldTime(record.Cookie(), TimeTag(column));
  return time ? time->value : 0;
}

std::optional<int64_t> ReferenceCookieColumnTime(ByteSpan image, uint32_t recordOffset, int column) {
  if ((column != kExpiryColumn && column != kLastUseColumn) || recordOffset == 0) return std::nullopt;
  const CookieRecord record = CookieRecord::Read(image, recordOffset);
  const std::optional<FieldTime> time = FindFieldTime(record.Cookie(), TimeTag(column));
  if (!time) return std::nullopt;
  return ShownTime(*time);
}

void ReferenceCookieFieldValues(const RecordSource& source, uint32_t recordOffset, std::vector<FieldValue>& values) {
  values.assign(kFieldCount, FieldValue{});
  for (int field = 0; field < kFieldCount; ++field)
    if (IsFlag(field))
      values[field] = {false};
    else if (!IsTime(field))
      values[field] = {std::string()};
  const CookieRecord record = CookieRecord::Read(source.image, recordOffset);
  std::string domain, path;
  const std::span<const CookieEntry> entries = record.Entries();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->kind != CookieEntryKind::Domain) continue;
    if (!domain.empty()) domain += '.';
    domain += TextUpToZero(CookieHeaderName(entry->item));
  }
  for (const CookieEntry& entry : entries) {
    if (entry.kind != CookieEntryKind::Path) continue;
    path += '/';
    path += TextUpToZero(CookieHeaderName(entry.item));
  }
  if (path.empty()) path += '/';
  values[kDomain] = {source.Decoded(domain)};
  values[kPath] = {source.Decoded(path)};
  values[kState] = {source.ColumnDecoded(StateLetters(record), kStateColumn)};
  const CookieEntry* cookie = record.Cookie();
  if (!cookie || cookie->item.size() < 3) return;
  std::array<bool, kFieldCount> seen{};
  TaggedItemWalker walker(cookie->item.subspan(3), OneByteItems::Allowed);
  while (const std::optional<TaggedItem> item = walker.Next()) {
    const std::optional<Field> field = FieldOfTag(item->tag);
    if (!field || seen[*field]) continue;
    seen[*field] = true;
    if (IsFlag(*field))
      values[*field] = {true};
    else if (IsTime(*field))
      values[*field] = TimeValue(ReadUnsignedBe(item->data, 0, item->data.size()).value_or(0));
    else
      values[*field] = {source.Decoded(TextUpToZero(item->data))};
  }
}

}  // namespace kemx::test
