// The exported fields of a cookie record: its site split into domain and
// path, its own fields by tag, its flags as booleans.
#include <array>
#include <string_view>

#include "export/kind_fields.h"
#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_record.h"
#include "formats/tagged_record.h"
#include "formats/zero_terminated.h"

namespace kemx {
namespace {

inline constexpr uint8_t kExactPathFlag = 0xA0;

// The list columns these fields share texts and times with.
inline constexpr int kExpiryColumn = 1;
inline constexpr int kLastUseColumn = 2;
inline constexpr int kStateColumn = 3;
inline constexpr int kCommentColumn = 6;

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

std::string Text(ByteSpan bytes) { return ZeroTerminated({reinterpret_cast<const char*>(bytes.data()), bytes.size()}); }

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

void Read(const RecordSource& source, uint32_t offset, std::vector<FieldValue>& values) {
  values.clear();
  values.resize(kFieldCount);
  const CookieRecord record = CookieRecord::Read(source.image, offset);
  std::string domain, path;
  AddSite(record, domain, path);
  values[kDomain] = {source.Decoded(std::move(domain))};
  values[kPath] = {source.Decoded(std::move(path))};
  values[kExpires] = source.ColumnTime(offset, kExpiryColumn);
  values[kLastUsed] = source.ColumnTime(offset, kLastUseColumn);
  values[kState] = {source.ColumnText(offset, kStateColumn)};
  for (int field = kComment; field <= kPort; ++field)
    values[field] = {source.ColumnText(offset, kCommentColumn + field - kComment)};

  std::string name, value;
  bool flags[4] = {false, false, false, false};  // secure, http only, host only, exact path
  if (const CookieEntry* cookie = record.Cookie(); cookie && cookie->item.size() >= 3) {
    TaggedItemWalker walker(cookie->item.subspan(3), OneByteItems::Allowed);
    while (const std::optional<TaggedItem> item = walker.Next()) {
      switch (item->tag) {
        case kCookieNameTag: name = Text(item->data); break;
        case kCookieValueTag: value = Text(item->data); break;
        case kCookieSecureFlag: flags[0] = true; break;
        case kCookieHttpOnlyFlag: flags[1] = true; break;
        case kCookieServerOnlyFlag: flags[2] = true; break;
        case kExactPathFlag: flags[3] = true; break;
        default: break;
      }
    }
  }
  values[kName] = {source.Decoded(std::move(name))};
  values[kValue] = {source.Decoded(std::move(value))};
  for (int flag = 0; flag < 4; ++flag) values[kSecure + flag] = {flags[flag]};
}

void Events(std::span<const FieldValue> values, std::vector<TimelineEntry>& entries) {
  FieldValue site{std::get<std::string>(values[kDomain].value)};
  std::get<std::string>(site.value).append(std::get<std::string>(values[kPath].value));
  AddTimelineEntry(values[kExpires], TimelineEvent::CookieExpires, site, values[kName], entries);
  AddTimelineEntry(values[kLastUsed], TimelineEvent::CookieLastUsed, site, values[kName], entries);
}

}  // namespace

const KindFields& CookieFields() {
  static const KindFields fields{kFields, Read, Events};
  return fields;
}

}  // namespace kemx
