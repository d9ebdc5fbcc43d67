// The exported fields of a cookie record: its site split into domain and
// path, its own fields by tag, its flags as booleans. The record is read once.
#include <algorithm>
#include <array>
#include <string_view>

#include "export/kind_fields.h"
#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_record_fields.h"

namespace kemx {
namespace {

inline constexpr uint8_t kExactPathFlag = 0xA0;

// The list column these fields share state letters with.
inline constexpr int kStateColumn = 3;

enum Field {
  kDomain, kPath, kName, kValue, kExpires, kLastUsed, kSecure, kHttpOnly, kHostOnly, kExactPath, kState,
  kComment, kCommentUrl, kReceivedDomain, kReceivedPath, kPort, kFieldCount
};

constexpr std::array<FieldSpec, kFieldCount> kFields{{
    {"domain", FieldType::Text},
    {"path", FieldType::Text},
    {"name", FieldType::Text},
    {"value", FieldType::Text},
    {"expires", FieldType::Time},
    {"last_used", FieldType::Time},
    {"secure", FieldType::Flag},
    {"http_only", FieldType::Flag},
    {"host_only", FieldType::Flag},
    {"exact_path", FieldType::Flag},
    {"state", FieldType::Text},  // the state letters of the list: every flag and domain setting
    {"comment", FieldType::Text},
    {"comment_url", FieldType::Text},
    {"received_domain", FieldType::Text},
    {"received_path", FieldType::Text},
    {"port", FieldType::Text},
}};

// A text of the record up to its first zero byte, as the list's columns read it.
std::string_view Text(ByteSpan bytes) {
  const std::string_view chars(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return chars.substr(0, chars.find('\0'));
}

// Domain labels from the innermost out; a path from its outermost component in.
void AddSite(const CookieRecord& record, std::string& domain, std::string& path) {
  const std::span<const CookieEntry> entries = record.Entries();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->kind != CookieEntryKind::Domain) continue;
    if (!domain.empty()) domain += '.';
    domain += Text(CookieHeaderName(entry->item));
  }
  for (const CookieEntry& entry : entries) {
    if (entry.kind != CookieEntryKind::Path) continue;
    path += '/';
    path += Text(CookieHeaderName(entry.item));
  }
  if (path.empty()) path += '/';
}

// The domain and the path, their memory kept from record to record.
void SetSite(const RecordSource& source, const CookieRecord& record, std::vector<FieldValue>& values) {
  thread_local std::string domain, path;
  domain.clear();
  path.clear();
  AddSite(record, domain, path);
  source.DecodeInto(domain, values[kDomain]);
  source.DecodeInto(path, values[kPath]);
}

void SetText(const RecordSource& source, std::optional<ByteSpan> field, FieldValue& value) {
  if (field)
    source.DecodeInto(Text(*field), value);
  else
    HeldText(value).clear();
}

// A time is the value of all its bytes, none (null) where it has none or more than 8.
FieldValue TimeValueOf(std::optional<CookieFieldTime> time) { return TimeValue(time ? time->value : 0); }

// The letters are ASCII but for a setting's odd value: only those are decoded as the list's column.
void SetStateLetters(const RecordSource& source, std::string_view letters, FieldValue& value) {
  if (std::all_of(letters.begin(), letters.end(), [](char c) { return (c & 0x80) == 0; }))
    HeldText(value).assign(letters);
  else
    value = {source.ColumnDecoded(std::string(letters), kStateColumn)};
}

// The first field of each tag counts, as in the list's columns and sort keys; a cookie without a field has
// an empty text, its flag not set and no time.
void Read(const RecordSource& source, uint32_t offset, std::vector<FieldValue>& values) {
  values.resize(kFieldCount);
  const CookieRecordFields fields = CookieRecordFields::Read(source.image, offset);
  SetSite(source, fields.Record(), values);
  SetText(source, fields.Field(kCookieNameTag), values[kName]);
  SetText(source, fields.Field(kCookieValueTag), values[kValue]);
  values[kExpires] = TimeValueOf(fields.Time(kCookieExpiryTag));
  values[kLastUsed] = TimeValueOf(fields.Time(kCookieLastUseTag));
  values[kSecure] = {fields.HasFlag(kCookieSecureFlag)};
  values[kHttpOnly] = {fields.HasFlag(kCookieHttpOnlyFlag)};
  values[kHostOnly] = {fields.HasFlag(kCookieServerOnlyFlag)};
  values[kExactPath] = {fields.HasFlag(kExactPathFlag)};
  SetStateLetters(source, fields.StateLetters(), values[kState]);
  SetText(source, fields.Field(0x14), values[kComment]);
  SetText(source, fields.Field(0x15), values[kCommentUrl]);
  SetText(source, fields.Field(0x16), values[kReceivedDomain]);
  SetText(source, fields.Field(0x17), values[kReceivedPath]);
  SetText(source, fields.Field(0x18), values[kPort]);
}

// The values Events uses (the site, the name and the two times), each field found alone.
void EventValues(const RecordSource& source, uint32_t offset, std::vector<FieldValue>& values) {
  values.resize(kFieldCount);
  const CookieRecord record = CookieRecord::Read(source.image, offset);
  SetSite(source, record, values);
  SetText(source, CookieFieldOf(record, kCookieNameTag), values[kName]);
  values[kExpires] = TimeValueOf(CookieTimeOf(record, kCookieExpiryTag));
  values[kLastUsed] = TimeValueOf(CookieTimeOf(record, kCookieLastUseTag));
}

void Events(const RecordSource& source, uint32_t offset, EventScratch& scratch, std::vector<TimelineEntry>& entries) {
  std::vector<FieldValue>& values = scratch.values;
  EventValues(source, offset, values);
  scratch.texts.resize(1);
  std::string& site = scratch.texts[0];
  site.assign(std::get<std::string>(values[kDomain].value)).append(std::get<std::string>(values[kPath].value));
  AddTimelineEntry(values[kExpires], TimelineEvent::CookieExpires, {site}, DecodedText(values[kName]), entries);
  AddTimelineEntry(values[kLastUsed], TimelineEvent::CookieLastUsed, {site}, DecodedText(values[kName]), entries);
}

// The times of Events, from the cookie's two time fields alone.
void Times(const RecordSource& source, uint32_t offset, std::vector<int64_t>& times) {
  const CookieRecord record = CookieRecord::Read(source.image, offset);
  for (const uint8_t tag : {kCookieExpiryTag, kCookieLastUseTag}) {
    const FieldValue value = TimeValueOf(CookieTimeOf(record, tag));
    if (const int64_t* seconds = std::get_if<int64_t>(&value.value)) times.push_back(*seconds);
  }
}

}  // namespace

const KindFields& CookieFields() {
  static const KindFields fields{kFields, Read, Events, Times};
  return fields;
}

}  // namespace kemx
