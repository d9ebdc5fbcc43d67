// The exported fields of a cookie record: its site split into domain and
// path, its own fields by tag, its flags as booleans. The record is read once.
#include <array>
#include <string_view>

#include "export/kind_fields.h"
#include "formats/cookies/cookie_formatter.h"
#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_record.h"
#include "formats/tagged_record.h"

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

// The field a tag of the cookie record holds: its texts 0x10, 0x11 and 0x14 to 0x18, its flags.
std::optional<Field> FieldOfTag(uint8_t tag) {
  switch (tag) {
    case kCookieNameTag: return kName;
    case kCookieValueTag: return kValue;
    case kCookieExpiryTag: return kExpires;
    case kCookieLastUseTag: return kLastUsed;
    case 0x14: return kComment;
    case 0x15: return kCommentUrl;
    case 0x16: return kReceivedDomain;
    case 0x17: return kReceivedPath;
    case 0x18: return kPort;
    case kCookieSecureFlag: return kSecure;
    case kCookieHttpOnlyFlag: return kHttpOnly;
    case kCookieServerOnlyFlag: return kHostOnly;
    case kExactPathFlag: return kExactPath;
    default: return std::nullopt;
  }
}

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

// A cookie without a field has an empty text, its flag not set and no time.
void SetAbsent(std::vector<FieldValue>& values) {
  for (int field = 0; field < kFieldCount; ++field) {
    if (kFields[field].type == FieldType::Flag)
      values[field] = {false};
    else if (kFields[field].type == FieldType::Time)
      values[field] = {};
    else
      HeldText(values[field]).clear();
  }
}

void Read(const RecordSource& source, uint32_t offset, std::vector<FieldValue>& values) {
  values.resize(kFieldCount);
  SetAbsent(values);
  const CookieRecord record = CookieRecord::Read(source.image, offset);
  thread_local std::string domain, path;  // their memory is kept from record to record
  domain.clear();
  path.clear();
  AddSite(record, domain, path);
  source.DecodeInto(domain, values[kDomain]);
  source.DecodeInto(path, values[kPath]);
  values[kState] = {source.ColumnDecoded(CookieStateLetters(record), kStateColumn)};

  // One walk over the cookie's own fields; the first of a tag counts, as in the list's columns and sort
  // keys: a time is the value of all its bytes, none (null) where it has none or more than 8.
  if (const CookieEntry* cookie = record.Cookie(); cookie && cookie->item.size() >= 3) {
    std::array<bool, kFieldCount> seen{};
    TaggedItemWalker walker(cookie->item.subspan(3), OneByteItems::Allowed);
    while (const std::optional<TaggedItem> item = walker.Next()) {
      const std::optional<Field> field = FieldOfTag(item->tag);
      if (!field || seen[*field]) continue;
      seen[*field] = true;
      if (kFields[*field].type == FieldType::Flag)
        values[*field] = {true};
      else if (kFields[*field].type == FieldType::Time)
        values[*field] = TimeValue(ReadUnsignedBe(item->data, 0, item->data.size()).value_or(0));
      else
        source.DecodeInto(Text(item->data), values[*field]);
    }
  }
}

void Events(const RecordSource& source, uint32_t offset, EventScratch& scratch, std::vector<TimelineEntry>& entries) {
  std::vector<FieldValue>& values = scratch.values;
  Read(source, offset, values);
  scratch.texts.resize(1);
  std::string& site = scratch.texts[0];
  site.assign(std::get<std::string>(values[kDomain].value)).append(std::get<std::string>(values[kPath].value));
  AddTimelineEntry(values[kExpires], TimelineEvent::CookieExpires, {site}, DecodedText(values[kName]), entries);
  AddTimelineEntry(values[kLastUsed], TimelineEvent::CookieLastUsed, {site}, DecodedText(values[kName]), entries);
}

}  // namespace

const KindFields& CookieFields() {
  static const KindFields fields{kFields, Read, Events};
  return fields;
}

}  // namespace kemx
