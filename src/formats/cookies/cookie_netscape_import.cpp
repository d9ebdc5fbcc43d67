#include "formats/cookies/cookie_netscape_import.h"

#include <algorithm>
#include <ctime>

#include "formats/cookies/cookie_image_order.h"
#include "formats/cookies/cookie_image_writer.h"
#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_read_error.h"
#include "formats/tagged_record.h"

namespace kemx {
namespace {

inline constexpr size_t kSearchedBytes = 5000;
inline constexpr size_t kCommentLineLimit = 250;
inline constexpr size_t kMinimumData = 20;
inline constexpr size_t kMaxTextLength = 4096;
inline constexpr size_t kMaxNameLength = 0xFFFF - 6;  // a header's 16-bit length holds 3 + 3 + name
inline constexpr uint32_t kLatestExpiry = 2147433247;   // 50400 seconds below the largest signed value

struct Field {
  size_t offset;  // in the file
  std::string_view text;
};

// The text after the first data byte with every byte below 0x21 made a zero,
// read as zero-terminated fields; past the end every field is empty.
class FieldReader {
 public:
  FieldReader(ByteSpan file, size_t dataStart) : start_(dataStart), text_(file.begin() + dataStart, file.end()) {
    for (size_t i = 1; i < text_.size(); ++i)
      if (static_cast<uint8_t>(text_[i]) < 0x21) text_[i] = '\0';
  }

  Field Next() {
    const size_t at = position_;
    if (at >= text_.size()) {
      ++position_;
      return Field{start_ + at, {}};
    }
    const size_t end = std::min(text_.find('\0', at), text_.size());
    position_ = end + 1;
    return Field{start_ + at, std::string_view(text_).substr(at, end - at)};
  }

  // Skips the zero bytes before the next line; false at the end of the file.
  bool NextLine() {
    while (position_ < text_.size() && text_[position_] == '\0') ++position_;
    return position_ < text_.size();
  }

 private:
  size_t start_;
  std::string text_;
  size_t position_ = 0;
};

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

void WriteHeader(CookieImageWriter& out, uint8_t recordTag, uint8_t nameTag, std::string_view name) {
  const auto length = static_cast<uint16_t>(name.size());
  out.Byte(recordTag);
  out.U16Be(static_cast<uint16_t>(length + 3));
  out.Byte(nameTag);
  out.U16Be(length);
  out.Append(name);
}

void WriteTextField(CookieImageWriter& out, uint8_t tag, std::string_view text) {
  out.Byte(tag);
  out.U16Be(static_cast<uint16_t>(text.size()));
  out.Append(text);
}

void WriteTimeField(CookieImageWriter& out, uint8_t tag, uint32_t time) {
  out.Byte(tag);
  out.U16Be(4);
  out.U32Be(time);
}

// The time shifted by the library's local-time offset at that moment: broken
// down as UTC and composed again as if it were local time.
int64_t AsLocalTime(uint32_t time) {
  const auto utc = static_cast<std::time_t>(time);
  std::tm fields{};
  if (!gmtime_r(&utc, &fields)) return time;
  fields.tm_isdst = -1;
  const std::time_t local = std::mktime(&fields);
  return local == static_cast<std::time_t>(-1) ? int64_t{time} : int64_t{local};
}

class NetscapeImporter {
 public:
  NetscapeImporter(ByteSpan file, size_t dataStart, std::string_view title, const NormalizedTimeZone& zone)
      : fields_(file, dataStart), title_(title), zone_(zone), out_(result_.image) {}

  CookieConversion Run() {
    out_.Append(ByteSpan(kCookieFileHeader));
    while (result_.count < kMaxImportedCookies && fields_.NextLine()) {
      const size_t lineStart = out_.Size();
      if (!ImportLine()) {
        out_.Truncate(lineStart);  // the line's partial record is not kept
        break;
      }
      recordOffsets_.push_back(static_cast<uint32_t>(lineStart));
      ++result_.count;
    }
    out_.Finish();
    if (result_.failure) {
      result_.image.clear();
      result_.count = 0;
      return std::move(result_);
    }
    OrderCookieRecordsByLocation(result_.image, recordOffsets_);
    return std::move(result_);
  }

 private:
  bool Error(const Field& field) {
    result_.messages.push_back(CookieReadErrorMessage(title_, field.offset));
    result_.stoppedAtReadError = true;
    return false;
  }

