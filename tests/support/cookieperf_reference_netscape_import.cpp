#include "support/cookieperf_reference_netscape_import.h"

#include <algorithm>
#include <ctime>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "formats/byte_compare.h"
#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_read_error.h"
#include "formats/loaded_document.h"
#include "formats/tagged_record.h"

namespace kemx::test {
namespace {

inline constexpr size_t kMaxTextLength = 4096;
inline constexpr size_t kMaxNameLength = 0xFFFF - 6;
inline constexpr uint32_t kLatestExpiry = 2147433247;
inline constexpr std::string_view kHttpOnlyPrefix = "#HttpOnly_";

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool IsAddress(std::string_view domain) {
  return std::all_of(domain.begin(), domain.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

bool NamesFit(const std::vector<std::string_view>& names) {
  return std::all_of(names.begin(), names.end(), [](std::string_view name) { return name.size() <= kMaxNameLength; });
}

// The library's own local-time reading, one call per time.
int64_t LibraryLocalTimeOf(uint32_t time) {
  const auto utc = static_cast<std::time_t>(time);
  std::tm fields{};
  if (!gmtime_r(&utc, &fields)) return time;
  fields.tm_isdst = -1;
  const std::time_t local = std::mktime(&fields);
  return local == static_cast<std::time_t>(-1) ? int64_t{time} : int64_t{local};
}

uint32_t Expiry(std::string_view digits, const NormalizedTimeZone& zone) {
  uint64_t value = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') break;
    value = std::min<uint64_t>(value * 10 + static_cast<uint64_t>(digit - '0'), 0xFFFFFFFF);
  }
  if (value == 0) return 0;
  const int64_t shifted = zone.timeZoneMode != 0
                              ? static_cast<int64_t>(value) + std::max(zone.outerBias, zone.innerBias)
                              : LibraryLocalTimeOf(static_cast<uint32_t>(value));
  return static_cast<uint32_t>(std::clamp<int64_t>(shifted, 0, kLatestExpiry));
}

void PutU16(std::vector<uint8_t>& out, size_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

void PutText(std::vector<uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

void PutHeader(std::vector<uint8_t>& out, uint8_t recordTag, uint8_t nameTag, std::string_view name) {
  out.push_back(recordTag);
  PutU16(out, name.size() + 3);
  out.push_back(nameTag);
  PutU16(out, name.size());
  PutText(out, name);
}

void PutTime(std::vector<uint8_t>& out, uint8_t tag, uint32_t time) {
  out.push_back(tag);
  PutU16(out, 4);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(time >> shift));
}

struct Record {
  std::vector<uint8_t> bytes;
  std::string location;  // a blank before each name and one for each 0x85
};

enum class LineResult { Converted, Bad, OutOfRoom };

LineResult ImportLine(std::string_view text, bool httpOnly, const NormalizedTimeZone& zone, size_t imageSize,
                      Record& record) {
  const std::vector<std::string_view> fields = Split(text, '\t');
  if (fields.size() != 7) return LineResult::Bad;
  const std::string_view domain = fields[0], subdomain = fields[1], path = fields[2], secure = fields[3],
                         expiry = fields[4], name = fields[5], value = fields[6];
  if (domain.empty()) return LineResult::Bad;
  const std::vector<std::string_view> labels =
      IsAddress(domain) ? std::vector<std::string_view>{domain}
                        : Split(domain.starts_with('.') ? domain.substr(1) : domain, '.');
  if (labels.size() >= kMaxCookieLevels || !NamesFit(labels)) return LineResult::Bad;
  if (subdomain != "TRUE" && subdomain != "FALSE") return LineResult::Bad;
  const std::vector<std::string_view> components =
      path.size() >= 2 ? Split(path.substr(1), '/') : std::vector<std::string_view>{};
  if (labels.size() + components.size() >= kMaxCookieLevels || !NamesFit(components)) return LineResult::Bad;
  if (name.empty() || name.size() > kMaxTextLength || value.size() > kMaxTextLength) return LineResult::Bad;

  const bool isSecure = secure == "TRUE";
  const bool serverOnly = subdomain == "FALSE";
  const uint32_t expiryTime = Expiry(expiry, zone);
  const size_t cookieData = 3 + name.size() + 3 + value.size() + (expiryTime != 0 ? 7 : 0) + 7 + isSecure +
                            serverOnly + httpOnly;
  // The room asked for before writing, as the import always asked for it.
  size_t needed = 3 + cookieData + 3 + labels.size() * 2 + components.size();
  for (const std::string_view label : labels) needed += 7 + label.size();
  for (const std::string_view component : components) needed += 6 + component.size();
  if (imageSize > kMaxImageSize || needed > kMaxImageSize - imageSize) return LineResult::OutOfRoom;

  std::vector<uint8_t>& out = record.bytes;
  for (size_t i = labels.size(); i-- > 0;) {
    PutHeader(out, kCookieDomainTag, kCookieDomainNameTag, labels[i]);
    record.location += ' ';
    record.location += labels[i];
    if (i > 0) {
      out.push_back(kCookieEndPath);
      record.location += ' ';
    }
  }
  for (const std::string_view component : components) {
    PutHeader(out, kCookiePathTag, kCookiePathNameTag, component);
    record.location += ' ';
    record.location += component;
  }
  out.push_back(kCookieRecordTag);
  PutU16(out, cookieData);
  out.push_back(kCookieNameTag);
  PutU16(out, name.size());
  PutText(out, name);
  out.push_back(kCookieValueTag);
  PutU16(out, value.size());
  PutText(out, value);
  if (expiryTime != 0) PutTime(out, kCookieExpiryTag, expiryTime);
  PutTime(out, kCookieLastUseTag, 0);
  if (isSecure) out.push_back(kCookieSecureFlag);
  if (serverOnly) out.push_back(kCookieServerOnlyFlag);
  if (httpOnly) out.push_back(kCookieHttpOnlyFlag);
  out.push_back(kCookieEndPath);
  out.insert(out.end(), components.size(), kCookieEndPath);
  out.insert(out.end(), labels.size(), kCookieEndDomain);
  return LineResult::Converted;
}

}  // namespace

CookieConversion ReferenceNetscapeImport(ByteSpan file, size_t dataStart, std::string_view fileTitle,
                                         const NormalizedTimeZone& zone) {
  const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
  std::vector<Record> records;
  std::optional<size_t> firstBadLine;
  size_t imageSize = kCookieFileHeader.size();
  for (size_t start = dataStart; start < text.size();) {
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    const std::string_view line = text.substr(start, end - start);
    const size_t offset = start;
    start = end + 1;
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    const bool httpOnly = line.starts_with(kHttpOnlyPrefix);
    if (!httpOnly && line.front() == '#') continue;
    Record record;
    switch (ImportLine(httpOnly ? line.substr(kHttpOnlyPrefix.size()) : line, httpOnly, zone, imageSize, record)) {
      case LineResult::Converted:
        imageSize += record.bytes.size();
        records.push_back(std::move(record));
        break;
      case LineResult::Bad:
        if (!firstBadLine) firstBadLine = offset;
        break;
      case LineResult::OutOfRoom: {
        CookieConversion failed;
        failed.failure = Error{ErrorCode::OutOfMemory, {std::string(fileTitle)}};
        return failed;
      }
    }
  }

  CookieConversion result;
  if (firstBadLine) {
    result.messages.push_back(CookieReadErrorMessage(fileTitle, *firstBadLine));
    result.stoppedAtReadError = true;
  }
  std::vector<size_t> order(records.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) {
                     return CompareTextsIgnoringAsciiCase(records[a].location, records[b].location) < 0;
                   });
  result.image.assign(kCookieFileHeader.begin(), kCookieFileHeader.end());
  for (const size_t index : order)
    result.image.insert(result.image.end(), records[index].bytes.begin(), records[index].bytes.end());
  result.count = static_cast<uint32_t>(records.size());
  return result;
}

}  // namespace kemx::test