  bool ImportLine() {
    const Field domain = fields_.Next();
    const Field subdomain = fields_.Next();
    const Field path = fields_.Next();
    const Field secure = fields_.Next();
    const Field expiry = fields_.Next();
    const Field name = fields_.Next();
    const Field value = fields_.Next();

    std::vector<std::string_view> labels;
    if (IsAddress(domain.text)) {
      labels.push_back(domain.text);
    } else {
      std::string_view rest = domain.text;
      if (!rest.empty() && rest.front() == '.') rest.remove_prefix(1);
      labels = Split(rest, '.');
      if (labels.size() < 2) return Error(domain);
    }
    if (labels.size() >= kMaxCookieLevels || !NamesFit(labels)) return Error(domain);
    if (subdomain.text != "TRUE" && subdomain.text != "FALSE") return Error(subdomain);
    std::vector<std::string_view> components;
    if (path.text.size() >= 2) components = Split(path.text.substr(1), '/');
    if (labels.size() + components.size() >= kMaxCookieLevels || !NamesFit(components)) return Error(path);
    if (name.text.empty() || name.text.size() > kMaxTextLength) return Error(name);
    if (value.text.empty() || value.text.size() > kMaxTextLength) return Error(value);

    const bool isSecure = secure.text == "TRUE";
    const bool serverOnly = subdomain.text == "FALSE";
    // A session cookie gets no expiry field: a zero one would take a
    // neighbour's expiry when the saved file is loaded again.
    const uint32_t expiryTime = ImportedExpiry(expiry.text, zone_);
    const size_t expiryField = expiryTime != 0 ? 7 : 0;
    const size_t cookieData = 3 + name.text.size() + 3 + value.text.size() + expiryField + 7 + isSecure + serverOnly;
    size_t needed = 3 + cookieData + 3 + labels.size() * 2 + components.size();
    for (std::string_view part : labels) needed += 7 + part.size();
    for (std::string_view part : components) needed += 6 + part.size();
    if (!out_.Fits(needed)) {
      result_.failure = kemx::Error{ErrorCode::OutOfMemory, {std::string(title_)}};  // an image that cannot grow fails the load
      return false;
    }

    // Domain labels nest from the last to the first; a 0x85 follows every
    // header but the innermost. Path components nest from the first down.
    for (size_t i = labels.size(); i-- > 0;) {
      WriteHeader(out_, kCookieDomainTag, kCookieDomainNameTag, labels[i]);
      if (i > 0) out_.Byte(kCookieEndPath);
    }
    for (std::string_view component : components) WriteHeader(out_, kCookiePathTag, kCookiePathNameTag, component);

    out_.Byte(kCookieRecordTag);
    out_.U16Be(static_cast<uint16_t>(cookieData));
    WriteTextField(out_, kCookieNameTag, name.text);
    WriteTextField(out_, kCookieValueTag, value.text);
    if (expiryTime != 0) WriteTimeField(out_, kCookieExpiryTag, expiryTime);
    WriteTimeField(out_, kCookieLastUseTag, 0);
    if (isSecure) out_.Byte(kCookieSecureFlag);
    if (serverOnly) out_.Byte(kCookieServerOnlyFlag);

    out_.Byte(kCookieEndPath);
    for (size_t i = 0; i < components.size(); ++i) out_.Byte(kCookieEndPath);
    for (size_t i = 0; i < labels.size(); ++i) out_.Byte(kCookieEndDomain);
    return true;
  }

  FieldReader fields_;
  std::string_view title_;
  const NormalizedTimeZone& zone_;
  CookieConversion result_;
  CookieImageWriter out_;
  std::vector<uint32_t> recordOffsets_;
};

}  // namespace

std::optional<size_t> FindNetscapeDataStart(ByteSpan file) {
  const size_t searched = std::min(file.size(), kSearchedBytes);
  size_t position = 0;
  while (position < searched) {
    const uint8_t byte = file[position];
    if (byte == '#') {
      const auto window = file.subspan(position, std::min(kCommentLineLimit, searched - position));
      auto end = std::find(window.begin(), window.end(), '\n');
      if (end == window.end()) end = std::find(window.begin(), window.end(), '\r');
      if (end == window.end()) return std::nullopt;
      position += static_cast<size_t>(end - window.begin());
      continue;
    }
    if (byte == '\r' || byte == '\n' || byte == ' ' || byte == '\t') {
      ++position;
      continue;
    }
    if (searched - position < kMinimumData) return std::nullopt;
    return position;
  }
  return std::nullopt;
}

uint32_t ImportedExpiry(std::string_view digits, const NormalizedTimeZone& zone) {
  uint32_t value = 0;
  for (const char digit : digits) value = value * 10 + (static_cast<uint8_t>(digit) & 0x0F);
  value &= 0x7FFFFFFF;
  if (value == 0) return 0;  // a session cookie keeps having no expiry
  const int64_t shifted = zone.timeZoneMode != 0 ? int64_t{value} + std::max(zone.outerBias, zone.innerBias)
                                                 : AsLocalTime(value);
  return static_cast<uint32_t>(std::clamp<int64_t>(shifted, 0, kLatestExpiry));
}

CookieConversion ImportNetscapeCookies(ByteSpan file, size_t dataStart, std::string_view fileTitle,
                                       const NormalizedTimeZone& zone) {
  return NetscapeImporter(file, dataStart, fileTitle, zone).Run();
}

}  // namespace kemx
